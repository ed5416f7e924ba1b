// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TestEnvironment.h"

#include "Folders.h"
#include "TextEncoding.h"
#include "UserFile.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace tallyvault::test {

TestEnvironment::TestEnvironment()
{
    // Without its own folder a test would read and write the developer's real lists.
    if (!m_home.isValid())
        qFatal("no temporary data folder for the test: %s", qPrintable(m_home.errorString()));
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_home.path()));
    if (!tallyvault::dataFolder().startsWith(m_home.path() + QLatin1Char('/')))
        qFatal("the data folder %s is not inside the test's temporary folder", qPrintable(tallyvault::dataFolder()));
    setInstallFolderOverride(QStringLiteral(TALLYVAULT_ASSET_DIR));
    // Box art is also looked for in RetroArch's folders below HOME and in the settings file:
    // the developer's own must not change what a test sees.
    qputenv("HOME", m_userHome.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (m_userHome.path() + QStringLiteral("/.config")).toLocal8Bit());
    // Tests write the files they read a moment before: they are waited for as briefly as a
    // file still being written can be told apart. The tests of the wait itself set their own.
    setSettleTimeForTests(testSettleMs);
    // The title cards the program draws are kept in the cache folder: the test's own.
    qputenv("XDG_CACHE_HOME", (m_userHome.path() + QStringLiteral("/.cache")).toLocal8Bit());
}

QString TestEnvironment::dataFolder() const
{
    return tallyvault::dataFolder();
}

QByteArray TestEnvironment::readBytes(const QString& path)
{
    // A FIFO would block the test and /dev/zero never end: special files are only named.
    const QFileInfo info(path);
    if (info.exists() && !info.isFile())
        return QByteArray("<not a regular file>");
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray("<missing>");
    return f.readAll();
}

void TestEnvironment::writeBytes(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("cannot write test file %s", qPrintable(path));
}

QString TestEnvironment::fixture(const QString& name)
{
    return QStringLiteral(TALLYVAULT_TEST_DATA) + QLatin1Char('/') + name;
}

QByteArray cp1252(const QString& text)
{
    const EncodeResult r = encodeCp1252(text);
    if (!r.ok)
        qFatal("test text not storable: %s", qPrintable(r.errorText()));
    return r.bytes;
}

} // namespace tallyvault::test
