#pragma once

#include <QWidget>

class QLabel;
class QProgressBar;
class QTimer;

namespace tallyvault {

class MainWindow;

// "frmSplash": loads the main window hidden, then fills its bar for two seconds with the
// start-up sound and hands over to the main window on its home tab.
class SplashWindow : public QWidget
{
    Q_OBJECT
public:
    explicit SplashWindow(MainWindow* mainWindow);

    // The splash's own load: the main window's whole load runs first, hidden.
    void start();

    QTimer* timer() const { return m_timer; }

public slots:
    void tick();

private:
    MainWindow* m_main;
    QLabel* m_version;
    QProgressBar* m_bar;
    QTimer* m_timer;
};

} // namespace tallyvault
