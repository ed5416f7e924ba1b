// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SplashWindow.h"

#include "AppSettings.h"
#include "Folders.h"
#include "Look.h"
#include "MainWindow.h"
#include "Sounds.h"
#include "Version.h"

#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QTabWidget>
#include <QTimer>
#include <QWindow>

namespace tallyvault {

namespace {
QLabel* whiteBoldLabel(QWidget* parent, const QString& name, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(8.25);
    f.setBold(true);
    label->setFont(f);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(pal);
    return label;
}
} // namespace

SplashWindow::SplashWindow(MainWindow* mainWindow)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint)
    , m_main(mainWindow)
{
    setObjectName(QStringLiteral("frmSplash"));
    setFixedSize(481, 261);
    setAutoFillBackground(true);
    setBackground(this, toColor(fromBgr(0x404040)));

    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("Picture"));
    picture->setGeometry(0, 0, 481, 261);
    picture->setPixmap(QPixmap(installPath(QStringLiteral("Images/splash.png"))));

    auto* warning = whiteBoldLabel(this, QStringLiteral("lblWarning"), QStringLiteral("Loading....."));
    warning->move(24, 208);
    warning->adjustSize();
    m_version = whiteBoldLabel(this, QStringLiteral("lblVersion"), QStringLiteral("Version"));
    m_version->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_version->move(416, 208);
    m_version->adjustSize();

    m_bar = new QProgressBar(this);
    m_bar->setObjectName(QStringLiteral("ProgressBar1"));
    m_bar->setGeometry(21, 224, 442, 20);
    m_bar->setRange(0, 100);
    m_bar->setValue(0);
    m_bar->setTextVisible(false);

    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("Timer1"));
    connect(m_timer, &QTimer::timeout, this, &SplashWindow::tick);
}

void SplashWindow::start()
{
    // Switched off in the settings: no screen and no sound, the main window as soon as it is
    // loaded.
    if (!AppSettings::splashEnabled()) {
        QTimer::singleShot(0, this, [this] {
            m_main->load();
            m_loaded = true;
            handOver();
        });
        return;
    }
    // Right-aligned: the label grows to the left from where its right edge stands.
    const int right = m_version->geometry().right();
    m_version->setText(tr("Version %1.%2.%3").arg(version::major).arg(version::minor).arg(version::patch));
    m_version->adjustSize();
    m_version->move(std::max(0, right - m_version->width() + 1), 208);
    if (m_version->geometry().right() > 470)
        m_version->move(470 - m_version->width(), 208);

    m_timer->start(200);
    Sounds::play(QStringLiteral("Sega.wav"));

    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
    show();
    QTimer::singleShot(0, this, &SplashWindow::loadMainWindow);
}

void SplashWindow::loadMainWindow()
{
    // The display shows a new window a moment after show(): load once it is there, so the
    // user sees the splash at once (a display that never says so gets half a second).
    if (windowHandle() && !windowHandle()->isExposed() && ++m_exposeWaits < 50) {
        QTimer::singleShot(10, this, &SplashWindow::loadMainWindow);
        return;
    }
    // Between the load's steps the bar moves on and the splash repaints.
    m_main->load([] { QCoreApplication::processEvents(); });
    m_loaded = true;
    if (m_bar->value() == 100)
        handOver();
}

void SplashWindow::handOver()
{
    close();
    m_main->tabs()->setCurrentIndex(0);
    m_main->show();
}

void SplashWindow::tick()
{
    QPalette pal = m_bar->palette();
    pal.setColor(QPalette::Base, toColor(fromBgr(0xFFFFFF)));
    pal.setColor(QPalette::Window, toColor(fromBgr(0xFFFFFF)));
    m_bar->setPalette(pal);
    setBarColour(m_bar, toColor(fromBgr(0x9E5713)));

    m_bar->setValue(m_bar->value() + 10);
    if (m_bar->value() != 100)
        return;
    m_timer->stop();
    if (m_loaded)
        handOver();
}

} // namespace tallyvault
