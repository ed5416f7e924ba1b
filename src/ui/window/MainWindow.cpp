// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MainWindow.h"

#include "AboutTab.h"
#include "AppSettings.h"
#include "ConflictCopies.h"
#include "ConflictMerge.h"
#include "ConflictMergeDialog.h"
#include "Accessibility.h"
#include "BulletKey.h"
#include "Clock.h"
#include "CollectionStore.h"
#include "ConsoleProfile.h"
#include "CollectionModel.h"
#include "ConsoleTab.h"
#include "DesignedGeometry.h"
#include "Dialogs.h"
#include "Folders.h"
#include "ConsoleSearch.h"
#include "GlobalSearch.h"
#include "HomePrices.h"
#include "HomeTab.h"
#include "KeyboardToolTips.h"
#include "MusicPlayer.h"
#include "SaveFeedback.h"
#include "ShortcutText.h"
#include "Sounds.h"
#include "UnsavedTyping.h"
#include "Version.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace tallyvault {

namespace {
// The window's designed size in the pixels of the designed layout.
constexpr QSize designedWindow{896, 485};
} // namespace

MainWindow::MainWindow(QWidget* parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("Tallyvault"));
    BulletKey::install();
    Accessibility::install();
    KeyboardToolTips::install();
    // "Play sounds" and "Mute" rule the start-up and save sounds from the first one on.
    Sounds::setEnabled(AppSettings::soundsAudible());
    setWindowTitle(QStringLiteral("Tallyvault v") + QLatin1String(version::shortText));
    // The layout is measured in Tahoma; where it is missing, a condensed sans keeps the texts
    // inside their boxes. Its size follows the desktop's font.
    QFont::insertSubstitution(QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans Condensed"));
    setFont(design::font(QStringLiteral("Tahoma"), 8.25));

    // The tabs lie in a scroll area that scrolls only on a screen smaller than the design.
    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("WindowScroll"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setFocusPolicy(Qt::NoFocus);
    m_scroll->setWidgetResizable(true);
    m_content = new QWidget;
    m_content->setObjectName(QStringLiteral("WindowContent"));
    m_scroll->setWidget(m_content);
    m_content->installEventFilter(this);
    auto* fill = new QVBoxLayout(this);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(m_scroll);
    resize(designedSize());
    m_unsaved = new UnsavedTyping(this);
    for (const ConsoleProfile& profile : consoleProfiles())
        m_models.append(new CollectionModel(profile, this));

    // Window-wide keys, whichever control has the focus (an inner strip's Ctrl+Tab stays
    // that strip's own).
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageDown), this), &QShortcut::activated, this,
            [this] { stepTab(1); });
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageUp), this), &QShortcut::activated, this,
            [this] { stepTab(-1); });
    connect(new QShortcut(QKeySequence::HelpContents, this), &QShortcut::activated, this, &MainWindow::showHelp);
}

QSize MainWindow::designedSize() const
{
    return design::scaled(designedWindow);
}

void MainWindow::fitToScreen()
{
    const QSize designed = designedSize();
    m_content->setMinimumSize(designed);
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen) {
        setMinimumSize(designed);
        return;
    }
    // The frame the window system draws around the window comes out of the screen's room too.
    const QSize frame = frameGeometry().size() - geometry().size();
    const QSize room = screen->availableGeometry().size() - frame;
    setMinimumSize(designed.boundedTo(room));
}

void MainWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    fitToScreen();
    if (QWindow* handle = windowHandle())
        connect(handle, &QWindow::screenChanged, this, &MainWindow::fitToScreen, Qt::UniqueConnection);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_content && event->type() == QEvent::Resize)
        layOutTabs();
    // A page that ticks comes into view: the clock runs again.
    if (event->type() == QEvent::Show && m_ticking.contains(watched))
        resumeClock();
    return QWidget::eventFilter(watched, event);
}

void MainWindow::layOutTabs()
{
    if (!m_tabs)
        return;
    m_tabs->setGeometry(m_content->rect());
    design::grow(m_tabs, m_content->size() - designedSize());
}

void MainWindow::stepTab(int step)
{
    if (!m_tabs || m_tabs->count() == 0)
        return;
    const int count = m_tabs->count();
    m_tabs->setCurrentIndex((m_tabs->currentIndex() + step + count) % count);
    // As the tab strip's own Ctrl+Tab does: a focus lost with the old page goes to the strip.
    const QWidget* focus = QApplication::focusWidget();
    if (!focus || !focus->isVisible() || focus->window() != this)
        m_tabs->tabBar()->setFocus(Qt::ShortcutFocusReason);
}

void MainWindow::showHelp()
{
    if (!m_tabs || !m_about)
        return;
    m_tabs->setCurrentWidget(m_about);
    m_tabs->tabBar()->setFocus(Qt::ShortcutFocusReason);
}

ConsoleTab* MainWindow::consoleTab(const QString& code) const
{
    for (ConsoleTab* tab : m_consoles)
        if (tab->profile().code == code)
            return tab;
    return nullptr;
}

void MainWindow::build()
{
    // A rebuild starts every control from its designed state: the old content goes whole.
    if (m_tabs) {
        m_tabs->hide();
        m_tabs->deleteLater();
        m_feedback->timer()->stop();
        m_feedback->timer()->deleteLater();
        m_feedback->deleteLater();
        m_clock->stop();
        m_clock->deleteLater();
        m_consoles.clear();
    }
    m_feedback = new SaveFeedback(this);
    m_clock = new QTimer(this);
    m_clock->setObjectName(QStringLiteral("Timer2"));
    connect(m_clock, &QTimer::timeout, this, &MainWindow::clockTick);
    m_ticking.clear();

    m_tabs = new QTabWidget(m_content);
    m_tabs->setObjectName(QStringLiteral("SSTab1"));
    m_tabs->setAccessibleName(tr("Tallyvault tabs"));
    Accessibility::followCurrentTab(m_tabs);
    m_tabs->setGeometry(m_content->rect());
    // Each tab is built inside the window, in the window's font: built apart and then added, it
    // would take the font afterwards and every control would measure itself again (the
    // pickers all their catalogue rows).
    m_home = new HomeTab(m_unsaved, m_tabs);
    watchTicking(m_home);
    // The jukebox as the user left it, and kept as they change it.
    m_home->restoreSettings(AppSettings::volume(MusicPlayer::startVolume), AppSettings::muted(), AppSettings::loop());
    connect(m_home, &HomeTab::settingsChanged, this, &MainWindow::keepSettings);
    connect(m_home, &HomeTab::reloadRequested, this, [this](const QString& message) { reload({}, message); },
            Qt::QueuedConnection);
    m_tabs->addTab(m_home, QStringLiteral("Tallyvault"));
    for (CollectionModel* model : std::as_const(m_models)) {
        const ConsoleProfile& profile = model->profile();
        auto* tab = new ConsoleTab(model, m_feedback, m_unsaved, m_tabs);
        tab->setFillViewWhenShown(m_fillViewsWhenShown);
        m_tabs->addTab(tab, profile.tabCaption);
        m_consoles.append(tab);
        watchTicking(tab->factsPage());
        m_feedback->addConsole({profile.code, tab->feedbackBar(), tab->addButton(), tab->saveGamesButton(),
                                tab->saveAccessoriesButton()});
        connect(
            tab, &ConsoleTab::restoreRequested, this,
            [this, &profile](const QString& code, bool restored) {
                reload(code, restored ? shownText(profile.restoredMessage) : QString());
            },
            Qt::QueuedConnection);
        connect(tab, &ConsoleTab::unsavedChanged, this, [this, tab](bool unsaved) {
            m_tabs->setTabText(m_tabs->indexOf(tab), tab->profile().tabCaption + (unsaved ? QStringLiteral(" *") : QString()));
            Accessibility::nameAfterCurrentTab(m_tabs);
        });
        betweenSteps();
    }
    new GlobalSearch(m_home, m_tabs, m_consoles); // owned by the home tab
    new HomePrices(m_home, m_consoles);           // likewise
    m_home->arrangeTabOrder();
    m_about = new AboutTab(m_tabs);
    m_tabs->addTab(m_about, tr("About / Help"));
    // The tabs' tooltips name the keys that reach them.
    const QString switchKeys = tr("%1 / %2: next / previous tab")
                                   .arg(shortcutText(QKeySequence(Qt::CTRL | Qt::Key_PageDown)),
                                        shortcutText(QKeySequence(Qt::CTRL | Qt::Key_PageUp)));
    for (int i = 0; i < m_tabs->count(); ++i)
        m_tabs->setTabToolTip(i, switchKeys);
    m_tabs->setTabToolTip(0, withShortcut(tr("Search all consoles"), QKeySequence(Qt::CTRL | Qt::Key_K)) + QLatin1Char('\n')
                                 + switchKeys);
    m_tabs->setTabToolTip(m_tabs->indexOf(m_about), withShortcut(tr("Help"), QKeySequence::HelpContents)
                                                        + QLatin1Char('\n') + switchKeys);
    m_tabs->setCurrentIndex(0);
    fitToScreen();
    layOutTabs();
    m_tabs->show();
}

void MainWindow::load(const std::function<void()>& onStep)
{
    m_betweenSteps = onStep;
    build();
    runLoadSequence();
    m_betweenSteps = {};
#ifdef __GLIBC__
    // The load's scratch copies of the lists (megabytes each) are freed by now, but the C
    // library keeps their pages for itself; hand them back to the system.
    malloc_trim(0);
#endif
    ++m_loadCount;
}

void MainWindow::betweenSteps() const
{
    if (m_betweenSteps)
        m_betweenSteps();
}

void MainWindow::runLoadSequence()
{
    // A restore or backup the program was stopped in the middle of is finished first, then the
    // data folder gets every list and notes file it should hold: all else reads it.
    const DataFolderSession::Opened opened = m_session.open(DataFolderSession::Access::HeldByCaller);
    if (!opened.recovered.isEmpty())
        Dialogs::message(this, opened.recovered.join(QLatin1Char('\n')), Dialogs::Icon::Information);
    if (!opened.ok || !opened.warning.isEmpty())
        Dialogs::message(this, opened.ok ? opened.warning : opened.error, Dialogs::Icon::Warning);

    // A settings file too large to be ours is left alone; the user hears why once.
    if (m_loadCount == 0)
        if (const QString settings = AppSettings::problem(); !settings.isEmpty())
            Dialogs::message(this, settings, Dialogs::Icon::Warning);

    // Where the user left it last time, else at its designed size centred on the screen. A
    // reload after a restore leaves the window where the user has it.
    if (m_loadCount == 0 && !isVisible())
        placeWindow();

    // The clock timer; its first tick comes after the whole load.
    m_clock->start(100);

    // Release dates, current times and the fixed facts.
    for (ConsoleTab* tab : std::as_const(m_consoles))
        tab->setupFacts();

    // Each games file into its view, in its own order, and into its sorted list: a file is
    // sorted on a thread of its own while the next one is read, and its text is let go once
    // its list is made, so that no more than two lists' worth of text are held at once. Each
    // list is then matched against its catalogue on a thread as well.
    for (qsizetype i = 0; i < m_consoles.size(); ++i) {
        ConsoleTab* tab = m_consoles.at(i);
        tab->loadView();
        tab->search()->setMatchInBackground(true);
        tab->startFill();
        if (i > 0)
            m_consoles.at(i - 1)->fillList();
        betweenSteps();
    }
    if (!m_consoles.isEmpty())
        m_consoles.constLast()->fillList();

    // The notes.
    for (const char* code : {"DC", "SAT", "GEN", "SMS", "GG", "PICO"})
        consoleTab(QLatin1String(code))->loadAccessories();

    // The rest of the Genesis catalogue.
    consoleTab(QStringLiteral("GEN"))->appendGenesisEntries();

    // Every matching taken over; then the totals and carets.
    for (ConsoleTab* tab : std::as_const(m_consoles))
        tab->search()->setMatchInBackground(false);
    for (ConsoleTab* tab : std::as_const(m_consoles))
        tab->updateTotal();
    for (ConsoleTab* tab : std::as_const(m_consoles))
        tab->moveCaretToStart();

    if (m_loadCount == 0)
        offerConflictMerges();
}

void MainWindow::offerConflictMerges()
{
    // Copies a sync tool left beside the lists are never read as the lists. What one holds that
    // its list lacks is offered to the user entry by entry; the rest are named.
    const QList<ConflictCopy> copies = findConflictCopies();
    QStringList named;
    for (const ConflictCopy& copy : copies) {
        const QString caption = profileByCode(copy.code)->tabCaption;
        if (!copy.error.isEmpty() || copy.lacking.isEmpty()) {
            named << caption + QStringLiteral(": ") + conflictCopyLine(copy);
            continue;
        }
        if (!ConflictMergeDialog::ask(this, copy))
            continue;
        const ConflictMergeResult merged = mergeConflictCopy(copy, Clock::now());
        if (!merged.ok) {
            Dialogs::message(this, merged.error, Dialogs::Icon::Warning);
            continue;
        }
        if (ConsoleTab* tab = consoleTab(copy.code))
            tab->reloadFromFile();
        const QString name = QDir::toNativeSeparators(copy.path);
        const QString added = merged.added.size() == 1
            ? tr("1 entry was added to your %1 list.").arg(caption)
            : tr("%1 entries were added to your %2 list.").arg(merged.added.size()).arg(caption);
        const Dialogs::Answer remove = Dialogs::message(this,
            added + QStringLiteral("\r\n\r\n")
                + tr("Remove the copy \"%1\"? It is kept among the older backups of the list.").arg(name),
            Dialogs::Icon::Question, Dialogs::Buttons::YesNo);
        QString error;
        if (remove == Dialogs::Answer::Yes && !removeConflictCopy(copy, &error))
            Dialogs::message(this, error, Dialogs::Icon::Warning);
    }
    if (!named.isEmpty()) {
        named.prepend(QString());
        named.prepend(tr("A sync tool left copies of your lists beside them, made when a list was changed "
                         "in two places at once. Tallyvault shows only the lists themselves: compare each "
                         "copy with its list, add what you want to keep, then remove the copy."));
        Dialogs::message(this, named.join(QStringLiteral("\r\n")), Dialogs::Icon::Warning);
    }
}

void MainWindow::clockTick()
{
    // Only what can be seen ticks. With nothing ticking in sight (another page, a minimised or
    // hidden window) the timer rests until a ticking page shows again.
    bool ticking = false;
    if (m_home->clockShowing()) {
        m_home->refreshClock(Clock::now());
        ticking = true;
    }
    for (ConsoleTab* tab : std::as_const(m_consoles)) {
        if (tab->factsPage()->isVisible()) {
            tab->refreshFact1(Clock::now());
            ticking = true;
        }
    }
    if (!ticking || isMinimized())
        m_clock->stop();
}

void MainWindow::watchTicking(QWidget* page)
{
    m_ticking.append(page);
    page->installEventFilter(this);
}

void MainWindow::resumeClock()
{
    if (m_clock && !m_clock->isActive() && !isMinimized())
        m_clock->start(100);
}

void MainWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && !isMinimized() && m_loadCount > 0)
        resumeClock();
}

void MainWindow::reload(const QString& code, const QString& message)
{
    load();
    show();
    if (ConsoleTab* tab = consoleTab(code))
        m_tabs->setCurrentWidget(tab);
    // The load above has read every file afresh from disk already.
    if (!message.isEmpty())
        Dialogs::message(this, message, Dialogs::Icon::Information);
}

void MainWindow::placeWindow()
{
    const QByteArray kept = AppSettings::windowGeometry();
    if (!kept.isEmpty() && restoreGeometry(kept))
        return;
    // On a screen too small for the designed size, as large as the screen allows.
    if (const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        resize(designedSize().boundedTo(area.size()));
        move(area.x() + std::max(0, (area.width() - frameGeometry().width()) / 2),
             area.y() + std::max(0, (area.height() - frameGeometry().height()) / 2));
    }
}

void MainWindow::keepSettings()
{
    const MusicPlayer* player = m_home->player();
    AppSettings::setVolume(player->volume());
    AppSettings::setMuted(player->isMuted());
    AppSettings::setLoop(player->loop());
    Sounds::setEnabled(AppSettings::soundsAudible());
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // Unsaved typing anywhere is asked about once; Cancel, or a save that did not happen,
    // keeps the window open.
    if (!m_unsaved->settle(this)) {
        event->ignore();
        return;
    }
    if (m_loadCount > 0)
        AppSettings::setWindowGeometry(saveGeometry());
    // Closing the main window ends the program: every other window goes with it.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != this && w->isVisible())
            w->close();
    event->accept();
}

} // namespace tallyvault
