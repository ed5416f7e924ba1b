/*
 * Builds and runs one console's tab: a header and box art, a picker with a note and condition
 * boxes, a strip of help and backup buttons, and a list strip with the games view, accessories box
 * and fun facts. Adding or saving first writes an updated copy of the collection list to the file,
 * and only then makes it the tab's list. After that the view is either patched by one line or
 * reloaded from the file. m_viewIsList records whether the view's lines still match the list's
 * entries one for one. m_updatingView marks text changes made by code, so they are not taken for
 * the user's typing. The load steps depend on order: loadView must run before fillList, which
 * reads and then clears the text loadView kept.
 */
#include "ConsoleTab.h"

#include "BackupHistory.h"
#include "BackupStore.h"
#include "BoxArtViewer.h"
#include "CollectionHighlighter.h"
#include "Clock.h"
#include "CollectionStore.h"
#include "DataTransfer.h"
#include "Dialogs.h"
#include "Folders.h"
#include "FunFactsPage.h"
#include "GameCatalogue.h"
#include "HelpTexts.h"
#include "Look.h"
#include "PlainTextView.h"
#include "PrintExport.h"
#include "ResourceLinks.h"
#include "SaveFeedback.h"
#include "TextEncoding.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextDocument>

namespace tallyvault {

namespace {
// Positions in the layout are measured from the top of each tab strip, tab captions
// included; widgets here are placed on the strip's page, below its captions.
constexpr int mainCaptions = 24;
// Caption height of the inner strips; each y below subtracts it, so a layout y of 24 lands at 3 on
// the page.
constexpr int innerCaptions = 21;

// A lone LF stays inside its entry but shows as a line break, so the view's lines are then no
// longer the list's entries one for one.
bool hasLoneLineFeed(const QString& text)
{
    qsizetype from = 0;
    // Each LF found is checked against the character before it. For example "a\r\nb" gives false,
    // while "a\nb" or a text starting with "\n" gives true. An empty text never enters the loop.
    while ((from = text.indexOf(QLatin1Char('\n'), from)) >= 0) {
        if (from == 0 || text.at(from - 1) != QLatin1Char('\r'))
            return true;
        // Searching again from one past this LF moves on to the next one instead of finding the
        // same LF again.
        ++from;
    }
    return false;
}

// Creates a child widget of parent, names it and gives it a fixed geometry; the parent owns it
// under Qt's object tree.
template <typename W>
W* make(QWidget* parent, const QString& name, int x, int y, int w, int h)
{
    auto* widget = new W(parent);
    widget->setObjectName(name);
    widget->setGeometry(x, y, w, h);
    return widget;
}

// Read-only, frameless and without scroll bars, so any text beyond the box's size cannot be
// scrolled to with a bar.
QPlainTextEdit* helpBox(QWidget* parent, const QString& text, int x, int y, int w, int h)
{
    auto* box = make<QPlainTextEdit>(parent, QString(), x, y, w, h);
    box->setReadOnly(true);
    box->setFrameShape(QFrame::NoFrame);
    box->setLineWrapMode(QPlainTextEdit::NoWrap);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setBackground(box, buttonFace());
    setPlainTextFromFile(box, text);
    return box;
}
} // namespace

ConsoleTab::ConsoleTab(const ConsoleProfile& profile, SaveFeedback* feedback, QWidget* parent)
    : QWidget(parent)
    , m_profile(profile)
    , m_feedback(feedback)
    , m_list(new CollectionListObject(this))
{
    // Object names for every widget come from the profile's element table, so each console's tab
    // names its widgets differently.
    const ConsoleElements& e = profile.elements;
    setObjectName(QStringLiteral("ConsoleTab") + profile.code);
    m_list->setObjectName(e.collectionList);

    const QSize art = profile.boxArtSize;
    // A layout y of 32 minus the 24-pixel main captions places the header 8 pixels down on this
    // widget.
    auto* header = make<QLabel>(this, e.header, 8, 32 - mainCaptions, 372, art.height());
    header->setPixmap(QPixmap(installPath(QStringLiteral("Images/header-%1.png").arg(profile.code))));
    m_boxArt = make<QLabel>(this, e.boxArt, 382, 32 - mainCaptions, art.width(), art.height());
    m_boxArt->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The placeholder stays until a row is picked from the list and showBoxArt replaces it.
    m_boxArt->setPixmap(previewPlaceholder(profile));

    auto* selectStrip = make<QTabWidget>(this, QStringLiteral("SelectStrip"), 8, 136 - mainCaptions, 441, 169);
    auto* selectPage = new QWidget;
    // One caption spans the strip, its second phrase standing over the note box.
    selectStrip->tabBar()->setUsesScrollButtons(false);
    selectStrip->tabBar()->setElideMode(Qt::ElideNone);
    // Scroll buttons and eliding are off so this long caption is kept whole, with the 71 spaces
    // pushing the second phrase to the right.
    selectStrip->addTab(selectPage, QStringLiteral("Select Your Game") + QString(71, QLatin1Char(' '))
                                        + QStringLiteral("Optional Information"));
    buildSelectStrip(selectPage);

    auto* editStrip = make<QTabWidget>(this, QStringLiteral("EditStrip"), 8, 312 - mainCaptions, 441, 153);
    buildEditStrip(editStrip);

    auto* listStrip = make<QTabWidget>(this, QStringLiteral("ListStrip"), 456, 32 - mainCaptions, 432, 415);
    buildListStrip(listStrip);

    // Print and export share one row at y 445, each 217 wide.
    auto* printButton = make<QPushButton>(this, e.printButton, 456, 445 - mainCaptions, 217, 19);
    setButtonLook(printButton, QStringLiteral("Print"), grey());
    auto* exportButton = make<QPushButton>(this, e.exportButton, 672, 445 - mainCaptions, 217, 19);
    setButtonLook(exportButton, QStringLiteral("Save To Phone / PC"), grey());
    connect(printButton, &QPushButton::clicked, this, &ConsoleTab::print);
    connect(exportButton, &QPushButton::clicked, this, &ConsoleTab::exportToFile);

    m_feedbackBar = make<QProgressBar>(this, e.feedbackBar, 8, 470 - mainCaptions, 881, 9);
    // The bar runs from 0 to 100, starts empty and shows no percentage text.
    m_feedbackBar->setRange(0, 100);
    m_feedbackBar->setValue(0);
    m_feedbackBar->setTextVisible(false);
}

void ConsoleTab::buildSelectStrip(QWidget* page)
{
    const ConsoleElements& e = m_profile.elements;
    const int dy = innerCaptions;

    m_picker = make<QComboBox>(page, e.picker, 8, 24 - dy, 295, 21);
    // Editable with no insert policy and no completer: typed text never becomes a new row and is
    // never auto-completed.
    m_picker->setEditable(true);
    m_picker->setInsertPolicy(QComboBox::NoInsert);
    m_picker->setCompleter(nullptr);
    m_picker->setMaxVisibleItems(20);
    setBackground(m_picker, grey());
    const GameCatalogue& catalogue = GameCatalogue::forConsole(m_profile.code);
    // Only the built-in rows are added here; appendGenesisEntries adds the rest of the catalogue
    // later.
    m_picker->addItems(catalogue.texts().mid(0, catalogue.builtInRowCount()));
    // With no row selected, the edit field shows a bullet and a space as its starting text.
    m_picker->setCurrentIndex(-1);
    m_picker->setEditText(QString::fromUtf8("\u2022 "));
    if (m_profile.code == QLatin1String("PICO"))
        m_picker->setToolTip(QStringLiteral("Note: This list is still a work in progress."));
    // Typing a row's exact text is not a selection: only a pick from the list shows its art.
    disconnect(m_picker->lineEdit(), &QLineEdit::editingFinished, m_picker, nullptr);
    // activated fires only when the user picks a row, and passes that row's index to showBoxArt.
    connect(m_picker, &QComboBox::activated, this, &ConsoleTab::showBoxArt);

    m_note = make<QLineEdit>(page, e.noteBox, 303, 24 - dy, 131, 21);
    setBackground(m_note, grey());
    m_note->setToolTip(QStringLiteral("You can add any info in this area you like, such as game condition, value, etc..."));

    helpBox(page, selectHelpText(), 8, 53 - dy, 286, 97)->setObjectName(QStringLiteral("SelectHelp"));

    auto* legend = make<QLabel>(page, QStringLiteral("Legend"), 304, 53 - dy, 96, 74);
    legend->setPixmap(QPixmap(installPath(QStringLiteral("Images/legend-%1.png").arg(m_profile.code))));

    // Five boxes stacked 16 pixels apart; for example i = 2 gives y = 52 + 32 - 21 = 63.
    for (int i = 0; i < 5; ++i) {
        auto* box = make<QCheckBox>(page, e.conditionBoxes[size_t(i)], 415, 52 + 16 * i - dy, 17, 13);
        // The label is stored on the box itself, and addToCollection reads it back from there.
        box->setProperty("conditionLabel", m_profile.conditionLabels[size_t(i)]);
        box->setAutoFillBackground(true);
        setBackground(box, toColor(m_profile.conditionBoxColours[size_t(i)]));
        box->setToolTip(m_profile.conditionLabels[size_t(i)]);
        m_conditions.append(box);
    }

    m_addButton = make<QPushButton>(page, e.addButton, 8, 136 - dy, 424, 25);
    setButtonLook(m_addButton, QStringLiteral("Add To Collection"), buttonFace());
    connect(m_addButton, &QPushButton::clicked, this, &ConsoleTab::addToCollection);
}

void ConsoleTab::buildEditStrip(QTabWidget* strip)
{
    const ConsoleElements& e = m_profile.elements;
    const int dy = innerCaptions;

    auto* editPage = new QWidget;
    strip->addTab(editPage, QStringLiteral("Custom Edit - Add, Remove, Customize!"));
    helpBox(editPage, editHelpText(), 8, 32 - dy, 429, 110)->setObjectName(QStringLiteral("EditHelp"));

    auto* resources = new QWidget;
    strip->addTab(resources, QStringLiteral("Resources"));
    addResourceLinks(resources, m_profile, 8, 32 - dy);

    // Both backup buttons sit on the Resources page beside its links.
    m_createBackup = make<QPushButton>(resources, e.createBackupButton, 304, 32 - dy, 131, 25);
    setButtonLook(m_createBackup, QStringLiteral("Create Backup!"), buttonFace());
    connect(m_createBackup, &QPushButton::clicked, this, &ConsoleTab::createBackup);

    m_restoreBackup = make<QPushButton>(resources, e.restoreBackupToggle, 304, 64 - dy, 131, 25);
    m_restoreBackup->setCheckable(true);
    setButtonLook(m_restoreBackup, QStringLiteral("Restore Backup!"), buttonFace());
    connect(m_restoreBackup, &QPushButton::toggled, this, [this](bool ticked) {
        // Acts only when ticked; unticking itself raises this once more and ends here.
        if (!ticked)
            return;
        // Unticking at once makes the toggle act like a push button; this re-enters the lambda
        // with false, which returns early.
        m_restoreBackup->setChecked(false);
        setButtonLook(m_restoreBackup, QStringLiteral("Caution!!"), cautionRed());
        // The question names the date of the backup, taken from designedBackupDate for this
        // profile.
        const auto answer = Dialogs::message(window(), restoreQuestion(designedBackupDate(m_profile)),
                                             Dialogs::Icon::Warning, Dialogs::Buttons::OkCancel);
        if (answer == Dialogs::Answer::Cancel) {
            setButtonLook(m_restoreBackup, QStringLiteral("Restore Backup"), buttonFace());
            return;
        }
        // NoBackup and Failed each reset the button and stop. Any other outcome asks for a full
        // restore through the signal below.
        const RestoreResult result = restoreBackup(m_profile);
        if (result.outcome == RestoreOutcome::NoBackup) {
            Dialogs::message(window(), QStringLiteral("You have no backup, create one first!"), Dialogs::Icon::Information);
            setButtonLook(m_restoreBackup, QStringLiteral("Restore Backup"), buttonFace());
            return;
        }
        if (result.outcome == RestoreOutcome::Failed) {
            setButtonLook(m_restoreBackup, QStringLiteral("Restore Backup"), buttonFace());
            reportError(result.error);
            // A restore that got part of the way changed files on disk: show them as they are.
            emit restoreRequested(m_profile.code, false);
            return;
        }
        emit restoreRequested(m_profile.code, true);
    });

    DataTransfer::addResourcesButtons(this, resources);
}

void ConsoleTab::buildListStrip(QTabWidget* strip)
{
    const ConsoleElements& e = m_profile.elements;
    const int dy = innerCaptions;

    auto* games = new QWidget;
    strip->addTab(games, QStringLiteral("Your Games"));
    m_view = make<QPlainTextEdit>(games, e.collectionView, 5, 24 - dy, 421, 364);
    m_view->setLineWrapMode(QPlainTextEdit::NoWrap);
    // The highlighter's parent is the view's document, so it lives as long as the document does.
    new CollectionHighlighter(m_profile, m_view->document()); // owned by the document
    // Text set by code runs with m_updatingView true and leaves m_viewIsList as it was.
    connect(m_view->document(), &QTextDocument::contentsChanged, this, [this] {
        if (!m_updatingView)
            m_viewIsList = false; // the user's typing: the next add reloads the whole view
    });
    m_total = make<QLineEdit>(games, e.totalBox, 5, 387 - dy, 140, 24);
    m_total->setReadOnly(true);
    m_total->setAlignment(Qt::AlignCenter);
    setBackground(m_total, grey());
    {
        // The total box shows blue text at 9 points on a grey background.
        QPalette pal = m_total->palette();
        pal.setColor(QPalette::Text, frameBlue());
        m_total->setPalette(pal);
        QFont f = m_total->font();
        f.setPointSizeF(9);
        m_total->setFont(f);
    }
    m_saveGamesButton = make<QPushButton>(games, e.saveGamesButton, 146, 387 - dy, 279, 24);
    setButtonLook(m_saveGamesButton, QStringLiteral("Save Changes"), buttonFace());
    connect(m_saveGamesButton, &QPushButton::clicked, this, &ConsoleTab::saveCollection);

    auto* notes = new QWidget;
    strip->addTab(notes, QStringLiteral("Systems / Accessories"));
    m_accessories = make<QPlainTextEdit>(notes, e.accessoriesBox, 4, 24 - dy, 424, 361);
    m_accessories->setLineWrapMode(QPlainTextEdit::NoWrap);
    // The accessories box always shows both scroll bars, since it does not wrap lines.
    m_accessories->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_accessories->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setBackground(m_accessories, grey());
    m_saveAccessoriesButton = make<QPushButton>(notes, e.saveAccessoriesButton, 4, 383 - dy, 424, 24);
    setButtonLook(m_saveAccessoriesButton, QStringLiteral("Save Changes"), grey());
    connect(m_saveAccessoriesButton, &QPushButton::clicked, this, &ConsoleTab::saveAccessories);

    // The fun facts page is filled later, by setupFacts and refreshFact1.
    m_facts = new FunFactsPage(m_profile);
    strip->addTab(m_facts, QStringLiteral("Fun Facts"));
}

void ConsoleTab::reportError(const QString& text)
{
    Dialogs::message(window(), text, Dialogs::Icon::Warning);
}

// --- load sequence -----------------------------------------------------------------------

void ConsoleTab::setupFacts()
{
    // The page is seeded with the current time from Clock.
    m_facts->setup(Clock::now());
}

void ConsoleTab::refreshFact1(const QDateTime& now)
{
    m_facts->refresh(now);
}

void ConsoleTab::setViewText(const QString& fileText)
{
    // The rollback sets m_updatingView to true for this scope and restores its earlier value on
    // return, so the contentsChanged that follows is not taken for typing.
    const QScopedValueRollback guard(m_updatingView, true);
    setPlainTextFromFile(m_view, fileText);
}

void ConsoleTab::loadView()
{
    const ReadResult r = readCollectionFile(m_profile);
    // A failed read shows an empty view and reports nothing. The kept text is left for fillList to
    // compare against.
    m_loadedText = r.ok ? r.text : QString();
    setViewText(m_loadedText);
}

void ConsoleTab::loadAccessories()
{
    // Read straight from the file, so "&", "<" and ">" arrive as typed.
    const ReadResult r = readTextFile(accessoriesFilePath(m_profile));
    setPlainTextFromFile(m_accessories, r.ok ? r.text : QString());
}

void ConsoleTab::appendGenesisEntries()
{
    const GameCatalogue& catalogue = GameCatalogue::forConsole(m_profile.code);
    // Picker rows beyond the built-in ones come from the catalogue. If the picker already holds
    // the whole catalogue, nothing is added.
    const qsizetype have = m_picker->count();
    if (have < catalogue.size())
        m_picker->addItems(catalogue.texts().mid(have));
}

void ConsoleTab::fillList()
{
    // This must follow loadView, because the comparison below needs the text that loadView kept.
    tallyvault::fillCollectionList(m_profile, m_list->list);
    // A file the program wrote is already sorted: then the view shows the list as it is.
    m_viewIsList = m_loadedText == joinEntries(m_list->list.entries()) && !hasLoneLineFeed(m_loadedText);
    m_loadedText.clear();
}

void ConsoleTab::updateTotal()
{
    // The total is worked out from the list's count, not from the lines in the view.
    m_total->setText(totalText(m_profile, m_list->list.count()));
}

void ConsoleTab::highlightConditions()
{
    // The highlighter colours the view as its text is set; the pass ends with the caret at
    // the start, nothing selected.
    m_view->moveCursor(QTextCursor::Start);
}

QString ConsoleTab::viewText() const
{
    // The view's text with CRLF line ends, the form it has in the file.
    return plainTextWithCrLf(m_view);
}

bool ConsoleTab::reloadFromFile()
{
    // A failed read shows the error, returns false and leaves the view and m_viewIsList unchanged.
    const ReadResult r = readCollectionFile(m_profile);
    if (!r.ok) {
        reportError(r.error);
        return false;
    }
    setViewText(r.text);
    highlightConditions();
    // The view now holds the file exactly, so it mirrors the list unless lone LFs split entries
    // into extra lines.
    m_viewIsList = !hasLoneLineFeed(r.text);
    return true;
}

void ConsoleTab::showInsertedEntry(qsizetype at, const QString& entry)
{
    // The same text a reload would give, one line inserted where the list put it; the rest
    // of the view and its colours stay as they are.
    const QScopedValueRollback guard(m_updatingView, true);
    QTextDocument* doc = m_view->document();
    // Turning undo off also clears the document's undo history, so the user cannot undo this
    // insert apart from the list.
    doc->setUndoRedoEnabled(false);
    // The block number equals the list index. For example, at = 3 puts the cursor at the start of
    // the fourth line, and the inserted entry and LF become the new fourth line.
    QTextCursor cursor(doc->findBlockByNumber(int(at)));
    cursor.insertText(entry + QLatin1Char('\n'));
    doc->setUndoRedoEnabled(true);
    highlightConditions();
}

// --- adding and saving --------------------------------------------------------------------

void ConsoleTab::addToCollection()
{
    // The success look is shown before any checks; each early return below puts the plain look
    // back.
    setButtonLook(m_addButton, QStringLiteral("Added and Saved!!"), busyGreen());

    QString label;
    int ticked = 0;
    // Ticked boxes are counted and the last ticked box's label is kept. With none ticked, the
    // label stays empty.
    for (QCheckBox* box : std::as_const(m_conditions)) {
        if (box->isChecked()) {
            ++ticked;
            label = box->property("conditionLabel").toString();
        }
    }
    // Two or more ticks are refused with nothing written; exactly one or none goes on.
    if (ticked >= 2) {
        Dialogs::message(window(), QStringLiteral("Tallyvault Alert"),
                         QStringLiteral("Please Select Only One Check Box At A Time."), Dialogs::Icon::Warning);
        setButtonLook(m_addButton, QStringLiteral("Add To Collection"), buttonFace());
        return;
    }

    const QString entry = composeEntry(m_picker->currentText(), m_note->text(), label);
    // Insert into a copy: the list changes only once the file holds it.
    CollectionList updated = m_list->list;
    // The returned position is the new entry's index in the list, which showInsertedEntry uses as
    // a line number.
    const qsizetype at = updated.insert(entry);
    const WriteResult written = rewriteCollectionFile(m_profile, updated);
    if (!written.ok) {
        setButtonLook(m_addButton, QStringLiteral("Add To Collection"), buttonFace());
        reportError(written.error);
        return;
    }
    m_list->list = std::move(updated);
    // The one-line patch is used only when the view mirrors the list and the entry holds no line
    // break. Otherwise the whole view is reloaded from the file.
    if (m_viewIsList && !entry.contains(QLatin1Char('\n')) && !entry.contains(QLatin1Char('\r')))
        showInsertedEntry(at, entry);
    else
        reloadFromFile();
    m_feedback->start();
    updateTotal();
    // The condition boxes are cleared only after a successful add.
    for (QCheckBox* box : std::as_const(m_conditions))
        box->setChecked(false);
}

void ConsoleTab::saveCollection()
{
    // The typed text, read as the file would read it, sorted and written in one go: a failed
    // write leaves the old file whole instead of an unsorted half-step.
    const QString text = viewText();
    // The encoding check only decides whether to go on: text that cannot be written as CP1252
    // stops the save before anything changes.
    const EncodeResult encoded = encodeCp1252(text);
    if (!encoded.ok) {
        reportError(encoded.errorText());
        return;
    }
    CollectionList updated = m_list->list;
    // The list's entries are replaced by the typed text split into entries.
    updated.fill(splitEntries(text));
    const WriteResult written = rewriteCollectionFile(m_profile, updated);
    if (!written.ok) {
        reportError(written.error);
        return;
    }
    m_list->list = std::move(updated);
    // Reloading shows the file as it was written, replacing the user's typed text in the view.
    reloadFromFile();
    updateTotal();
    setButtonLook(m_saveGamesButton, QStringLiteral("Saved!!"), busyGreen());
    m_feedback->start();
}

void ConsoleTab::saveAccessories()
{
    // The accessories text is saved as shown, with CRLF line ends and no sorting.
    const WriteResult written = writeTextFileAtomic(accessoriesFilePath(m_profile), plainTextWithCrLf(m_accessories));
    if (!written.ok) {
        reportError(written.error);
        return;
    }
    setButtonLook(m_saveAccessoriesButton, QStringLiteral("Saved!!"), busyGreen());
    m_feedback->start();
}

void ConsoleTab::createBackup()
{
    // The button shows the caution look while the question is open and returns to its plain look
    // whatever the answer.
    setButtonLook(m_createBackup, QStringLiteral("Caution!!"), cautionRed());
    const auto answer = Dialogs::message(window(), QStringLiteral("Are you sure you want to create a backup?"),
                                         Dialogs::Icon::Warning, Dialogs::Buttons::OkCancel);
    if (answer == Dialogs::Answer::Cancel) {
        setButtonLook(m_createBackup, QStringLiteral("Create Backup"), buttonFace());
        return;
    }
    const WriteResult r = tallyvault::createBackup(m_profile);
    setButtonLook(m_createBackup, QStringLiteral("Create Backup"), buttonFace());
    if (!r.ok) {
        reportError(r.error);
        return;
    }
    Dialogs::message(window(), QStringLiteral("Your backups have been created!"), Dialogs::Icon::Information);
}

// --- pictures, print and export -------------------------------------------------------------

void ConsoleTab::showBoxArt(int row)
{
    // Any row outside the picker's range, such as -1, leaves the current picture in place.
    if (row < 0 || row >= m_picker->count())
        return;
    m_boxArt->setPixmap(boxArtPicture(m_profile, row));
}

void ConsoleTab::print()
{
    // Printing uses the list's entries as last saved, so unsaved typing in the view is left out.
    printCollection(window(), m_profile, m_list->list.entries(), plainTextWithCrLf(m_accessories));
}

void ConsoleTab::exportToFile()
{
    // Export takes the view's current text, including any unsaved typing, unlike print.
    exportCollection(window(), m_profile, viewText(), plainTextWithCrLf(m_accessories));
}

} // namespace tallyvault
