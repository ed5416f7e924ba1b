#include "CollectionEditor.h"

#include "Announcer.h"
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
    m_viewIsList = isJoinedEntries(m_list->list.entries(), m_loadedText);
    m_loadedText.clear();
    emit listChanged();
}

void CollectionEditor::updateTotal()
{
    m_c.total->setText(totalText(m_profile, m_list->list.count()));
}

void CollectionEditor::moveCaretToStart()
{
    // The highlighter colours the view's lines as they are shown; the caret goes to the start
    // with nothing selected.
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
    if (made.problem == NewEntry::Problem::TooManyConditions) {
        Dialogs::message(window(), QStringLiteral("Tallyvault Alert"),
                         QStringLiteral("Please Select Only One Check Box At A Time."), Dialogs::Icon::Warning);
        return refuse({});
    }
    if (made.problem != NewEntry::Problem::None)
        return refuse(made.refusal());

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
        // Gone from disk (a sync tool between delete and create, say): the entries last read
        // are written back with the new one rather than lost.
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
    const qsizetype at = updated.insert(made.entry);
    const QString text = joinEntries(updated.entries());
    // One line an entry, so the line Windows-1252 stops at names the entry (the new one
    // was checked when it was made).
    const EncodeResult encoded = encodeCp1252(text);
    if (!encoded.ok)
        return refuse(QStringLiteral("The entry \"%1\" in Your Games holds \"%2\", a character Tallyvault cannot "
                                     "store. Nothing was added: change or remove that entry and save first.")
                          .arg(updated.entries().value(encoded.badLine - 1), encoded.badCharacter));
    const WriteResult written = m_gamesFile.writeBytes(path, encoded.bytes);
    if (!written.ok)
        return refuse(written.error);
    if (reload) {
        showGames(text);
    } else {
        m_list->list = std::move(updated);
        showInsertedEntry(at, made.entry);
        updateTotal();
        emit listChanged();
    }
    m_feedback->start();
    Announcer::announce(m_c.addButton, m_c.addButton->text());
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
    Announcer::announce(m_c.saveGamesButton, m_c.saveGamesButton->text());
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
    Announcer::announce(m_c.saveAccessoriesButton, m_c.saveAccessoriesButton->text());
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

bool CollectionEditor::filesReadable()
{
    return readableAgain(m_gamesFile, collectionFilePath(m_profile), m_c.view)
        && readableAgain(m_notesFile, accessoriesFilePath(m_profile), m_c.accessories);
}

} // namespace tallyvault
