// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace tallyvault {

namespace {
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Folders)
};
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

QString dataFolderProblem()
{
    const auto unusable = [](const QString& why) {
#ifdef Q_OS_WIN
        const QString fix = Texts::tr("Set APPDATA to an absolute folder");
#else
        const QString fix = Texts::tr("Set HOME or XDG_DATA_HOME to an absolute folder");
#endif
        return Texts::tr("Tallyvault cannot tell where to keep your lists: %1. Nothing was written. "
                         "%2 and start Tallyvault again.")
            .arg(why, fix);
    };
#ifndef Q_OS_WIN
    // Without them Qt would fall back to the filesystem root or the current folder.
    const QString xdg = qEnvironmentVariable("XDG_DATA_HOME");
    const QString home = qEnvironmentVariable("HOME");
    if (!xdg.isEmpty() && QDir::isRelativePath(xdg))
        return unusable(Texts::tr("XDG_DATA_HOME is the relative path \"%1\"").arg(xdg));
    if (xdg.isEmpty() && home.isEmpty())
        return unusable(Texts::tr("neither HOME nor XDG_DATA_HOME is set"));
    if (xdg.isEmpty() && QDir::isRelativePath(home))
        return unusable(Texts::tr("HOME is the relative path \"%1\"").arg(home));
#endif
    const QString folder = dataFolder();
    // "/", "//", "/./" or "/tmp/.." all put the folder at the top of the file system.
    if (QDir::isRelativePath(folder) || QDir::cleanPath(folder) == QLatin1String("/Tallyvault"))
        return unusable(Texts::tr("the data folder would be \"%1\"").arg(QDir::toNativeSeparators(folder)));
    // A file where the folder or one above it should be: nothing can be kept there, and reading
    // it as an empty collection would show the user nothing they own.
    for (QString at = QDir::cleanPath(folder); !at.isEmpty();) {
        const QFileInfo info(at);
        if (info.exists()) {
            if (!info.isDir())
                return unusable(Texts::tr("\"%1\" is a file, not a folder").arg(QDir::toNativeSeparators(at)));
            break;
        }
        const QString up = info.path();
        if (up == at)
            break;
        at = up;
    }
    return {};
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
