// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>

#include <deque>
#include <functional>
#include <optional>

class QWidget;
class QPrinter;

namespace tallyvault {

// Every modal question the program asks goes through here. The real boxes run only when no
// answer is queued; tests queue the answer first and afterwards read what was asked.
class Dialogs
{
public:
    enum class Icon { Information, Warning, Question };
    enum class Buttons {
        Ok,
        OkCancel,
        YesNo,
        SaveDiscardCancel,    // "Save", "Discard", "Cancel"
        SaveAllDiscardCancel, // "Save All", "Discard", "Cancel"
        OverwriteLoadCancel,  // "Overwrite with my text", "Load the file's text", "Cancel"
        SaveCancel,           // "Save", "Cancel"
    };
    // Save All answers Save.
    enum class Answer { Ok, Cancel, Yes, No, Save, Discard, Overwrite, Load };

    struct Asked {
        QString kind; // "message", "save", "open", "preview", "print"
        QString title;
        QString text;
        Icon icon = Icon::Information;
        Buttons buttons = Buttons::Ok;
        QString directory; // save dialog: where it starts
        QString fileName;  // save dialog: the suggested name; print dialog: the name it offers a file
        QStringList filters;
    };

    static Answer message(QWidget* parent, const QString& title, const QString& text, Icon icon,
                          Buttons buttons = Buttons::Ok);
    // The program's title on every box that has none of its own.
    static Answer message(QWidget* parent, const QString& text, Icon icon, Buttons buttons = Buttons::Ok)
    {
        return message(parent, QStringLiteral("Tallyvault"), text, icon, buttons);
    }
    // A save-file dialog that asks before replacing a file; empty when cancelled.
    // selectedFilter, when given, receives the filter the user chose.
    static QString saveFileName(QWidget* parent, const QString& title, const QString& directory,
                                const QString& fileName, const QStringList& filters,
                                QString* selectedFilter = nullptr);
    // An open-file dialog for an existing file; empty when cancelled. Answered from the same
    // queue as the save dialog.
    static QString openFileName(QWidget* parent, const QString& title, const QString& directory,
                                const QStringList& filters);
    // The print preview, whose Print button leads to the print dialog and then prints; paint
    // draws the preview's pages and, last, the printout. False when cancelled.
    static bool printWithPreview(QWidget* parent, QPrinter* printer, const std::function<void(QPrinter*)>& paint);
    // The print dialog; false when cancelled.
    static bool choosePrinter(QWidget* parent, QPrinter* printer);
    // A dialog of the program's own (such as the import preview): recorded like a message with
    // kind "dialog" and answered from the same queue; `show` runs it only when none is queued.
    static Answer custom(const QString& title, const QString& text, Buttons buttons,
                         const std::function<Answer()>& show);

    // For tests.
    static void queueAnswer(Answer answer);
    static void queueFileName(const QString& path, const QString& filter = {}); // empty path: cancel
    static void queuePrinter(bool accept, const QString& pdfPath = {});
    static QList<Asked>& asked();
    // Called as each question is asked, before it is answered: a test does there what another
    // program would do while the user reads the question.
    static void setWhileAsked(std::function<void(const Asked&)> hook);
    static void reset();
    // With no answer queued, a test run must not block on a real box: answer Ok/cancel (the
    // questions with more buttons get the answer that changes nothing: No or Cancel).
    static void setNonInteractive(bool on);
};

} // namespace tallyvault
