// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Dialogs.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>

namespace tallyvault {

namespace {
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Dialogs)
};
struct State {
    std::deque<Dialogs::Answer> answers;
    std::deque<std::pair<QString, QString>> fileNames; // path, chosen filter
    std::deque<std::pair<bool, QString>> printers;
    QList<Dialogs::Asked> asked;
    bool nonInteractive = false;
    std::function<void(const Dialogs::Asked&)> whileAsked;
};

State& state()
{
    static State s;
    return s;
}

// Every question is noted, and a test may act while it is open (another program writing, say).
void record(const Dialogs::Asked& asked)
{
    state().asked.append(asked);
    if (state().whileAsked)
        state().whileAsked(asked);
}

QMessageBox::Icon toQt(Dialogs::Icon icon)
{
    switch (icon) {
    case Dialogs::Icon::Warning:
        return QMessageBox::Warning;
    case Dialogs::Icon::Question:
        return QMessageBox::Question;
    case Dialogs::Icon::Information:
        break;
    }
    return QMessageBox::Information;
}

Dialogs::Answer nonInteractiveAnswer(Dialogs::Buttons buttons)
{
    switch (buttons) {
    case Dialogs::Buttons::Ok:
    case Dialogs::Buttons::OkCancel:
        return Dialogs::Answer::Ok;
    case Dialogs::Buttons::YesNo:
        return Dialogs::Answer::No;
    default:
        return Dialogs::Answer::Cancel;
    }
}

// The box's buttons and the answer each one gives.
QList<std::pair<QAbstractButton*, Dialogs::Answer>> addButtons(QMessageBox& box, Dialogs::Buttons buttons)
{
    using A = Dialogs::Answer;
    const auto standard = [&box](QMessageBox::StandardButton b, A a) {
        return std::pair<QAbstractButton*, A>(box.addButton(b), a);
    };
    switch (buttons) {
    case Dialogs::Buttons::Ok:
        return {standard(QMessageBox::Ok, A::Ok)};
    case Dialogs::Buttons::OkCancel:
        return {standard(QMessageBox::Ok, A::Ok), standard(QMessageBox::Cancel, A::Cancel)};
    case Dialogs::Buttons::YesNo:
        return {standard(QMessageBox::Yes, A::Yes), standard(QMessageBox::No, A::No)};
    case Dialogs::Buttons::SaveDiscardCancel:
        return {standard(QMessageBox::Save, A::Save), standard(QMessageBox::Discard, A::Discard),
                standard(QMessageBox::Cancel, A::Cancel)};
    case Dialogs::Buttons::SaveAllDiscardCancel:
        return {standard(QMessageBox::SaveAll, A::Save), standard(QMessageBox::Discard, A::Discard),
                standard(QMessageBox::Cancel, A::Cancel)};
    case Dialogs::Buttons::OverwriteLoadCancel:
        return { { box.addButton(Texts::tr("Overwrite with my text"), QMessageBox::AcceptRole),
                     A::Overwrite },
            { box.addButton(Texts::tr("Load the file's text"), QMessageBox::DestructiveRole), A::Load },
            standard(QMessageBox::Cancel, A::Cancel) };
    case Dialogs::Buttons::SaveCancel:
        return {standard(QMessageBox::Save, A::Save), standard(QMessageBox::Cancel, A::Cancel)};
    }
    return {};
}
} // namespace

Dialogs::Answer Dialogs::message(QWidget* parent, const QString& title, const QString& text, Icon icon, Buttons buttons)
{
    Asked asked;
    asked.kind = QStringLiteral("message");
    asked.title = title;
    asked.text = text;
    asked.icon = icon;
    asked.buttons = buttons;
    record(asked);
    if (!state().answers.empty()) {
        const Answer a = state().answers.front();
        state().answers.pop_front();
        return a;
    }
    if (state().nonInteractive)
        return nonInteractiveAnswer(buttons);
    QMessageBox box(toQt(icon), title, text, QMessageBox::NoButton, parent);
    const auto choices = addButtons(box, buttons);
    box.exec();
    for (const auto& [button, answer] : choices)
        if (box.clickedButton() == button)
            return answer;
    return buttons == Buttons::YesNo ? Answer::No : Answer::Cancel; // closed with Escape or the title bar
}

Dialogs::Answer Dialogs::custom(const QString& title, const QString& text, Buttons buttons,
                                const std::function<Answer()>& show)
{
    Asked asked;
    asked.kind = QStringLiteral("dialog");
    asked.title = title;
    asked.text = text;
    asked.buttons = buttons;
    record(asked);
    if (!state().answers.empty()) {
        const Answer a = state().answers.front();
        state().answers.pop_front();
        return a;
    }
    // Unanswered in a test run, a dialog of our own changes nothing.
    if (state().nonInteractive)
        return buttons == Buttons::OkCancel ? Answer::Cancel : nonInteractiveAnswer(buttons);
    return show();
}

QString Dialogs::saveFileName(QWidget* parent, const QString& title, const QString& directory, const QString& fileName,
                              const QStringList& filters, QString* selectedFilter)
{
    Asked asked;
    asked.kind = QStringLiteral("save");
    asked.title = title;
    asked.directory = directory;
    asked.fileName = fileName;
    asked.filters = filters;
    record(asked);
    if (!state().fileNames.empty()) {
        const auto [path, filter] = state().fileNames.front();
        state().fileNames.pop_front();
        if (selectedFilter)
            *selectedFilter = filter;
        return path;
    }
    if (state().nonInteractive)
        return {};
    QFileDialog dialog(parent, title, directory);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(filters);
    dialog.selectFile(fileName);
    dialog.setDefaultSuffix(QString()); // a name typed without an extension is used as typed
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    if (selectedFilter)
        *selectedFilter = dialog.selectedNameFilter();
    return dialog.selectedFiles().constFirst();
}

QString Dialogs::openFileName(QWidget* parent, const QString& title, const QString& directory, const QStringList& filters)
{
    Asked asked;
    asked.kind = QStringLiteral("open");
    asked.title = title;
    asked.directory = directory;
    asked.filters = filters;
    record(asked);
    if (!state().fileNames.empty()) {
        const QString path = state().fileNames.front().first;
        state().fileNames.pop_front();
        return path;
    }
    if (state().nonInteractive)
        return {};
    QFileDialog dialog(parent, title, directory);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(filters);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

bool Dialogs::printWithPreview(QWidget* parent, QPrinter* printer, const std::function<void(QPrinter*)>& paint)
{
    Asked asked;
    asked.kind = QStringLiteral("preview");
    record(asked);
    // Under test the preview is passed over: the queued print dialog answer decides.
    if (!state().printers.empty() || state().nonInteractive) {
        if (!choosePrinter(parent, printer))
            return false;
        paint(printer);
        return true;
    }
    QPrintPreviewDialog preview(printer, parent);
    preview.setObjectName(QStringLiteral("PrintPreview"));
    preview.resize(900, 700);
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview, paint);
    // The preview's Print button runs the print dialog and prints before it accepts.
    return preview.exec() == QDialog::Accepted;
}

bool Dialogs::choosePrinter(QWidget* parent, QPrinter* printer)
{
    Asked asked;
    asked.kind = QStringLiteral("print");
    // What the dialog offers when printing to a file: the document's name as a PDF.
    asked.fileName = printer->docName() + QStringLiteral(".pdf");
    record(asked);
    if (!state().printers.empty()) {
        const auto [accept, pdf] = state().printers.front();
        state().printers.pop_front();
        if (accept && !pdf.isEmpty()) {
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(pdf);
        }
        return accept;
    }
    if (state().nonInteractive)
        return false;
    QPrintDialog dialog(printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

void Dialogs::queueAnswer(Answer answer)
{
    state().answers.push_back(answer);
}

void Dialogs::queueFileName(const QString& path, const QString& filter)
{
    state().fileNames.emplace_back(path, filter);
}

void Dialogs::queuePrinter(bool accept, const QString& pdfPath)
{
    state().printers.emplace_back(accept, pdfPath);
}

QList<Dialogs::Asked>& Dialogs::asked()
{
    return state().asked;
}

void Dialogs::setWhileAsked(std::function<void(const Asked&)> hook)
{
    state().whileAsked = std::move(hook);
}

void Dialogs::reset()
{
    const bool nonInteractive = state().nonInteractive;
    state() = State();
    state().nonInteractive = nonInteractive;
}

void Dialogs::setNonInteractive(bool on)
{
    state().nonInteractive = on;
}

} // namespace tallyvault
