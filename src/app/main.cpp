#include "MainWindow.h"
#include "SplashWindow.h"

#include <QApplication>
#include <QStyleFactory>

int main(int argc, char* argv[])
{
    QCoreApplication::setApplicationName(QStringLiteral("Tallyvault"));
    QCoreApplication::setApplicationVersion(QStringLiteral("1.1.0"));
    // The About tab's web panes need this before the application object exists.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    // One look on every platform, so the designed button and bar colours show.
    app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));

    tallyvault::MainWindow mainWindow;
    tallyvault::SplashWindow splash(&mainWindow);
    splash.start();
    return app.exec();
}
