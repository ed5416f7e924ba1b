// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The settings file: where it is, what scripts may write into it, and how odd values read.
#include "AppSettings.h"
#include "TestEnvironment.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QSettings>
#include <QTest>

using namespace tallyvault;
using tallyvault::test::TestEnvironment;

namespace {
QString settingsFile()
{
    return qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/Tallyvault/Tallyvault.conf");
}

// Qt keeps a settings file it has read until its size or time moves; rows written within
// one clock tick with the same length would read as the row before, so each gets its own time.
void writeFile(const QByteArray& text)
{
    static int written = 0;
    TestEnvironment::writeBytes(settingsFile(), text);
    QFile file(settingsFile());
    if (!file.open(QIODevice::ReadWrite)
        || !file.setFileTime(QDateTime::currentDateTime().addSecs(-3600 + ++written), QFileDevice::FileModificationTime))
        qFatal("cannot date %s", qPrintable(settingsFile()));
}
} // namespace

class TestAppSettings : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void defaultsWithoutAFile();
    void switchesAsScriptsWriteThem_data();
    void switchesAsScriptsWriteThem();
    void volumeStaysInRange_data();
    void volumeStaysInRange();
    void writtenBesideTheBoxArtSetting();
    void mutedSilencesTheSounds();
    void writesOnlyWhatChanged();
    void oversizedFileLeftAlone();

private:
    TestEnvironment m_env;
};

void TestAppSettings::init()
{
    QFile::remove(settingsFile());
}

void TestAppSettings::defaultsWithoutAFile()
{
    QVERIFY(!QFile::exists(settingsFile()));
    QCOMPARE(AppSettings::volume(50), 50);
    QVERIFY(!AppSettings::muted());
    QVERIFY(!AppSettings::loop());
    QVERIFY(AppSettings::soundsEnabled());
    QVERIFY(AppSettings::splashEnabled());
    QVERIFY(AppSettings::windowGeometry().isEmpty());
    QVERIFY(!QFile::exists(settingsFile())); // reading writes nothing
}

void TestAppSettings::switchesAsScriptsWriteThem_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<bool>("expected");
    QTest::newRow("false") << QByteArray("false") << false;
    QTest::newRow("FALSE") << QByteArray("FALSE") << false;
    QTest::newRow("0") << QByteArray("0") << false;
    QTest::newRow("off") << QByteArray("off") << false;
    QTest::newRow("no") << QByteArray("no") << false;
    QTest::newRow("true") << QByteArray("true") << true;
    QTest::newRow("yes, with blanks") << QByteArray(" yes ") << true;
    QTest::newRow("rubbish: the default") << QByteArray("perhaps") << true;
    QTest::newRow("empty: the default") << QByteArray("") << true;
}

void TestAppSettings::switchesAsScriptsWriteThem()
{
    QFETCH(QByteArray, value);
    QFETCH(bool, expected);
    writeFile("[sounds]\nenabled=" + value + "\n[splash]\nenabled=" + value + "\n");
    QCOMPARE(AppSettings::soundsEnabled(), expected);
    QCOMPARE(AppSettings::splashEnabled(), expected);
}

void TestAppSettings::volumeStaysInRange_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<int>("expected");
    QTest::newRow("inside") << QByteArray("70") << 70;
    QTest::newRow("below") << QByteArray("-20") << 0;
    QTest::newRow("above") << QByteArray("250") << 100;
    QTest::newRow("no number") << QByteArray("loud") << 50;
}

void TestAppSettings::volumeStaysInRange()
{
    QFETCH(QByteArray, value);
    QFETCH(int, expected);
    writeFile("[jukebox]\nvolume=" + value + "\n");
    QCOMPARE(AppSettings::volume(50), expected);
}

void TestAppSettings::writtenBesideTheBoxArtSetting()
{
    writeFile("[boxArt]\nretroArchThumbnails=/somewhere/thumbnails\n");
    AppSettings::setSplashEnabled(false);
    AppSettings::setSoundsEnabled(true);
    AppSettings::setVolume(130);
    AppSettings::setLoop(true);
    const QByteArray text = TestEnvironment::readBytes(settingsFile());
    QVERIFY2(text.contains("retroArchThumbnails=/somewhere/thumbnails"), text.constData());
    QVERIFY2(text.contains("[splash]\nenabled=false"), text.constData());
    QVERIFY2(text.contains("[sounds]\nenabled=true"), text.constData());
    QVERIFY2(text.contains("volume=100"), text.constData());
    QVERIFY(AppSettings::loop());
}

void TestAppSettings::mutedSilencesTheSounds()
{
    QVERIFY(AppSettings::soundsAudible());
    AppSettings::setMuted(true);
    QVERIFY(!AppSettings::soundsAudible());
    AppSettings::setMuted(false);
    AppSettings::setSoundsEnabled(false);
    QVERIFY(!AppSettings::soundsAudible());
}

// Pressing a button that sets what the file holds already leaves the file as it is.
void TestAppSettings::writesOnlyWhatChanged()
{
    writeFile("[jukebox]\nloop=true\nmuted=false\nvolume=70\n");
    const QDateTime written = QFileInfo(settingsFile()).lastModified();
    AppSettings::setVolume(70);
    AppSettings::setMuted(false);
    AppSettings::setLoop(true);
    QCOMPARE(QFileInfo(settingsFile()).lastModified(), written);
    QCOMPARE(TestEnvironment::readBytes(settingsFile()), QByteArray("[jukebox]\nloop=true\nmuted=false\nvolume=70\n"));
    AppSettings::setVolume(71);
    QVERIFY(TestEnvironment::readBytes(settingsFile()).contains("volume=71"));
    QCOMPARE(AppSettings::volume(50), 71);
}

// A settings file of a million junk keys is not read or written: the defaults hold, a change
// lasts in memory, and the reason names the file. Once the file is fit again it is read.
void TestAppSettings::oversizedFileLeftAlone()
{
    QByteArray junk = "[jukebox]\nvolume=70\nmuted=true\n[junk]\n";
    for (int i = 0; junk.size() <= AppSettings::maxFileSize; ++i)
        junk += "key" + QByteArray::number(i) + "=some value that nobody needs\n";
    writeFile(junk);
    QCOMPARE(AppSettings::volume(50), 50);
    QVERIFY(!AppSettings::muted());
    const QString problem = AppSettings::problem();
    QVERIFY2(problem.startsWith("The settings file \"" + QDir::toNativeSeparators(settingsFile())
                                + "\" is larger than 1 MB"),
             qPrintable(problem));
    AppSettings::setVolume(20);
    AppSettings::setValue("import/columns/x", QStringList{"1", "2"});
    QCOMPARE(AppSettings::volume(50), 20);
    QCOMPARE(AppSettings::value("import/columns/x").toStringList(), (QStringList{"1", "2"}));
    QCOMPARE(TestEnvironment::readBytes(settingsFile()), junk);

    writeFile("[jukebox]\nvolume=70\n");
    QCOMPARE(AppSettings::volume(50), 70);
    QCOMPARE(AppSettings::problem(), QString());
}

QTEST_GUILESS_MAIN(TestAppSettings)
#include "tst_appsettings.moc"
