#include "CollectionEditor.h"

#include "BackupStore.h"
#include "CollectionStore.h"
#include "ConsoleTab.h"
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
const QString gamesPage = QStringLiteral("Your Games");
const QString notesPage = QStringLiteral("Systems / Accessories");

QString nativePath(const QString& path)
{
    return QDir::toNativeSeparators(path);
}
} // namespace

CollectionEditor::CollectionEditor(const ConsoleProfile& profile, SaveFeedback* feedback, CollectionListObject* list,
                                   const CollectionControls& controls)
    : QObject(controls.owner)
    , m_profile(profile)
    , m_feedback(feedback)
    , m_list(list)
    , m_c(controls)
{
    connect(m_c.view->document(), &QTextDocument::contentsChanged, this, [this] {
        if (!m_updatingView)
            m_viewIsList = false; // the user's typing: the next add reloads the whole view
    });
    for (QPlainTextEdit* page : {m_c.view, m_c.accessories})
        connect(page->document(), &QTextDocument::modificationChanged, this,
                [this] { emit unsavedChanged(hasUnsavedTyping()); });
    connect(m_c.addButton, &QPushButton::clicked, this, &CollectionEditor::addToCollection);
    connect(m_c.saveGamesButton, &QPushButton::clicked, this, &CollectionEditor::saveCollection);
    connect(m_c.saveAccessoriesButton, &QPushButton::clicked, this, &CollectionEditor::saveAccessories);
    connect(m_c.createBackupButton, &QPushButton::clicked, this, &CollectionEditor::createBackup);
    connect(m_c.restoreBackupButton, &QPushButton::toggled, this, [this](bool ticked) {
        // Acts only when ticked; unticking itself raises this once more and ends here.
        if (ticked)
            restoreFromBackup();
    });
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
    reportError(error + QStringLiteral("\r\n\r\nTallyvault will not change this file until it can be read, so that "
                                       "nothing in it is lost."));
}

void CollectionEditor::refuseUnreadable(const QString& error) const
{
    reportError(error + QStringLiteral("\r\n\r\nNothing was saved: Tallyvault does not write to a file it could not "
                                       "read. Make the file readable and try again."));
}

// --- load sequence -----------------------------------------------------------------------

void CollectionEditor::setViewText(const QString& fileText)
{
    const QScopedValueRollback guard(m_updatingView, true);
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
    const ReadResult r = m_gamesFile.read(collectionFilePath(m_profile));
    if (!r.ok)
        reportUnreadable(r.error);
    m_loadedText = r.text;
    setViewText(m_loadedText);
    watchFiles();
}

void CollectionEditor::loadAccessories()
{
    const ReadResult r = m_notesFile.read(accessoriesFilePath(m_profile));
    if (!r.ok)
        reportUnreadable(r.error);
    setNotesText(r.text);
}

void CollectionEditor::fillList()
{
    // From the text loadView read: the file is read once per load.
    m_list->list.fill(splitEntries(m_loadedText));
    // A file the program wrote is already sorted: then the view shows the list as it is.
    m_viewIsList = m_loadedText == joinEntries(m_list->list.entries());
    m_loadedText.clear();
}

void CollectionEditor::updateTotal()
{
    m_c.total->setText(totalText(m_profile, m_list->list.count()));
}

void CollectionEditor::moveCaretToStart()
{
    // The highlighter colours the view as its text is set; the caret goes to the start with
    // nothing selected.
    m_c.view->moveCursor(QTextCursor::Start);
}

QString CollectionEditor::viewText() const
{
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
    const QScopedValueRollback guard(m_updatingView, true);
    QTextDocument* doc = m_c.view->document();
    doc->setUndoRedoEnabled(false);
    QTextCursor cursor(doc->findBlockByNumber(int(at)));
    cursor.insertText(entry + QLatin1Char('\n'));
    doc->setUndoRedoEnabled(true);
    doc->setModified(false);
    moveCaretToStart();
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
    QStringList paths{QDir::cleanPath(dataFolder()), collectionFilePath(m_profile), accessoriesFilePath(m_profile)};
    const QStringList watched = watcher->files() + watcher->directories();
    paths.removeIf([&watched](const QString& p) { return watched.contains(p) || !QFileInfo::exists(p); });
    if (!paths.isEmpty())
        watcher->addPaths(paths);
}

void CollectionEditor::checkOutsideChanges()
{
    // Our own writes leave the files as remembered, so they show up here as unchanged.
    const auto recheck = [this](TrackedFile& file, const QString& path, QPlainTextEdit* page) {
        if (page->document()->isModified())
            return; // a save will ask about the change
        const bool wasUnreadable = file.isUnreadable();
        ReadResult current;
        const TrackedFile::DiskState state = file.check(path, &current);
        if (state == TrackedFile::DiskState::Changed) {
            file.adoptChecked();
            if (page == m_c.view)
                showGames(current.text);
            else
                setNotesText(current.text);
        } else if (state == TrackedFile::DiskState::Unreadable && !wasUnreadable) {
            reportUnreadable(current.error);
        }
    };
    recheck(m_gamesFile, collectionFilePath(m_profile), m_c.view);
    recheck(m_notesFile, accessoriesFilePath(m_profile), m_c.accessories);
    watchFiles();
}

bool CollectionEditor::readableAgain(TrackedFile& file, const QString& path, QPlainTextEdit* page)
{
    if (!file.isUnreadable())
        return true;
    ReadResult current;
    switch (file.check(path, &current)) {
    case TrackedFile::DiskState::Unreadable:
        refuseUnreadable(current.error);
        return false;
    case TrackedFile::DiskState::Changed:
        // Readable now: show it, unless that would throw away typing (then a save asks).
        if (!page->document()->isModified()) {
            file.adoptChecked();
            if (page == m_c.view)
                showGames(current.text);
            else
                setNotesText(current.text);
        }
        return true;
    case TrackedFile::DiskState::Unchanged:
    case TrackedFile::DiskState::Missing:
        break;
    }
    return true;
}

bool CollectionEditor::mayOverwrite(TrackedFile& file, const QString& path, QPlainTextEdit* page)
{
    ReadResult current;
    switch (file.check(path, &current)) {
    case TrackedFile::DiskState::Unchanged:
    case TrackedFile::DiskState::Missing:
        return true;
    case TrackedFile::DiskState::Unreadable:
        refuseUnreadable(current.error);
        return false;
    case TrackedFile::DiskState::Changed:
        break;
    }
    const auto answer = Dialogs::message(
        window(),
        QStringLiteral("\"%1\" was changed outside Tallyvault after Tallyvault last read or saved it.\r\n\r\n"
                       "Overwrite it with your text, or load the file's text in place of yours?")
            .arg(nativePath(path)),
        Dialogs::Icon::Warning, Dialogs::Buttons::OverwriteLoadCancel);
    if (answer == Dialogs::Answer::Load) {
        file.adoptChecked();
        if (page == m_c.view)
            showGames(current.text);
        else
            setNotesText(current.text);
    }
    return answer == Dialogs::Answer::Overwrite;
}

// --- adding and saving --------------------------------------------------------------------

void CollectionEditor::addToCollection()
{
    setButtonLook(m_c.addButton, QStringLiteral("Added and Saved!!"), busyGreen());
    const auto refuse = [this](const QString& text) {
        if (!text.isEmpty())
            reportError(text);
        setButtonLook(m_c.addButton, QStringLiteral("Add To Collection"), buttonFace());
    };

    QStringList ticked;
    for (QCheckBox* box : std::as_const(m_c.conditions))
        if (box->isChecked())
            ticked << box->property("conditionLabel").toString();
    const NewEntry made = makeNewEntry(m_c.picker->currentText(), m_c.note->text(), ticked);
    switch (made.problem) {
    case NewEntry::Problem::TooManyConditions:
        Dialogs::message(window(), QStringLiteral("Tallyvault Alert"),
                         QStringLiteral("Please Select Only One Check Box At A Time."), Dialogs::Icon::Warning);
        return refuse({});
    case NewEntry::Problem::NothingPicked:
        return refuse(QStringLiteral("Pick a game from the list, or type its name, before adding it. Nothing was added."));
    case NewEntry::Problem::UnstorablePicker:
        return refuse(QStringLiteral("The game name in the picker holds \"%1\", a character Tallyvault cannot store. "
                                     "Nothing was added.")
                          .arg(made.badCharacter));
    case NewEntry::Problem::UnstorableNote:
        return refuse(QStringLiteral("The note box holds \"%1\", a character Tallyvault cannot store. "
                                     "Nothing was added.")
                          .arg(made.badCharacter));
    case NewEntry::Problem::None:
        break;
    }

    if (m_c.view->document()->isModified()) {
        const auto answer = Dialogs::message(window(), QStringLiteral("Your Games has changes that are not saved."),
                                             Dialogs::Icon::Warning, Dialogs::Buttons::SaveDiscardCancel);
        if (answer == Dialogs::Answer::Cancel || (answer == Dialogs::Answer::Save && !saveCollection()))
            return refuse({});
        setButtonLook(m_c.addButton, QStringLiteral("Added and Saved!!"), busyGreen());
    }

    // The entry goes into what the file holds now, which another program may have changed.
    const QString path = collectionFilePath(m_profile);
    CollectionList updated = m_list->list;
    bool reload = !m_viewIsList || m_c.view->document()->isModified();
    ReadResult current;
    switch (m_gamesFile.check(path, &current)) {
    case TrackedFile::DiskState::Unchanged:
        break;
    case TrackedFile::DiskState::Missing:
        updated.clear();
        reload = true;
        break;
    case TrackedFile::DiskState::Changed:
        updated.fill(splitEntries(current.text));
        reload = true;
        break;
    case TrackedFile::DiskState::Unreadable:
        refuseUnreadable(current.error);
        return refuse({});
    }

    if (const qsizetype same = findSameGame(updated.entries(), made.entry); same >= 0) {
        const auto answer = Dialogs::message(
            window(), QStringLiteral("You already have %1. Add another copy?").arg(gameName(updated.entries().at(same))),
            Dialogs::Icon::Question, Dialogs::Buttons::YesNo);
        if (answer != Dialogs::Answer::Yes)
            return refuse({});
    }
    for (const QString& entry : updated.entries()) {
        const EncodeResult encoded = encodeCp1252(entry);
        if (!encoded.ok)
            return refuse(QStringLiteral("The entry \"%1\" in Your Games holds \"%2\", a character Tallyvault cannot "
                                         "store. Nothing was added: change or remove that entry and save first.")
                              .arg(entry, encoded.badCharacter));
    }

    const qsizetype at = updated.insert(made.entry);
    const QString text = joinEntries(updated.entries());
    const WriteResult written = m_gamesFile.write(path, text);
    if (!written.ok)
        return refuse(written.error);
    if (reload) {
        showGames(text);
    } else {
        m_list->list = std::move(updated);
        showInsertedEntry(at, made.entry);
        updateTotal();
    }
    m_feedback->start();
    for (QCheckBox* box : std::as_const(m_c.conditions))
        box->setChecked(false);
}

bool CollectionEditor::saveCollection()
{
    // The typed text, read as the file would read it, sorted and written in one go: a failed
    // write leaves the old file whole instead of an unsorted half-step.
    const QString typed = viewText();
    const EncodeResult encoded = encodeCp1252(typed);
    if (!encoded.ok) {
        reportError(encoded.errorText());
        return false;
    }
    const QString path = collectionFilePath(m_profile);
    if (!mayOverwrite(m_gamesFile, path, m_c.view))
        return false;
    CollectionList updated = m_list->list;
    updated.fill(splitEntries(typed));
    const QString text = joinEntries(updated.entries());
    const WriteResult written = m_gamesFile.write(path, text);
    if (!written.ok) {
        reportError(written.error);
        return false;
    }
    showGames(text);
    setButtonLook(m_c.saveGamesButton, QStringLiteral("Saved!!"), busyGreen());
    m_feedback->start();
    return true;
}

bool CollectionEditor::saveAccessories()
{
    const QString text = plainTextWithCrLf(m_c.accessories);
    const EncodeResult encoded = encodeCp1252(text);
    if (!encoded.ok) {
        reportError(encoded.errorText());
        return false;
    }
    const QString path = accessoriesFilePath(m_profile);
    if (!mayOverwrite(m_notesFile, path, m_c.accessories))
        return false;
    const WriteResult written = m_notesFile.write(path, text);
    if (!written.ok) {
        reportError(written.error);
        return false;
    }
    m_c.accessories->document()->setModified(false);
    setButtonLook(m_c.saveAccessoriesButton, QStringLiteral("Saved!!"), busyGreen());
    m_feedback->start();
    return true;
}

// --- unsaved typing ---------------------------------------------------------------------------

QStringList CollectionEditor::unsavedPages() const
{
    QStringList pages;
    if (m_c.view->document()->isModified())
        pages << m_profile.tabCaption + QStringLiteral(": ") + gamesPage;
    if (m_c.accessories->document()->isModified())
        pages << m_profile.tabCaption + QStringLiteral(": ") + notesPage;
    return pages;
}

bool CollectionEditor::saveUnsavedPages()
{
    if (m_c.view->document()->isModified() && !saveCollection())
        return false;
    return !m_c.accessories->document()->isModified() || saveAccessories();
}

bool CollectionEditor::settleUnsavedTyping(QWidget* parent, const QList<CollectionEditor*>& editors)
{
    QStringList pages;
    for (const CollectionEditor* e : editors)
        pages << e->unsavedPages();
    if (pages.isEmpty())
        return true;
    const auto answer = Dialogs::message(parent, QStringLiteral("These changes are not saved:\r\n\r\n") +
                                                     pages.join(QStringLiteral("\r\n")),
                                         Dialogs::Icon::Warning, Dialogs::Buttons::SaveAllDiscardCancel);
    if (answer == Dialogs::Answer::Cancel)
        return false;
    if (answer == Dialogs::Answer::Save) {
        for (CollectionEditor* e : editors)
            if (!e->saveUnsavedPages())
                return false;
    }
    return true;
}

// --- backup and restore ---------------------------------------------------------------------

void CollectionEditor::createBackup()
{
    QPushButton* button = m_c.createBackupButton;
    setButtonLook(button, QStringLiteral("Caution!!"), cautionRed());
    const auto answer = Dialogs::message(window(), QStringLiteral("Are you sure you want to create a backup?"),
                                         Dialogs::Icon::Warning, Dialogs::Buttons::OkCancel);
    if (answer == Dialogs::Answer::Cancel || !readableAgain(m_gamesFile, collectionFilePath(m_profile), m_c.view)
        || !readableAgain(m_notesFile, accessoriesFilePath(m_profile), m_c.accessories)) {
        setButtonLook(button, QStringLiteral("Create Backup"), buttonFace());
        return;
    }
    QStringList missing;
    const WriteResult r = tallyvault::createBackup(m_profile, &missing);
    setButtonLook(button, QStringLiteral("Create Backup"), buttonFace());
    if (!r.ok) {
        reportError(r.error);
        return;
    }
    QString text = QStringLiteral("Your backups have been created!");
    for (const QString& path : std::as_const(missing))
        text += QStringLiteral("\r\n\r\n\"%1\" is missing, so it was not backed up; its earlier backup, if any, "
                               "was kept.")
                    .arg(nativePath(path));
    Dialogs::message(window(), text, Dialogs::Icon::Information);
}

void CollectionEditor::restoreFromBackup()
{
    QPushButton* button = m_c.restoreBackupButton;
    button->setChecked(false);
    setButtonLook(button, QStringLiteral("Caution!!"), cautionRed());
    const auto answer = Dialogs::message(
        window(),
        QStringLiteral("You're about to delete your lists and replace them with your backups.\r\n\r\n"
                       "Tallyvault will now restore your backups."),
        Dialogs::Icon::Warning, Dialogs::Buttons::OkCancel);
    // The restore reloads the window from disk: unsaved typing is saved or let go first (in
    // practice this console's own), and a file that could not be read is not replaced.
    if (answer == Dialogs::Answer::Cancel || !settleUnsavedTyping(window(), window()->findChildren<CollectionEditor*>())
        || !readableAgain(m_gamesFile, collectionFilePath(m_profile), m_c.view)
        || !readableAgain(m_notesFile, accessoriesFilePath(m_profile), m_c.accessories)) {
        setButtonLook(button, QStringLiteral("Restore Backup"), buttonFace());
        return;
    }
    const RestoreResult result = restoreBackup(m_profile);
    if (result.outcome == RestoreOutcome::NoBackup) {
        Dialogs::message(window(), QStringLiteral("You have no backup, create one first!"), Dialogs::Icon::Information);
        setButtonLook(button, QStringLiteral("Restore Backup"), buttonFace());
        return;
    }
    if (result.outcome == RestoreOutcome::Failed) {
        setButtonLook(button, QStringLiteral("Restore Backup"), buttonFace());
        reportError(result.error);
        // A restore that got part of the way changed files on disk: show them as they are.
        emit restoreRequested(m_profile.code, false);
        return;
    }
    emit restoreRequested(m_profile.code, true);
}

} // namespace tallyvault
