// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "CollectionModel.h"
#include "ConsoleProfile.h"

#include <QList>
#include <QObject>

#include <functional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace tallyvault {

class SaveFeedback;

// The controls of one console tab that adding, saving, backing up and restoring work on.
struct CollectionControls {
    QWidget* owner = nullptr; // the tab; its window parents every message
    QComboBox* picker = nullptr;
    QLineEdit* note = nullptr;
    QList<QCheckBox*> conditions;
    QPushButton* addButton = nullptr;
    QPlainTextEdit* view = nullptr;
    QLineEdit* total = nullptr;
    QPushButton* saveGamesButton = nullptr;
    QPlainTextEdit* accessories = nullptr;
    QPushButton* saveAccessoriesButton = nullptr;
};

// The views of one console's games list and notes over its model: loading them, adding,
// hand saves and the questions around them. The model decides what may be written; this
// shows what it holds and asks the user where the model reports a change made outside, a
// file that cannot be read or a game already in the list.
class CollectionEditor : public QObject
{
    Q_OBJECT
public:
    CollectionEditor(CollectionModel* model, SaveFeedback* feedback, const CollectionControls& controls);

    // What the list owns of the catalogue as last matched; an add checks for the same game
    // against it, matching again only what changed since.
    void setKnownOwnership(const std::function<const Ownership&()>& known) { m_knownOwnership = known; }

    // Load-sequence steps.
    void loadView();
    // Sorts the text loadView() read on a thread of its own until fillList() takes it.
    void startFill();
    void loadAccessories();
    void fillList();
    void updateTotal();
    void moveCaretToStart();

    // The games view's text with CR LF line ends, as a save or an export takes it.
    QString viewText();

    // A games view not on screen is filled when it is first shown: six lists of 100,000
    // entries would otherwise take seconds and hundreds of megabytes before the window opens.
    void setFillWhenShown(bool on) { m_fillWhenShown = on; }
    // Puts the text waiting for the games view into it now (nothing when none waits).
    void fillView();

    // "Master System: Your Games", ... for each page holding typing not yet saved.
    QStringList unsavedPages() const;
    bool hasUnsavedTyping() const { return !unsavedPages().isEmpty(); }
    // Saves every page with unsaved typing; false when one of them was not saved.
    bool saveUnsavedPages();

    // Before a backup or restore: a file that could not be read is read again (and shown,
    // unless that would drop typing). False, after saying so, while one still cannot be read.
    bool filesReadable();

signals:
    void unsavedChanged(bool unsaved);
    // The list now holds other entries: a load, an add, a hand save or a change made outside.
    void listChanged();

public slots:
    void addToCollection();
    bool saveCollection();
    bool saveAccessories();
    // A list or notes file changed on disk: show it, unless the page holds unsaved typing.
    void checkOutsideChanges();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window() const;
    void reportError(const QString& text) const;
    void reportUnreadable(const QString& error) const;
    void refuseUnreadable(const QString& error) const;
    void setViewText(const QString& fileText);
    void setNotesText(const QString& fileText);
    // The view, the sorted list, the total and the caret, all from one file text.
    void showGames(const QString& fileText);
    void showInsertedEntry(qsizetype at, const QString& entry);
    // A file that could not be read is read again; true when it now can be.
    bool readableAgain(bool games);
    // Shows a file's text in its page after the model took it over.
    void showFileText(bool games, const QString& text);
    // A hand save's answer from the model: asks about a change made outside, or about removing
    // most of the list, and tries again (save(overwrite, removalConfirmed)).
    bool finishSave(bool games, const std::function<CollectionModel::Result(bool, bool)>& save);
    void watchFiles();

    CollectionModel* m_model;
    const ConsoleProfile& m_profile;
    SaveFeedback* m_feedback;
    CollectionControls m_c;
    bool m_watching = false;

    // True while the view holds exactly the list's file text, untouched by the user: then an
    // add only has to show its one new line instead of reloading the whole list.
    bool m_viewIsList = false;
    bool m_updatingView = false;
    QString m_loadedText; // the file text of the start-up load, until the list is filled
    std::function<const Ownership&()> m_knownOwnership;

    bool m_fillWhenShown = false;
    // What the games view shows once filled: nothing waits, the file text, or the sorted list
    // (a file in order is the list joined, so only the list is kept, not a second copy). The
    // text waits as Windows-1252 bytes, half its size, unless it holds what those cannot.
    enum class Waiting { Nothing, Text, List };
    Waiting m_waiting = Waiting::Nothing;
    QString m_waitingText;
    QByteArray m_waitingBytes;
};

} // namespace tallyvault
