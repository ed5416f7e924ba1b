#include "Folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace tallyvault {

namespace {
QString& installOverride()
{
    static QString folder;
    return folder;
}
} // namespace

QString dataFolder()
{
#ifdef Q_OS_WIN
    // The roaming application-data folder, whatever the running executable is called.
    QString base = QDir::fromNativeSeparators(qEnvironmentVariable("APPDATA"));
    if (base.isEmpty())
        base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
#else
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
#endif
    return base + QStringLiteral("/Tallyvault/");
}

QString installFolder()
{
    if (!installOverride().isEmpty())
        return installOverride();
    return assetFolderFor(QCoreApplication::applicationDirPath());
}

QString assetFolderFor(const QString& executableFolder)
{
    // In the build tree the assets lie beside the executable; installed (GNUInstallDirs) they
    // lie in <prefix>/share/tallyvault while the executable is in <prefix>/bin.
    const QString& beside = executableFolder;
    if (QFileInfo(beside + QStringLiteral("/Images")).isDir())
        return beside;
    const QString shared = QDir::cleanPath(beside + QStringLiteral("/../share/tallyvault"));
    if (QFileInfo(shared).isDir())
        return shared;
    return beside;
}

QString installPath(const QString& relative)
{
    return installFolder() + QLatin1Char('/') + relative;
}

void setInstallFolderOverride(const QString& folder)
{
    installOverride() = folder;
}

} // namespace tallyvault
