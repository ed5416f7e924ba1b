#include "ConsoleTab.h"

#include "BackupActions.h"
#include "BoxArtCountLabel.h"
#include "BoxArtViewer.h"
#include "CollectionEditor.h"
#include "CollectionHighlighter.h"
#include "Clock.h"
#include "ConsoleSearch.h"
#include "DataTransfer.h"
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
#include "UnsavedTyping.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>

namespace tallyvault {

namespace {
// Positions in the layout are measured from the top of each tab strip, tab captions
// included; widgets here are placed on the strip's page, below its captions.
constexpr int mainCaptions = 24;
constexpr int innerCaptions = 21;

template <typename W>
W* make(QWidget* parent, const QString& name, int x, int y, int w, int h)
{
    auto* widget = new W(parent);
    widget->setObjectName(name);
    widget->setGeometry(x, y, w, h);
    return widget;
}

QPlainTextEdit* helpBox(QWidget* parent, const QString& text, int x, int y, int w, int h)
{
    auto* box = make<QPlainTextEdit>(parent, QString(), x, y, w, h);
    box->setReadOnly(true);
    // Something to read, not to type in: Tab passes it by.
    box->setFocusPolicy(Qt::NoFocus);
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
    auto* header = make<QLabel>(this, e.header, 8, 32 - mainCaptions, 372, art.height());
    header->setPixmap(QPixmap(installPath(QStringLiteral("Images/header-%1.png").arg(profile.code))));
    m_boxArt = make<QLabel>(this, e.boxArt, 382, 32 - mainCaptions, art.width(), art.height());
    m_boxArt->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_boxArt->setPixmap(previewPlaceholder(profile));

    auto* selectStrip = make<QTabWidget>(this, QStringLiteral("SelectStrip"), 8, 136 - mainCaptions, 441, 169);
    auto* selectPage = new QWidget;
    // One caption spans the strip, its second phrase standing over the note box.
    selectStrip->tabBar()->setUsesScrollButtons(false);
    selectStrip->tabBar()->setElideMode(Qt::ElideNone);
    selectStrip->addTab(selectPage, QStringLiteral("Select Your Game") + QString(71, QLatin1Char(' '))
                                        + QStringLiteral("Optional Information"));
    buildSelectStrip(selectPage);

    auto* editStrip = make<QTabWidget>(this, QStringLiteral("EditStrip"), 8, 312 - mainCaptions, 441, 153);
    buildEditStrip(editStrip);

    auto* listStrip = make<QTabWidget>(this, QStringLiteral("ListStrip"), 456, 32 - mainCaptions, 432, 415);
    buildListStrip(listStrip);
    // Ctrl+S saves whichever of the two editable pages is showing. The shortcut belongs to
    // the window, but only the console tab on show answers it.
    auto* save = new QShortcut(QKeySequence::Save, this);
    connect(save, &QShortcut::activated, this, [this, listStrip] {
        if (listStrip->currentWidget() == m_view->parentWidget())
            m_editor->saveCollection();
        else if (listStrip->currentWidget() == m_accessories->parentWidget())
            m_editor->saveAccessories();
    });

    auto* printButton = make<QPushButton>(this, e.printButton, 456, 445 - mainCaptions, 217, 19);
    setButtonLook(printButton, QStringLiteral("Print"), grey());
    auto* exportButton = make<QPushButton>(this, e.exportButton, 672, 445 - mainCaptions, 217, 19);
    setButtonLook(exportButton, QStringLiteral("Save To Phone / PC"), grey());
    connect(printButton, &QPushButton::clicked, this, &ConsoleTab::print);
    connect(exportButton, &QPushButton::clicked, this, &ConsoleTab::exportToFile);

    m_feedbackBar = make<QProgressBar>(this, e.feedbackBar, 8, 470 - mainCaptions, 881, 9);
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
}

void ConsoleTab::buildSelectStrip(QWidget* page)
{
    const ConsoleElements& e = m_profile.elements;
    const int dy = innerCaptions;

    m_picker = make<QComboBox>(page, e.picker, 8, 24 - dy, 295, 21);
    m_picker->setEditable(true);
    m_picker->setAccessibleName(QStringLiteral("Select your game"));
    m_picker->setInsertPolicy(QComboBox::NoInsert);
    m_picker->setCompleter(nullptr);
    m_picker->setMaxVisibleItems(20);
    setBackground(m_picker, grey());
    const GameCatalogue& catalogue = GameCatalogue::forConsole(m_profile.code);
    m_picker->addItems(catalogue.texts().mid(0, catalogue.builtInRowCount()));
    m_picker->setCurrentIndex(-1);
    m_picker->setEditText(QString::fromUtf8("\u2022 "));
    if (m_profile.code == QLatin1String("PICO"))
        m_picker->setToolTip(QStringLiteral("Note: This list is still a work in progress."));
    // Typing a row's exact text is not a selection: only a pick from the list shows its art.
    acceptPicksOnly(m_picker);
    connect(m_picker, &QComboBox::activated, this, &ConsoleTab::showBoxArt);
    // After a pick the field shows the start of the entry, not its end.
    connect(m_picker, &QComboBox::activated, m_picker->lineEdit(), [this] { m_picker->lineEdit()->setCursorPosition(0); });

    m_note = make<QLineEdit>(page, e.noteBox, 303, 24 - dy, 131, 21);
    setBackground(m_note, grey());
    m_note->setAccessibleName(QStringLiteral("Optional information"));
    connect(m_note, &QLineEdit::returnPressed, this, [this] { m_editor->addToCollection(); });
    m_note->setToolTip(QStringLiteral("You can add any info in this area you like, such as game condition, value, etc..."));

    helpBox(page, selectHelpText(), 8, 53 - dy, 286, 97)->setObjectName(QStringLiteral("SelectHelp"));

    auto* legend = make<QLabel>(page, QStringLiteral("Legend"), 304, 53 - dy, 96, 74);
    legend->setPixmap(QPixmap(installPath(QStringLiteral("Images/legend-%1.png").arg(m_profile.code))));

    for (int i = 0; i < 5; ++i) {
        auto* box = make<QCheckBox>(page, e.conditionBoxes[size_t(i)], 415, 52 + 16 * i - dy, 17, 13);
        box->setProperty("conditionLabel", m_profile.conditionLabels[size_t(i)]);
        box->setAutoFillBackground(true);
        setBackground(box, toColor(m_profile.conditionBoxColours[size_t(i)]));
        box->setToolTip(m_profile.conditionLabels[size_t(i)]);
        box->setAccessibleName(m_profile.conditionLabels[size_t(i)]);
        m_conditions.append(box);
    }

    m_addButton = make<QPushButton>(page, e.addButton, 8, 136 - dy, 424, 25);
    setButtonLook(m_addButton, QStringLiteral("Add To Collection"), buttonFace());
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
    // Beside the short home-page link: the column has no free row, the backup column no room.
    (new BoxArtCountLabel(m_profile, resources))->setGeometry(140, 57, 158, 18);

    m_createBackup = make<QPushButton>(resources, e.createBackupButton, 304, 32 - dy, 131, 25);
    setButtonLook(m_createBackup, QStringLiteral("Create Backup!"), buttonFace());

    m_restoreBackup = make<QPushButton>(resources, e.restoreBackupToggle, 304, 64 - dy, 131, 25);
    m_restoreBackup->setCheckable(true);
    setButtonLook(m_restoreBackup, QStringLiteral("Restore Backup!"), buttonFace());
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
    m_view->setAccessibleName(QStringLiteral("Your games"));
    new CollectionHighlighter(m_profile, m_view); // owned by the document
    m_total = make<QLineEdit>(games, e.totalBox, 5, 387 - dy, 140, 24);
    m_total->setReadOnly(true);
    m_total->setAlignment(Qt::AlignCenter);
    m_total->setAccessibleName(QStringLiteral("Total"));
    setBackground(m_total, grey());
    {
        QPalette pal = m_total->palette();
        pal.setColor(QPalette::Text, frameBlue());
        m_total->setPalette(pal);
        QFont f = m_total->font();
        f.setPointSizeF(9);
        m_total->setFont(f);
    }
    m_saveGamesButton = make<QPushButton>(games, e.saveGamesButton, 146, 387 - dy, 279, 24);
    setButtonLook(m_saveGamesButton, QStringLiteral("Save Changes"), buttonFace());

    auto* notes = new QWidget;
    strip->addTab(notes, QStringLiteral("Systems / Accessories"));
    m_accessories = make<QPlainTextEdit>(notes, e.accessoriesBox, 4, 24 - dy, 424, 361);
    m_accessories->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_accessories->setAccessibleName(QStringLiteral("Systems and accessories"));
    m_accessories->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_accessories->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setBackground(m_accessories, grey());
    m_saveAccessoriesButton = make<QPushButton>(notes, e.saveAccessoriesButton, 4, 383 - dy, 424, 24);
    setButtonLook(m_saveAccessoriesButton, QStringLiteral("Save Changes"), grey());

    m_facts = new FunFactsPage(m_profile);
    strip->addTab(m_facts, QStringLiteral("Fun Facts"));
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

void ConsoleTab::loadView()
{
    m_editor->loadView();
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

// --- pictures, print and export -------------------------------------------------------------

void ConsoleTab::showBoxArt(int row)
{
    if (row < 0 || row >= m_picker->count())
        return;
    m_boxArt->setPixmap(boxArtPicture(m_profile, row));
}

void ConsoleTab::print()
{
    printCollection(window(), m_profile, m_model->list().entries(), plainTextWithCrLf(m_accessories));
}

void ConsoleTab::exportToFile()
{
    exportCollection(window(), m_profile, viewText(), plainTextWithCrLf(m_accessories));
}

} // namespace tallyvault
