// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

class QLabel;
class QProgressBar;
class QTimer;

namespace tallyvault {

class MainWindow;

// "frmSplash": shows at once and fills its bar for two seconds with the start-up sound while
// the main window loads hidden; then hands over to the main window on its home tab. A load
// that outlasts the bar keeps the splash up, its bar full, until the load is done.
class SplashWindow : public QWidget
{
    Q_OBJECT
public:
    explicit SplashWindow(MainWindow* mainWindow);

    // Shows the splash and starts the bar and the sound; the main window's load follows as
    // soon as the splash is on screen.
    void start();
    bool mainWindowLoaded() const { return m_loaded; }

    QTimer* timer() const { return m_timer; }

public slots:
    void tick();

private:
    void loadMainWindow();
    void handOver();

    MainWindow* m_main;
    QLabel* m_version;
    QProgressBar* m_bar;
    QTimer* m_timer;
    bool m_loaded = false;
    int m_exposeWaits = 0;
};

} // namespace tallyvault
