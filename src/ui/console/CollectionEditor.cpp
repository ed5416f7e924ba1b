// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CollectionEditor.h"

#include "Announcer.h"
#include "CollectionStore.h"
#include "Dialogs.h"
#include "Folders.h"
#include "Look.h"
#include "NewEntry.h"
#include "PlainTextView.h"
#include "SaveFeedback.h"
#include "TextEncoding.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QComboBox>
#include <QDir>
#include <QFileSystemWatcher>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTextBlock>
#include <QTextDocument>

namespace tallyvault {

namespace {

    QString nativePath(const QString& path) { return QDir::toNativeSeparators(path); }
} // namespace

CollectionEditor::CollectionEditor(CollectionModel* model, SaveFeedback* feedback, const CollectionControls& controls)
    : QObject(controls.owner)
    , m_model(model)
    , m_profile(model->profile())
    , m_feedback(feedback)
    , m_c(controls)
{
    connect(m_c.view->document(), &QTextDocument::contentsChanged, this, [this] {
        if (!m_updatingView)
            m_viewIsList = false; // the user's typing: the next add reloads the whole view
    });
    for (QPlainTextEdit* page : {m_c.view, m_c.accessories})
        connect(page->document(), &QTextDocument::modificationChanged, this,
                [this] { emit unsavedChanged(hasUnsavedTyping()); });
    connect(m_model, &CollectionModel::changed, this, &CollectionEditor::listChanged);
    connect(m_c.addButton, &QPushButton::clicked, this, &CollectionEditor::addToCollection);
    connect(m_c.saveGamesButton, &QPushButton::clicked, this, &CollectionEditor::saveCollection);
    connect(m_c.saveAccessoriesButton, &QPushButton::clicked, this, &CollectionEditor::saveAccessories);
    m_c.view->installEventFilter(this);
}

bool CollectionEditor::eventFilter(QObject* watched, QEvent* event)
{
    // Before its first paint, and before the user or a screen reader can reach it.
    if (watched == m_c.view && event->type() == QEvent::Show)
        fillView();
    return QObject::eventFilter(watched, event);
}

QWidget* CollectionEditor::window() const
{
    return m_c.owner->window();
}

void CollectionEditor::reportError(const QString& text) const
{
    Dialogs::message(window(), text, Dialogs::Icon::Warning);
}

void CollectionEditor::reportUnreadable(const QString& error) const
{
    reportError(error + QStringLiteral("\r\n\r\n")
        + tr("Tallyvault will not change this file until it can be read, so that "
             "nothing in it is lost."));
}

void CollectionEditor::refuseUnreadable(const QString& error) const
{
    reportError(error + QStringLiteral("\r\n\r\n")
        + tr("Nothing was saved: Tallyvault does not write to a file it could not "
             "read. Make the file readable and try again."));
}

// --- load sequence -----------------------------------------------------------------------

void CollectionEditor::setViewText(const QString& fileText)
{
    const QScopedValueRollback guard(m_updatingView, true);
    if (m_fillWhenShown && !m_c.view->isVisible()) {
        m_waiting = Waiting::Text;
        m_waitingText = fileText; // shared with the caller's copy until fillList() decides
        m_waitingBytes.clear();
        if (!m_c.view->document()->isEmpty())
            m_c.view->clear(); // what it showed before is no longer the file
        m_c.view->document()->setModified(false);
        emit unsavedChanged(hasUnsavedTyping());
        return;
    }
    m_waiting = Waiting::Nothing;
    m_waitingText.clear();
    m_waitingBytes.clear();
    setPlainTextFromFile(m_c.view, fileText);
    m_c.view->document()->setModified(false);
    // Setting a view's text changes its modified flag without the signal.
    emit unsavedChanged(hasUnsavedTyping());
}

void CollectionEditor::setNotesText(const QString& fileText)
{
    // Straight from the file, so "&", "<" and ">" arrive as typed.
    setPlainTextFromFile(m_c.accessories, fileText);
    m_c.accessories->document()->setModified(false);
    emit unsavedChanged(hasUnsavedTyping());
}

void CollectionEditor::loadView()
{
    const ReadResult r = m_model->readGames();
    if (!r.ok)
        reportUnreadable(r.error);
    m_loadedText = r.text;
    setViewText(m_loadedText);
    watchFiles();
}

void CollectionEditor::startFill()
{
    m_model->startFill(m_loadedText);
}

void CollectionEditor::loadAccessories()
{
    const ReadResult r = m_model->readNotes();
    if (!r.ok)
        reportUnreadable(r.error);
    setNotesText(r.text);
}

void CollectionEditor::fillList()
{
    // From the text loadView read: the file is read once per load. A file the program wrote
    // is already sorted: then the view shows the list as it is.
    m_viewIsList = m_model->fillList(m_loadedText);
    m_loadedText.clear();
    if (m_waiting == Waiting::Text && m_viewIsList) {
        m_waiting = Waiting::List;
        m_waitingText.clear();
    } else if (m_waiting == Waiting::Text) {
        if (EncodeResult bytes = encodeCp1252(m_waitingText); bytes.ok) {
            m_waitingBytes = std::move(bytes.bytes);
            m_waitingText.clear();
        }
    }
}

void CollectionEditor::fillView()
{
    if (m_waiting == Waiting::Nothing)
        return;
    const QString text = m_waiting == Waiting::List ? joinEntries(m_model->list().entries())
                         : m_waitingText.isNull()  ? decodeCp1252(m_waitingBytes)
                                                   : m_waitingText;
    m_waiting = Waiting::Nothing;
    m_waitingText.clear();
    m_waitingBytes.clear();
    {
        const QScopedValueRollback guard(m_updatingView, true);
        // An empty view is left as it is: clearing a document marks it changed.
        if (!text.isEmpty() || !m_c.view->document()->isEmpty())
            setPlainTextFromFile(m_c.view, text);
        m_c.view->document()->setModified(false);
    }
    m_c.view->moveCursor(QTextCursor::Start);
}

void CollectionEditor::updateTotal()
{
    m_c.total->setText(totalText(m_profile, m_model->list().count()));
}

void CollectionEditor::moveCaretToStart()
{
    if (m_waiting != Waiting::Nothing)
        return; // filling it puts the caret at the start
    // The highlighter colours the view's lines as they are shown; the caret goes to the start
    // with nothing selected.
    m_c.view->moveCursor(QTextCursor::Start);
}

QString CollectionEditor::viewText()
{
    fillView();
    return plainTextWithCrLf(m_c.view);
}

void CollectionEditor::showGames(const QString& fileText)
{
    setViewText(fileText);
    m_loadedText = fileText;
    fillList();
    updateTotal();
    moveCaretToStart();
}

void CollectionEditor::showInsertedEntry(qsizetype at, const QString& entry)
{
    // The same text a reload would give, one line inserted where the list put it; the rest
    // of the view and its colours stay as they are.
    if (m_waiting == Waiting::List)
        return; // the list it waits for holds the entry already
    const QScopedValueRollback guard(m_updatingView, true);
    QTextDocument* doc = m_c.view->document();
    doc->setUndoRedoEnabled(false);
    QTextCursor cursor(doc->findBlockByNumber(int(at)));
    cursor.insertText(entry + QLatin1Char('\n'));
    doc->setUndoRedoEnabled(true);
    doc->setModified(false);
    moveCaretToStart();
}

void CollectionEditor::showFileText(bool games, const QString& text)
{
    if (games)
        showGames(text);
    else
        setNotesText(text);
}

// --- files changed or unreadable -----------------------------------------------------------

namespace {
// One watcher for every console: each watcher costs an inotify instance, of which a user has
// few. It lives as long as the application.
QFileSystemWatcher* dataFolderWatcher()
{
    static QPointer<QFileSystemWatcher> watcher;
    if (!watcher)
        watcher = new QFileSystemWatcher(QCoreApplication::instance());
    return watcher;
}
} // namespace

void CollectionEditor::watchFiles()
{
    QFileSystemWatcher* watcher = dataFolderWatcher();
    if (!m_watching) {
        connect(watcher, &QFileSystemWatcher::fileChanged, this, &CollectionEditor::checkOutsideChanges);
        connect(watcher, &QFileSystemWatcher::directoryChanged, this, &CollectionEditor::checkOutsideChanges);
        m_watching = true;
    }
    // A file replaced by a rename is a new file: watch it again after every change.
    QStringList paths{QDir::cleanPath(dataFolder()), m_model->gamesPath(), m_model->notesPath()};
    const QStringList watched = watcher->files() + watcher->directories();
    paths.removeIf([&watched](const QString& p) { return watched.contains(p) || !QFileInfo::exists(p); });
    if (!paths.isEmpty())
        watcher->addPaths(paths);
}

void CollectionEditor::checkOutsideChanges()
{
    // Our own writes leave the files as remembered, so they show up here as unchanged.
    for (const bool games : {true, false}) {
        QPlainTextEdit* page = games ? m_c.view : m_c.accessories;
        if (page->document()->isModified())
            continue; // a save will ask about the change
        const CollectionModel::Check check = games ? m_model->checkGames() : m_model->checkNotes();
        if (check.state == TrackedFile::DiskState::Changed) {
            games ? m_model->adoptGames() : m_model->adoptNotes();
            showFileText(games, check.text);
        } else if (check.newlyUnreadable) {
            reportUnreadable(check.error);
        }
    }
    watchFiles();
}

bool CollectionEditor::readableAgain(bool games)
{
    if (!(games ? m_model->gamesUnreadable() : m_model->notesUnreadable()))
        return true;
    const CollectionModel::Check check = games ? m_model->checkGames() : m_model->checkNotes();
    switch (check.state) {
    case TrackedFile::DiskState::Unreadable:
        refuseUnreadable(check.error);
        return false;
    case TrackedFile::DiskState::Changed:
        // Readable now: show it, unless that would throw away typing (then a save asks).
        if (!(games ? m_c.view : m_c.accessories)->document()->isModified()) {
            games ? m_model->adoptGames() : m_model->adoptNotes();
            showFileText(games, check.text);
        }
        return true;
    case TrackedFile::DiskState::Unchanged:
    case TrackedFile::DiskState::Missing:
        break;
    }
    return true;
}

// --- adding and saving --------------------------------------------------------------------

void CollectionEditor::addToCollection()
{
    const auto refuse = [this](const QString& text) {
        if (!text.isEmpty())
            reportError(text);
        setButtonLook(m_c.addButton, tr("Add To Collection"), buttonFace());
    };

    QStringList ticked;
    for (QCheckBox* box : std::as_const(m_c.conditions))
        if (box->isChecked())
            ticked << box->property("conditionLabel").toString();
    const NewEntry made = makeNewEntry(m_c.picker->currentText(), m_c.note->text(), ticked);
    if (made.problem == NewEntry::Problem::TooManyConditions) {
        setButtonLook(m_c.addButton, tr("Added and Saved!!"), busyGreen());
        Dialogs::message(window(), tr("Tallyvault Alert"), tr("Please Select Only One Check Box At A Time."),
            Dialogs::Icon::Warning);
        return refuse({});
    }
    if (made.problem != NewEntry::Problem::None)
        return refuse(made.refusal());

    if (m_c.view->document()->isModified()) {
        const auto answer = Dialogs::message(window(), tr("Your Games has changes that are not saved."),
            Dialogs::Icon::Warning, Dialogs::Buttons::SaveDiscardCancel);
        if (answer == Dialogs::Answer::Cancel || (answer == Dialogs::Answer::Save && !saveCollection()))
            return refuse({});
    }

    const bool viewWasList = m_viewIsList && !m_c.view->document()->isModified();
    CollectionModel::Result added =
        m_model->add(made.entry, false, m_knownOwnership ? m_knownOwnership() : Ownership());
    if (added.outcome == CollectionModel::Outcome::Duplicate) {
        const auto answer = Dialogs::message(window(),
            tr("You already have %1. Add another copy?").arg(added.duplicateName), Dialogs::Icon::Question,
            Dialogs::Buttons::YesNo);
        if (answer != Dialogs::Answer::Yes)
            return refuse({});
        // Read again after the answer: what another program wrote meanwhile is kept.
        added = m_model->add(made.entry, true);
    }
    switch (added.outcome) {
    case CollectionModel::Outcome::Written:
        break;
    case CollectionModel::Outcome::Unreadable:
        refuseUnreadable(added.error);
        return refuse({});
    default:
        return refuse(added.error);
    }
    // The green caption says what is true now: the entry is on disk.
    setButtonLook(m_c.addButton, tr("Added and Saved!!"), busyGreen());
    if (added.listReread || !viewWasList) {
        showGames(joinEntries(m_model->list().entries()));
    } else {
        showInsertedEntry(added.insertedAt, made.entry);
        updateTotal();
    }
    m_feedback->start();
    Announcer::announce(m_c.addButton, m_c.addButton->text());
    for (QCheckBox* box : std::as_const(m_c.conditions))
        box->setChecked(false);
}

bool CollectionEditor::finishSave(bool games, const std::function<CollectionModel::Result(bool, bool)>& save)
{
    // Each question may take a while to answer, and another program may change the file
    // meanwhile: after every answer the file is checked again, and a change not seen yet is
    // asked about. Overwrite writes over the file's text as it was shown, no later one.
    bool overwrite = false;
    bool removalConfirmed = false;
    QString seen;
    CollectionModel::Result result = save(false, false);
    for (;;) {
        if (result.outcome == CollectionModel::Outcome::ChangedOutside) {
            if (!overwrite || result.text != seen) {
                const auto answer = Dialogs::message(window(),
                    tr("\"%1\" was changed outside Tallyvault after Tallyvault last read or saved it.\r\n\r\n"
                       "Overwrite it with your text, or load the file's text in place of yours?")
                        .arg(nativePath(games ? m_model->gamesPath() : m_model->notesPath())),
                    Dialogs::Icon::Warning, Dialogs::Buttons::OverwriteLoadCancel);
                if (answer == Dialogs::Answer::Load) {
                    games ? m_model->adoptGames() : m_model->adoptNotes();
                    showFileText(games, result.text);
                }
                if (answer != Dialogs::Answer::Overwrite)
                    return false;
                overwrite = true;
                seen = result.text;
            }
            result = save(true, removalConfirmed);
            continue;
        }
        if (result.outcome == CollectionModel::Outcome::RemovesMost && !removalConfirmed) {
            const auto answer = Dialogs::message(
                window(), tr("Save and remove %1 of %2 games?").arg(result.removed).arg(result.before),
                Dialogs::Icon::Warning, Dialogs::Buttons::SaveCancel);
            if (answer != Dialogs::Answer::Save)
                return false;
            removalConfirmed = true;
            result = save(false, true);
            continue;
        }
        break;
    }
    switch (result.outcome) {
    case CollectionModel::Outcome::Written:
        break;
    case CollectionModel::Outcome::Unreadable:
        refuseUnreadable(result.error);
        return false;
    default:
        reportError(result.error);
        return false;
    }
    if (games)
        showGames(result.text);
    else
        m_c.accessories->document()->setModified(false);
    QPushButton* button = games ? m_c.saveGamesButton : m_c.saveAccessoriesButton;
    setButtonLook(button, tr("Saved!!"), busyGreen());
    m_feedback->start();
    Announcer::announce(button, button->text());
    return true;
}

bool CollectionEditor::saveCollection()
{
    const QString typed = viewText();
    return finishSave(true, [this, typed](bool overwrite, bool removalConfirmed) {
        return m_model->saveGames(typed, overwrite, removalConfirmed);
    });
}

bool CollectionEditor::saveAccessories()
{
    const QString typed = plainTextWithCrLf(m_c.accessories);
    return finishSave(false, [this, typed](bool overwrite, bool) { return m_model->saveNotes(typed, overwrite); });
}

// --- unsaved typing ---------------------------------------------------------------------------

QStringList CollectionEditor::unsavedPages() const
{
    QStringList pages;
    if (m_c.view->document()->isModified())
        pages << m_profile.tabCaption + QStringLiteral(": ") + tr("Your Games");
    if (m_c.accessories->document()->isModified())
        pages << m_profile.tabCaption + QStringLiteral(": ") + tr("Systems / Accessories");
    return pages;
}

bool CollectionEditor::saveUnsavedPages()
{
    if (m_c.view->document()->isModified() && !saveCollection())
        return false;
    return !m_c.accessories->document()->isModified() || saveAccessories();
}

bool CollectionEditor::filesReadable()
{
    return readableAgain(true) && readableAgain(false);
}

} // namespace tallyvault
