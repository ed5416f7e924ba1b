// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "CollectionModel.h"
#include "ConsoleProfile.h"

#include <QDateTime>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;

namespace tallyvault {

class CollectionEditor;
class ConsoleSearch;
class FunFactsPage;
class SaveFeedback;
class UnsavedTyping;

// One console's tab: picker and box art, the add strip, the games view with its total, the
// notes, backup, print and export. All six tabs are this class, built from their profile.
class ConsoleTab : public QWidget
{
    Q_OBJECT
public:
    // The model is the main window's: it outlives a rebuild of the tab.
    ConsoleTab(CollectionModel* model, SaveFeedback* feedback, UnsavedTyping* unsaved, QWidget* parent = nullptr);

    const ConsoleProfile& profile() const { return m_profile; }

    // Load-sequence steps.
    void setupFacts();
    void loadView();
    void loadAccessories();
    void appendGenesisEntries();
    void startFill();
    void fillList();
    void updateTotal();
    void moveCaretToStart();
    // Shows the list and its total afresh from the file, after something wrote the file.
    void reloadFromFile();
    void refreshFact1(const QDateTime& now);
    // The Fun Facts page, whose Fact 1 ticks while it shows.
    QWidget* factsPage() const;

    // Adding, saving, backup and restore of this console's files.
    CollectionEditor* editor() const { return m_editor; }
    // The window's one rule for unsaved typing, for actions that reload lists from disk.
    UnsavedTyping* unsavedTyping() const { return m_unsaved; }

    // The view's whole text as the user sees it, lines joined with CR LF.
    QString viewText() const;
    // See CollectionEditor::setFillWhenShown and fillView.
    void setFillViewWhenShown(bool on);
    void fillView();
    const CollectionList& collectionList() const { return m_model->list(); }
    CollectionModel* model() const { return m_model; }

    QProgressBar* feedbackBar() const { return m_feedbackBar; }
    QPushButton* addButton() const { return m_addButton; }
    QPushButton* saveGamesButton() const { return m_saveGamesButton; }
    QPushButton* saveAccessoriesButton() const { return m_saveAccessoriesButton; }
    ConsoleSearch* search() const { return m_search; }

signals:
    // A restore rebuilds the whole window, which this tab cannot do from inside itself.
    void restoreRequested(const QString& code, bool restored);
    // The games view or the notes hold typing not yet saved, or no longer do.
    void unsavedChanged(bool unsaved);
    // The list now holds other entries (load, add, hand save, a change made outside): every
    // path that changes it emits this once, and ownership, "Missing" and search follow it.
    void collectionChanged();

public slots:
    // "Copy details…": the form for the copy on line `line` of the games view (the line is
    // changed as typing is, and saved as typing is), or for the note box before an add.
    void editCopyDetails(int line);
    void editNoteDetails();
    void showBoxArt(int row);
    void print();
    void exportToFile();

private:
    void buildSelectStrip(QWidget* page);
    void buildEditStrip(QTabWidget* strip);
    void buildListStrip(QTabWidget* strip);

    const ConsoleProfile& m_profile;
    SaveFeedback* m_feedback;
    UnsavedTyping* m_unsaved;
    CollectionModel* m_model;

    QLabel* m_boxArt = nullptr;
    QComboBox* m_picker = nullptr;
    QLineEdit* m_note = nullptr;
    int m_boxArtRegion = -1; // the region of the box shown, -1 for the row's own
    QList<QCheckBox*> m_conditions;
    QPushButton* m_addButton = nullptr;
    QPlainTextEdit* m_view = nullptr;
    QLineEdit* m_total = nullptr;
    QPushButton* m_saveGamesButton = nullptr;
    QPlainTextEdit* m_accessories = nullptr;
    QPushButton* m_saveAccessoriesButton = nullptr;
    QPushButton* m_createBackup = nullptr;
    QPushButton* m_restoreBackup = nullptr;
    QProgressBar* m_feedbackBar = nullptr;
    FunFactsPage* m_facts = nullptr;
    CollectionEditor* m_editor = nullptr;
    ConsoleSearch* m_search = nullptr;
};

} // namespace tallyvault
