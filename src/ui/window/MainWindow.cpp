#include "MainWindow.h"

#include "AboutTab.h"
#include "Accessibility.h"
#include "BulletKey.h"
#include "Clock.h"
#include "CollectionStore.h"
#include "ConsoleProfile.h"
#include "CollectionModel.h"
#include "ConsoleTab.h"
#include "Dialogs.h"
#include "Folders.h"
#include "Journal.h"
#include "GlobalSearch.h"
#include "HomeTab.h"
#include "SaveFeedback.h"
#include "UnsavedTyping.h"
#include "Version.h"

#include <QApplication>
#include <QCloseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTimer>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace tallyvault {

MainWindow::MainWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("Tallyvault"));
    BulletKey::install();
    Accessibility::install();
    setWindowTitle(QStringLiteral("Tallyvault v") + QLatin1String(version::shortText));
    setFixedSize(896, 485);
    // The layout is measured in Tahoma; where it is missing, a condensed sans keeps the texts
    // inside their boxes.
    QFont::insertSubstitution(QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans Condensed"));
    QFont f(QStringLiteral("Tahoma"));
    f.setPointSizeF(8.25);
    setFont(f);
    m_unsaved = new UnsavedTyping(this);
    for (const ConsoleProfile& profile : consoleProfiles())
        m_models.append(new CollectionModel(profile, this));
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

    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("SSTab1"));
    m_tabs->setGeometry(0, 0, width(), height());
    // Each tab is built inside the window, in the window's font: built apart and then added, it
    // would take the font afterwards and every control would measure itself again (the
    // pickers all their catalogue rows).
    m_home = new HomeTab(m_unsaved, m_tabs);
    connect(m_home, &HomeTab::reloadRequested, this, [this](const QString& message) { reload({}, message); },
            Qt::QueuedConnection);
    m_tabs->addTab(m_home, QStringLiteral("Tallyvault"));
    for (CollectionModel* model : std::as_const(m_models)) {
        const ConsoleProfile& profile = model->profile();
        auto* tab = new ConsoleTab(model, m_feedback, m_unsaved, m_tabs);
        m_tabs->addTab(tab, profile.tabCaption);
        m_consoles.append(tab);
        m_feedback->addConsole({profile.code, tab->feedbackBar(), tab->addButton(), tab->saveGamesButton(),
                                tab->saveAccessoriesButton()});
        connect(
            tab, &ConsoleTab::restoreRequested, this,
            [this, &profile](const QString& code, bool restored) {
                reload(code, restored ? profile.restoredMessage : QString());
            },
            Qt::QueuedConnection);
        connect(tab, &ConsoleTab::unsavedChanged, this, [this, tab](bool unsaved) {
            m_tabs->setTabText(m_tabs->indexOf(tab), tab->profile().tabCaption + (unsaved ? QStringLiteral(" *") : QString()));
        });
        betweenSteps();
    }
    new GlobalSearch(m_home, m_tabs, m_consoles); // owned by the home tab
    m_about = new AboutTab(m_tabs);
    m_tabs->addTab(m_about, QStringLiteral("About / Help"));
    m_tabs->setCurrentIndex(0);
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
    // A restore or backup the program was stopped in the middle of is finished first.
    const QStringList finished = Journal(dataFolder()).recover();
    if (!finished.isEmpty())
        Dialogs::message(this, finished.join(QLatin1Char('\n')), Dialogs::Icon::Information);

    // The data folder first, with every list and notes file it should hold: all else reads it.
    const WriteResult folder = ensureDataFiles();
    if (!folder.ok)
        Dialogs::message(this, folder.error, Dialogs::Icon::Warning);

    // Centred on the screen.
    if (const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }

    // The clock timer; its first tick comes after the whole load.
    m_clock->start(100);

    // Release dates, current times and the fixed facts.
    for (ConsoleTab* tab : std::as_const(m_consoles))
        tab->setupFacts();

    // Each games file into its view, in its own order.
    for (ConsoleTab* tab : std::as_const(m_consoles)) {
        tab->loadView();
        betweenSteps();
    }

    // The notes.
    for (const char* code : {"DC", "SAT", "GEN", "SMS", "GG", "PICO"})
        consoleTab(QLatin1String(code))->loadAccessories();

    // The rest of the Genesis catalogue.
    consoleTab(QStringLiteral("GEN"))->appendGenesisEntries();

    // Then sorted lists, totals and colours, which read the views filled above.
    for (ConsoleTab* tab : std::as_const(m_consoles)) {
        tab->fillList();
        betweenSteps();
    }
    for (ConsoleTab* tab : std::as_const(m_consoles))
        tab->updateTotal();
    for (ConsoleTab* tab : std::as_const(m_consoles))
        tab->moveCaretToStart();
}

void MainWindow::clockTick()
{
    m_home->refreshClock(Clock::now());
    for (ConsoleTab* tab : std::as_const(m_consoles))
        tab->refreshFact1(Clock::now());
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

void MainWindow::closeEvent(QCloseEvent* event)
{
    // Unsaved typing anywhere is asked about once; Cancel, or a save that did not happen,
    // keeps the window open.
    if (!m_unsaved->settle(this)) {
        event->ignore();
        return;
    }
    // Closing the main window ends the program: every other window goes with it.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != this && w->isVisible())
            w->close();
    event->accept();
}

} // namespace tallyvault
