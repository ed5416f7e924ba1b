#include "Folders.h"
#include "MainWindow.h"
#include "SplashWindow.h"
#include "Version.h"
#include "WebPanes.h"

#include <QApplication>
#include <QIcon>
#include <QStyleFactory>

int main(int argc, char* argv[])
{
    QCoreApplication::setApplicationName(QStringLiteral("Tallyvault"));
    QCoreApplication::setApplicationVersion(QLatin1String(tallyvault::version::full));
    // The About tab's web panes need this before the application object exists.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    tallyvault::webpanes::prepare(); // also before the application object
    QApplication app(argc, argv);
    const QString appId = QStringLiteral("org.tallyvault.Tallyvault");
    QGuiApplication::setDesktopFileName(appId);
    // The menu's icon on the windows too: from the icon theme once installed, else the one
    // the build drew beside the executable.
    QApplication::setWindowIcon(QIcon::fromTheme(
        appId, QIcon(tallyvault::installPath(QStringLiteral("icons/hicolor/256x256/apps/%1.png").arg(appId)))));
    // One look on every platform, so the designed button and bar colours show.
    app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));

    tallyvault::MainWindow mainWindow;
    tallyvault::SplashWindow splash(&mainWindow);
    splash.start();
    return app.exec();
}
