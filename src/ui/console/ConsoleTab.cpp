// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ConsoleTab.h"

#include "Accessibility.h"
#include "BackupActions.h"
#include "BoxArtCountLabel.h"
#include "BoxArtViewer.h"
#include "CatalogueIndex.h"
#include "CollectionEditor.h"
#include "CollectionHighlighter.h"
#include "CopyDetailsDialog.h"
#include "Clock.h"
#include "ConsoleLayout.h"
#include "Contrast.h"
#include "ConditionGroup.h"
#include "ConsoleSearch.h"
#include "DataTransfer.h"
#include "DesignedGeometry.h"
#include "FindableTextEdit.h"
#include "Folders.h"
#include "FunFactsPage.h"
#include "GameCatalogue.h"
#include "HelpTexts.h"
#include "Look.h"
#include "PlainTextView.h"
#include "PickOnly.h"
#include "PrintExport.h"
#include "ResourceLinks.h"
#include "SaveFeedback.h"
#include "ShortcutText.h"
#include "UnsavedTyping.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBlock>

#include <memory>

namespace tallyvault {

namespace layout = consolelayout;

namespace {
template <typename W>
W* make(QWidget* parent, const QString& name, const QRect& where, design::Follow follow = design::stays)
{
    auto* widget = new W(parent);
    widget->setObjectName(name);
    design::place(widget, where, follow);
    return widget;
}

QPlainTextEdit* helpBox(QWidget* parent, const QString& text, const QRect& where)
{
    auto* box = make<QPlainTextEdit>(parent, QString(), where);
    box->setReadOnly(true);
    // Something to read, not to type in: Tab passes it by.
    box->setFocusPolicy(Qt::NoFocus);
    box->setTabChangesFocus(true);
    box->setFrameShape(QFrame::NoFrame);
    // Wrapped to the designed box in whatever font the system has; a scroll bar only when
    // the text is longer than the box.
    box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setBackground(box, buttonFace());
    setPlainTextFromFile(box, text);
    return box;
}
} // namespace

ConsoleTab::ConsoleTab(CollectionModel* model, SaveFeedback* feedback, UnsavedTyping* unsaved, QWidget* parent)
    : QWidget(parent)
    , m_profile(model->profile())
    , m_feedback(feedback)
    , m_unsaved(unsaved)
    , m_model(model)
{
    const ConsoleProfile& profile = m_profile;
    const ConsoleElements& e = profile.elements;
    setObjectName(QStringLiteral("ConsoleTab") + profile.code);
    m_model->setObjectName(e.collectionList);

    const QSize art = profile.boxArtSize;
    auto* header = make<QLabel>(this, e.header, QRect(layout::header, QSize(layout::headerWidth, art.height())));
    header->setPixmap(design::scaled(QPixmap(installPath(QStringLiteral("Images/header-%1.png").arg(profile.code)))));
    m_boxArt = make<QLabel>(this, e.boxArt, QRect(layout::boxArt, art));
    header->setAccessibleName(profile.tabCaption);
    m_boxArt->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_boxArt->setAccessibleName(tr("Box art"));
    m_boxArt->setPixmap(design::scaled(previewPlaceholder(profile)));

    auto* selectStrip = make<QTabWidget>(this, QStringLiteral("SelectStrip"), layout::selectStrip);
    auto* selectPage = new QWidget;
    // One caption spans the strip, its second phrase standing over the note box.
    selectStrip->tabBar()->setUsesScrollButtons(false);
    selectStrip->tabBar()->setElideMode(Qt::ElideNone);
    selectStrip->addTab(selectPage,
        tr("Select Your Game") + QString(layout::captionGapBlanks, QLatin1Char(' '))
            + tr("Optional Information"));
    buildSelectStrip(selectPage);
    selectStrip->setAccessibleName(tr("Select your game"));
    // A strip of one tab switches nothing: no Tab stop, and read by its words, not its blanks.
    selectStrip->tabBar()->setFocusPolicy(Qt::NoFocus);
    selectStrip->tabBar()->setAccessibleTabName(0, tr("Select Your Game") + QStringLiteral(", ") + tr("Optional Information"));

    auto* editStrip = make<QTabWidget>(this, QStringLiteral("EditStrip"), layout::editStrip);
    buildEditStrip(editStrip);
    editStrip->setAccessibleName(tr("Custom edit and resources"));
    Accessibility::followCurrentTab(editStrip);

    // The list and its pages take whatever room the window has beyond its designed size.
    auto* listStrip = make<QTabWidget>(this, QStringLiteral("ListStrip"), layout::listStrip, design::grows);
    buildListStrip(listStrip);
    listStrip->setAccessibleName(tr("Your lists"));
    Accessibility::followCurrentTab(listStrip);
    // Ctrl+S saves whichever of the two editable pages is showing. The shortcut belongs to
    // the window, but only the console tab on show answers it.
    auto* save = new QShortcut(QKeySequence::Save, this);
    connect(save, &QShortcut::activated, this, [this, listStrip] {
        if (listStrip->currentWidget() == m_view->parentWidget())
            m_editor->saveCollection();
        else if (listStrip->currentWidget() == m_accessories->parentWidget())
            m_editor->saveAccessories();
    });

    auto* printButton = make<QPushButton>(this, e.printButton, layout::printButton, {0, 1, 0.5, 1});
    setButtonLook(printButton, tr("Print"), grey());
    auto* exportButton = make<QPushButton>(this, e.exportButton, layout::exportButton, {0.5, 1, 1, 1});
    setButtonLook(exportButton, tr("Save To Phone / PC"), grey());
    connect(printButton, &QPushButton::clicked, this, &ConsoleTab::print);
    connect(exportButton, &QPushButton::clicked, this, &ConsoleTab::exportToFile);

    m_feedbackBar = make<QProgressBar>(this, e.feedbackBar, layout::feedbackBar, design::spansBottom);
    m_feedbackBar->setRange(0, 100);
    m_feedbackBar->setValue(0);
    m_feedbackBar->setTextVisible(false);

    m_editor = new CollectionEditor(m_model, feedback,
                                    {this, m_picker, m_note, m_conditions, m_addButton, m_view, m_total,
                                     m_saveGamesButton, m_accessories, m_saveAccessoriesButton});
    auto* backups = new BackupActions(profile, m_editor, m_createBackup, m_restoreBackup, m_unsaved, this);
    m_unsaved->add(m_editor);
    connect(backups, &BackupActions::restoreRequested, this, &ConsoleTab::restoreRequested);
    connect(m_editor, &CollectionEditor::unsavedChanged, this, &ConsoleTab::unsavedChanged);
    connect(m_editor, &CollectionEditor::listChanged, this, &ConsoleTab::collectionChanged);
    m_search = new ConsoleSearch(this, {m_picker, selectPage, listStrip, m_view, m_accessories});
    m_editor->setKnownOwnership([this]() -> const Ownership& { return m_search->ownership(); });

    // Tab follows the layout: the list strip's tabs, its find button in the corner, the page on
    // show, then Print and Save below the strip (pages made later would otherwise come last).
    if (QWidget* find = listStrip->cornerWidget(Qt::TopRightCorner))
        QWidget::setTabOrder(listStrip->tabBar(), find);
    QWidget* lastPage = listStrip->widget(listStrip->count() - 1);
    QWidget* last = listStrip->tabBar();
    for (QWidget* w = last->nextInFocusChain(); w != listStrip->tabBar(); w = w->nextInFocusChain())
        if (lastPage->isAncestorOf(w) && w->focusPolicy() != Qt::NoFocus)
            last = w;
    QWidget::setTabOrder(last, printButton);
    QWidget::setTabOrder(printButton, exportButton);
}

void ConsoleTab::buildSelectStrip(QWidget* page)
{
    const ConsoleElements& e = m_profile.elements;

    m_picker = make<QComboBox>(page, e.picker, layout::picker);
    m_picker->setEditable(true);
    Accessibility::nameComboBox(m_picker, tr("Select your game"));
    m_picker->setInsertPolicy(QComboBox::NoInsert);
    m_picker->setCompleter(nullptr);
    m_picker->setMaxVisibleItems(20);
    setFieldLook(m_picker, grey());
    const GameCatalogue& catalogue = GameCatalogue::forConsole(m_profile.code);
    m_picker->addItems(catalogue.texts().mid(0, catalogue.builtInRowCount()));
    m_picker->setCurrentIndex(-1);
    m_picker->setEditText(QString::fromUtf8("\u2022 "));
    if (m_profile.code == QLatin1String("PICO"))
        m_picker->setToolTip(tr("Note: This list is still a work in progress."));
    // Typing a row's exact text is not a selection: only a pick from the list shows its art.
    acceptPicksOnly(m_picker);
    connect(m_picker, &QComboBox::activated, this, &ConsoleTab::showBoxArt);
    // After a pick the field shows the start of the entry, not its end.
    connect(m_picker, &QComboBox::activated, m_picker->lineEdit(), [this] { m_picker->lineEdit()->setCursorPosition(0); });

    m_note = make<QLineEdit>(page, e.noteBox, layout::noteBox);
    setFieldLook(m_note, grey());
    m_note->setAccessibleName(tr("Optional information"));
    m_note->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_note, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        std::unique_ptr<QMenu> menu(m_note->createStandardContextMenu());
        menu->addSeparator();
        menu->addAction(tr("Copy details\u2026"), this, &ConsoleTab::editNoteDetails);
        menu->exec(m_note->mapToGlobal(at));
    });
    connect(m_note, &QLineEdit::returnPressed, this, [this] { m_editor->addToCollection(); });
    connect(m_note, &QLineEdit::textChanged, this, [this](const QString& note) {
        const int row = m_picker->currentIndex();
        if (row < 0 || m_picker->currentText() != m_picker->itemText(row))
            return;
        const std::optional<Region> copy = copyRegion(QStringLiteral("| ") + note);
        if ((copy ? int(*copy) : -1) != m_boxArtRegion)
            showBoxArt(row);
    });
    m_note->setToolTip(
        tr("You can add any info in this area you like, such as game condition, value, etc..."));

    QPlainTextEdit* selectHelp = helpBox(page, selectHelpText(), layout::selectHelp);
    selectHelp->setObjectName(QStringLiteral("SelectHelp"));
    selectHelp->setAccessibleName(tr("How to add a game"));

    auto* legend = make<QLabel>(page, QStringLiteral("Legend"), layout::legend);
    legend->setPixmap(design::scaled(QPixmap(installPath(QStringLiteral("Images/legend-%1.png").arg(m_profile.code)))));
    legend->setAccessibleName(tr("Condition colours"));
    // The legend's words are drawn dark: on a dark theme's page it gets the designed grey to
    // stand on.
    if (contrastRatio(toRgb(QColor(0x21, 0x21, 0x21)), toRgb(page->palette().color(QPalette::Window))) < readableContrast) {
        legend->setAutoFillBackground(true);
        setBackground(legend, grey());
    }

    // Beside the legend's rows, which take clicks for them too.
    auto* conditions = new ConditionGroup(m_profile, page, design::scaled(layout::firstCondition),
                                          design::scaled(layout::conditionStep), legend->x());
    m_conditions = conditions->boxes();

    m_addButton = make<QPushButton>(page, e.addButton, layout::addButton);
    setButtonLook(m_addButton, tr("Add To Collection"), buttonFace());
    m_addButton->setToolTip(tr("Adds the game to your list (Enter in the note box does the same)"));
}

void ConsoleTab::buildEditStrip(QTabWidget* strip)
{
    const ConsoleElements& e = m_profile.elements;

    auto* editPage = new QWidget;
    strip->addTab(editPage, tr("Custom Edit - Add, Remove, Customize!"));
    QPlainTextEdit* editHelp = helpBox(editPage, editHelpText(), layout::editHelp);
    editHelp->setObjectName(QStringLiteral("EditHelp"));
    editHelp->setAccessibleName(tr("How to edit your lists"));

    auto* resources = new QWidget;
    strip->addTab(resources, tr("Resources"));
    addResourceLinks(resources, m_profile);
    design::place(new BoxArtCountLabel(m_profile, resources), layout::boxArtCount);

    m_createBackup = make<QPushButton>(resources, e.createBackupButton, layout::createBackup);
    setButtonLook(m_createBackup, tr("Create Backup!"), buttonFace());

    m_restoreBackup = make<QPushButton>(resources, e.restoreBackupToggle, layout::restoreBackup);
    m_restoreBackup->setCheckable(true);
    // It acts as soon as it is pressed and unticks itself: a push button to assistive tools.
    Accessibility::setRole(m_restoreBackup, QAccessible::Button);
    setButtonLook(m_restoreBackup, tr("Restore Backup!"), buttonFace());
    DataTransfer::addResourcesButtons(this, resources);
}

void ConsoleTab::buildListStrip(QTabWidget* strip)
{
    const ConsoleElements& e = m_profile.elements;

    auto* games = new QWidget;
    strip->addTab(games, tr("Your Games"));
    m_view = make<FindableTextEdit>(games, e.collectionView, layout::gamesView, design::grows);
    m_view->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Entries hold no tab characters: Tab goes on to the next control, as everywhere else.
    m_view->setTabChangesFocus(true);
    m_view->setAccessibleName(tr("Your games"));
    // The copy details of the line under the mouse, beside the usual editing actions.
    m_view->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_view, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        std::unique_ptr<QMenu> menu(m_view->createStandardContextMenu(at));
        const int line = m_view->cursorForPosition(at).blockNumber();
        menu->addSeparator();
        menu->addAction(tr("Copy details\u2026"), this, [this, line] { editCopyDetails(line); })
            ->setObjectName(QStringLiteral("CopyDetailsAction"));
        menu->exec(m_view->viewport()->mapToGlobal(at));
    });
    new CollectionHighlighter(m_profile, m_view); // owned by the document
    m_total = make<QLineEdit>(games, e.totalBox, layout::totalBox, design::movesDown);
    m_total->setReadOnly(true);
    m_total->setAlignment(Qt::AlignCenter);
    m_total->setAccessibleName(tr("Total"));
    setFieldLook(m_total, grey(), frameBlue());
    m_total->setFont(design::font(m_total->font().family(), 9));
    m_saveGamesButton = make<QPushButton>(games, e.saveGamesButton, layout::saveGames, design::spansBottom);
    setButtonLook(m_saveGamesButton, tr("Save Changes"), buttonFace());
    m_saveGamesButton->setToolTip(withShortcut(tr("Saves your games list"), QKeySequence::Save));

    auto* notes = new QWidget;
    strip->addTab(notes, tr("Systems / Accessories"));
    m_accessories = make<FindableTextEdit>(notes, e.accessoriesBox, layout::notesView, design::grows);
    m_accessories->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_accessories->setTabChangesFocus(true);
    m_accessories->setAccessibleName(tr("Systems and accessories"));
    m_accessories->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_accessories->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setFieldLook(m_accessories, grey());
    m_saveAccessoriesButton = make<QPushButton>(notes, e.saveAccessoriesButton, layout::saveNotes, design::spansBottom);
    setButtonLook(m_saveAccessoriesButton, tr("Save Changes"), grey());
    m_saveAccessoriesButton->setToolTip(withShortcut(tr("Saves your systems and accessories notes"), QKeySequence::Save));

    m_facts = new FunFactsPage(m_profile);
    strip->addTab(m_facts, tr("Fun Facts"));
}

// --- load sequence -----------------------------------------------------------------------

void ConsoleTab::setupFacts()
{
    m_facts->setup(Clock::now());
}

void ConsoleTab::refreshFact1(const QDateTime& now)
{
    m_facts->refresh(now);
}

QWidget* ConsoleTab::factsPage() const
{
    return m_facts;
}

void ConsoleTab::loadView()
{
    m_editor->loadView();
}

void ConsoleTab::reloadFromFile()
{
    loadView();
    fillList();
    updateTotal();
    moveCaretToStart();
}

void ConsoleTab::loadAccessories()
{
    m_editor->loadAccessories();
}

void ConsoleTab::appendGenesisEntries()
{
    const GameCatalogue& catalogue = GameCatalogue::forConsole(m_profile.code);
    const qsizetype have = m_picker->count();
    if (have < catalogue.size())
        m_picker->addItems(catalogue.texts().mid(have));
}

void ConsoleTab::startFill()
{
    m_editor->startFill();
}

void ConsoleTab::fillList()
{
    m_editor->fillList();
}

void ConsoleTab::updateTotal()
{
    m_editor->updateTotal();
}

void ConsoleTab::moveCaretToStart()
{
    m_editor->moveCaretToStart();
}

QString ConsoleTab::viewText() const
{
    return m_editor->viewText();
}

void ConsoleTab::setFillViewWhenShown(bool on)
{
    m_editor->setFillWhenShown(on);
}

void ConsoleTab::fillView()
{
    m_editor->fillView();
}

// --- pictures, print and export -------------------------------------------------------------

void ConsoleTab::showBoxArt(int row)
{
    if (row < 0 || row >= m_picker->count())
        return;
    // A copy from another region (a region word in the note) shows that region's box.
    const std::optional<Region> copy = copyRegion(QStringLiteral("| ") + m_note->text());
    m_boxArtRegion = copy ? int(*copy) : -1;
    QString stoodIn;
    m_boxArt->setPixmap(design::scaled(copy ? boxArtPicture(m_profile, row, *copy, &stoodIn)
                                            : boxArtPicture(m_profile, row)));
    m_boxArt->setToolTip(stoodIn);
}

void ConsoleTab::print()
{
    printCollection(window(), m_profile, m_model->list().entries(), plainTextWithCrLf(m_accessories));
}

void ConsoleTab::exportToFile()
{
    exportCollection(window(), m_profile, viewText(), plainTextWithCrLf(m_accessories));
}

void ConsoleTab::editCopyDetails(int line)
{
    const QTextBlock block = m_view->document()->findBlockByNumber(line);
    const QString entry = block.text();
    if (!block.isValid() || entry.trimmed().isEmpty())
        return;
    // A catalogue row's own fields (a year, a disc count) are the game's, not the note's.
    const CatalogueIndex& catalogue = m_search->catalogue();
    const qsizetype row = catalogue.owningRow(entry);
    EntryNote parts = splitEntryNote(entry, m_profile, row >= 0 ? catalogue.text(row) : QString());
    CopyDetailsDialog form(parts.note, this);
    if (form.exec() != QDialog::Accepted || form.note() == parts.note)
        return;
    parts.note = form.note();
    // As typing: one undo step, the caption's " *" and a save to keep it.
    QTextCursor cursor(block);
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    cursor.insertText(parts.joined());
}

void ConsoleTab::editNoteDetails()
{
    CopyDetailsDialog form(m_note->text(), this);
    if (form.exec() == QDialog::Accepted)
        m_note->setText(form.note());
}

} // namespace tallyvault
