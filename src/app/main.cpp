#include "Dialogs.h"
#include "Folders.h"
#include "MainWindow.h"
#include "SingleInstance.h"
#include "SplashWindow.h"

#include <QApplication>
#include <QStyleFactory>

#include <cstdio>

namespace {
void printProblem(const QString& text)
{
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
    QCoreApplication::setApplicationVersion(QStringLiteral("1.1.0"));
    // The About tab's web panes need this before the application object exists.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // Nothing is written before the data folder is known to be a real one; said on stderr
    // first, in case no window can be shown at all.
    const QString folderProblem = tallyvault::dataFolderProblem();
    if (!folderProblem.isEmpty())
        printProblem(folderProblem);
    QApplication app(argc, argv);
    // One look on every platform, so the designed button and bar colours show.
    app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));

    if (!folderProblem.isEmpty()) {
        showProblem(folderProblem);
        return 1;
    }
    // Only one copy of the program works on a data folder.
    tallyvault::SingleInstance instance(tallyvault::dataFolder());
    switch (instance.start()) {
    case tallyvault::SingleInstance::Outcome::OtherAsked:
        return 0;
    case tallyvault::SingleInstance::Outcome::OtherSilent:
        printProblem(instance.error());
        showProblem(instance.error());
        return 1;
    case tallyvault::SingleInstance::Outcome::First:
        break;
    }

    tallyvault::MainWindow mainWindow;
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
