// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CommandLine.h"
#include "Dialogs.h"
#include "Folders.h"
#include "Look.h"
#include "MainWindow.h"
#include "SingleInstance.h"
#include "SplashWindow.h"
#include "Translations.h"
#include "Version.h"

#include <QApplication>
#include <QIcon>

#include <cstdio>
#include <cstdlib>

namespace {
void printProblem(const QString& text)
{
    std::fprintf(stderr, "%s\n", qPrintable(text));
}

QString noDisplayText()
{
    return QStringLiteral("Tallyvault needs a display to show its window, and none can be reached. "
                          "The command-line options work without one: see \"tallyvault --help\".");
}

// Whether the window system Qt would use is plainly absent: no X or Wayland display named.
bool noDisplayNamed()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && !platform.startsWith("xcb") && !platform.startsWith("wayland"))
        return false; // offscreen, vnc, eglfs…: no display is needed
    if (platform.startsWith("xcb"))
        return qEnvironmentVariableIsEmpty("DISPLAY");
    if (platform.startsWith("wayland"))
        return qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    return qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
#else
    return false;
#endif
}

// While the application starts its window system: a display named but not reachable makes Qt
// give up, and the user hears why in plain words instead of an abort.
void startupMessages(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type == QtFatalMsg) {
        printProblem(noDisplayText());
        std::_Exit(1);
    }
    std::fprintf(stderr, "%s\n", qPrintable(text));
}

// A box as well when there is a screen to show it on.
void showProblem(const QString& text)
{
    const QString platform = QGuiApplication::platformName();
    if (platform != QLatin1String("offscreen") && platform != QLatin1String("minimal"))
        tallyvault::Dialogs::message(nullptr, text, tallyvault::Dialogs::Icon::Warning);
}
} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication::setApplicationName(QStringLiteral("Tallyvault"));
    QCoreApplication::setApplicationVersion(QLatin1String(tallyvault::version::full));
    // Options of the command line run without a window, a display or the single-copy guard:
    // --help and --version answer even while the program runs.
    if (tallyvault::cli::wantsCommandLine(argc, argv))
        return tallyvault::cli::runCommandLine(argc, argv);
    // Nothing is written before the data folder is known to be a real one; said on stderr
    // first, in case no window can be shown at all.
    const QString folderProblem = tallyvault::dataFolderProblem();
    if (!folderProblem.isEmpty())
        printProblem(folderProblem);
    // Only one copy of the program works on a data folder. Asked before the application
    // object exists: a second start then ends before the costly part of starting.
    tallyvault::SingleInstance instance(tallyvault::dataFolder());
    const auto outcome = folderProblem.isEmpty() ? instance.start() : tallyvault::SingleInstance::Outcome::First;
    if (outcome == tallyvault::SingleInstance::Outcome::OtherAsked)
        return 0;
    const bool lockProblem = outcome == tallyvault::SingleInstance::Outcome::OtherSilent
        || outcome == tallyvault::SingleInstance::Outcome::Unwritable;
    if (lockProblem)
        printProblem(instance.error());
    if (noDisplayNamed()) {
        printProblem(noDisplayText());
        return 1;
    }
    const QtMessageHandler previous = qInstallMessageHandler(startupMessages);
    QApplication app(argc, argv);
    qInstallMessageHandler(previous);
    // The user's language before any text is made; the folder and lock problems, found before
    // there was an application to translate them, are asked for again in it.
    tallyvault::installTranslations(&app);
    const QString appId = QLatin1String(tallyvault::version::appId);
    QGuiApplication::setDesktopFileName(appId);
    // The menu's icon on the windows too.
    QApplication::setWindowIcon(tallyvault::applicationIcon());
    if (!folderProblem.isEmpty() || lockProblem) {
        showProblem(folderProblem.isEmpty() ? instance.error() : tallyvault::dataFolderProblem());
        return 1;
    }
    instance.listen();

    tallyvault::MainWindow mainWindow;
    mainWindow.setFillViewsWhenShown(true);
    tallyvault::SplashWindow splash(&mainWindow);
    QObject::connect(&instance, &tallyvault::SingleInstance::activationRequested, &mainWindow, [&] {
        // During the splash the main window is not shown yet: the splash comes forward instead.
        QWidget* front = mainWindow.isVisible() ? static_cast<QWidget*>(&mainWindow) : &splash;
        if (front->isMinimized())
            front->showNormal();
        front->raise();
        front->activateWindow();
    });
    splash.start();
    return app.exec();
}
