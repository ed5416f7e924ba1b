// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "DataFolderSession.h"

#include <QList>
#include <QWidget>

#include <functional>

class QScrollArea;
class QTabWidget;
class QTimer;

namespace tallyvault {

class AboutTab;
class CollectionModel;
class ConsoleTab;
class HomeTab;
class SaveFeedback;
class UnsavedTyping;

// The main window "Tallyvault": eight tabs, built and filled by one load sequence that runs
// at start-up and again, from disk, after a restore.
class MainWindow : public QWidget
{
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);

    // Builds every control in its designed state and runs the load sequence. Calling it again
    // rebuilds the window from the files on disk. onStep runs between the steps of a
    // load (after each console's share of the work), so a splash can animate meanwhile.
    void load(const std::function<void()>& onStep = {});
    int loadCount() const { return m_loadCount; }
    // The lists of console tabs not on screen wait for their first show to fill their views,
    // so that the window opens as quickly on six large lists as on six small ones. Off, every
    // view is filled by the load itself (a window driven without being shown needs that).
    void setFillViewsWhenShown(bool on) { m_fillViewsWhenShown = on; }

    QTabWidget* tabs() const { return m_tabs; }
    const QList<ConsoleTab*>& consoleTabs() const { return m_consoles; }
    ConsoleTab* consoleTab(const QString& code) const;
    // The six consoles' lists and notes, in tab order; they live as long as the window.
    const QList<CollectionModel*>& models() const { return m_models; }
    SaveFeedback* saveFeedback() const { return m_feedback; }

    // The size at which every control stands where the design puts it (at the desktop's font
    // size). The window grows beyond it and never goes below it, unless the screen is smaller:
    // then the window's content scrolls.
    QSize designedSize() const;

public slots:
    void clockTick();
    // The one way back up from a page: files changed under the window (a restore), so it
    // rebuilds from disk, shows the console of `code` if given, then says `message` if any.
    void reload(const QString& code = {}, const QString& message = {});
    // F1: the About / Help tab.
    void showHelp();
    // Ctrl+PgDn / Ctrl+PgUp: the next or previous tab, round the end.
    void stepTab(int step);

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // At the first start: what sync tools' conflict copies hold that the lists lack, offered for
    // merging; the other copies named.
    void offerConflictMerges();
    void build();
    void fitToScreen();
    void layOutTabs();
    void runLoadSequence();
    void betweenSteps() const;
    // Pages whose showing starts the clock timer again: the home tab and the Fun Facts pages.
    void watchTicking(QWidget* page);
    void resumeClock();
    // The jukebox's volume, mute and loop into the settings file; the sounds follow.
    void keepSettings();
    void placeWindow();

    QScrollArea* m_scroll = nullptr;
    QWidget* m_content = nullptr;
    QTabWidget* m_tabs = nullptr;
    HomeTab* m_home = nullptr;
    AboutTab* m_about = nullptr;
    QList<ConsoleTab*> m_consoles;
    // The single-copy guard holds the folder; the session finishes what was left and makes
    // the missing files, as it does for every command.
    DataFolderSession m_session;
    QList<CollectionModel*> m_models;
    SaveFeedback* m_feedback = nullptr;
    UnsavedTyping* m_unsaved = nullptr;
    QTimer* m_clock = nullptr;
    QList<QObject*> m_ticking;
    int m_loadCount = 0;
    bool m_fillViewsWhenShown = false;
    std::function<void()> m_betweenSteps;
};

} // namespace tallyvault
