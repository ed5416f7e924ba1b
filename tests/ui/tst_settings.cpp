// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the program keeps between runs (volume, mute, loop, the window's place) and the two
// switches of the settings dialog: the start-up and save sounds, and the start-up screen.
#include "AppSettings.h"
#include "ConsoleTab.h"
#include "Dialogs.h"
#include "HomeTab.h"
#include "MainWindow.h"
#include "MusicPlayer.h"
#include "SaveFeedback.h"
#include "SettingsDialog.h"
#include "Sounds.h"
#include "SplashWindow.h"
#include "TestEnvironment.h"
#include "UiHelpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

using namespace tallyvault;
using namespace tallyvault::test;

namespace {
QString settingsFile()
{
    return qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/Tallyvault/Tallyvault.conf");
}

void press(QWidget* root, const char* name)
{
    QTest::mouseClick(child<QPushButton>(root, QLatin1String(name)), Qt::LeftButton);
}

// An add on the Master System tab and the whole save feedback after it: the click at its end
// is the save sound.
void addAndFinishFeedback(MainWindow& w)
{
    ConsoleTab* tab = w.consoleTab(QStringLiteral("SMS"));
    child<QComboBox>(tab, tab->profile().elements.picker)->setEditText(QStringLiteral("Zillion"));
    press(tab, qPrintable(tab->profile().elements.addButton));
    for (int tick = 0; tick < 13; ++tick)
        w.saveFeedback()->tick();
}
} // namespace

class TestSettings : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void keptForTheNextWindow_data();
    void keptForTheNextWindow();
    void soundsFollowTheSwitchAndMute_data();
    void soundsFollowTheSwitchAndMute();
    void splashSwitchedOff();
    void dialogFromTheHomeTab_data();
    void dialogFromTheHomeTab();
    void oversizedFileSaidAtStart();

private:
    TestEnvironment m_env;
};

void TestSettings::initTestCase()
{
    Dialogs::setNonInteractive(true);
    Sounds::setMuted(true); // no sound device here: what would sound is recorded all the same
}

void TestSettings::init()
{
    Dialogs::reset();
    Sounds::played().clear();
    QFile::remove(settingsFile());
    QFile::remove(m_env.path(QStringLiteral("SMS.txt")));
}

void TestSettings::keptForTheNextWindow_data()
{
    QTest::addColumn<QString>("what");
    QTest::newRow("volume") << "volume";
    QTest::newRow("mute") << "mute";
    QTest::newRow("loop") << "loop";
    QTest::newRow("window's place") << "geometry";
}

void TestSettings::keptForTheNextWindow()
{
    QFETCH(QString, what);
    QRect placed;
    {
        MainWindow first;
        first.load();
        first.show();
        QVERIFY(QTest::qWaitForWindowExposed(&first));
        auto* home = first.findChild<HomeTab*>();
        if (what == "volume") {
            press(home, "Command14"); // + twice, - once
            press(home, "Command14");
            press(home, "Command14");
            press(home, "Command13");
        } else if (what == "mute") {
            press(home, "Command15");
        } else if (what == "loop") {
            press(home, "chkLoop");
        } else {
            first.move(first.pos() + QPoint(37, 21));
            QCoreApplication::processEvents();
            placed = first.geometry();
        }
        first.close();
    }
    MainWindow second;
    second.load();
    auto* home = second.findChild<HomeTab*>();
    MusicPlayer* player = home->player();
    QCOMPARE(player->volume(), what == "volume" ? MusicPlayer::startVolume + 20 : MusicPlayer::startVolume);
    QCOMPARE(player->isMuted(), what == "mute");
    QCOMPARE(child<QPushButton>(home, "Command15")->text(), what == "mute" ? "UnMute" : "Mute");
    QCOMPARE(player->loop(), what == "loop");
    QCOMPARE(child<QPushButton>(home, "chkLoop")->isChecked(), what == "loop");
    if (what == "geometry") {
        second.show();
        QVERIFY(QTest::qWaitForWindowExposed(&second));
        QCOMPARE(second.geometry(), placed);
    }
    // A reload after a restore keeps them too.
    second.reload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    home = second.findChild<HomeTab*>();
    QCOMPARE(home->player()->isMuted(), what == "mute");
    QCOMPARE(home->player()->loop(), what == "loop");
}

void TestSettings::soundsFollowTheSwitchAndMute_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("pressMute");
    QTest::addColumn<bool>("click");
    QTest::newRow("as today") << QByteArray() << false << true;
    QTest::newRow("sounds/enabled=false") << QByteArray("[sounds]\nenabled=false\n") << false << false;
    QTest::newRow("Mute pressed") << QByteArray() << true << false;
    QTest::newRow("muted in the file") << QByteArray("[jukebox]\nmuted=true\n") << false << false;
}

void TestSettings::soundsFollowTheSwitchAndMute()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, pressMute);
    QFETCH(bool, click);
    if (!file.isEmpty())
        TestEnvironment::writeBytes(settingsFile(), file);
    MainWindow w;
    w.load();
    if (pressMute)
        press(w.findChild<HomeTab*>(), "Command15");
    addAndFinishFeedback(w);
    QCOMPARE(Sounds::played().contains(QStringLiteral("button.wav")), click);
    // The start-up sound follows the same rule.
    Sounds::played().clear();
    SplashWindow splash(&w);
    splash.start();
    QCOMPARE(Sounds::played().contains(QStringLiteral("Sega.wav")), click);
    splash.close();
}

void TestSettings::splashSwitchedOff()
{
    TestEnvironment::writeBytes(settingsFile(), "[splash]\nenabled=false\n");
    MainWindow w;
    SplashWindow splash(&w);
    splash.start();
    QVERIFY(!splash.isVisible());
    QTRY_VERIFY(w.isVisible());
    QCOMPARE(w.loadCount(), 1);
    QCOMPARE(w.tabs()->currentIndex(), 0);
    QVERIFY(!splash.isVisible());
    QVERIFY(!splash.timer()->isActive());
    QVERIFY(!Sounds::played().contains(QStringLiteral("Sega.wav")));
}

void TestSettings::dialogFromTheHomeTab_data()
{
    QTest::addColumn<bool>("ok");
    QTest::newRow("OK keeps the choice") << true;
    QTest::newRow("Cancel keeps nothing") << false;
}

void TestSettings::dialogFromTheHomeTab()
{
    QFETCH(bool, ok);
    MainWindow w;
    w.load();
    w.show();
    auto* home = w.findChild<HomeTab*>();
    auto* button = child<QPushButton>(home, "SettingsButton");
    QVERIFY(button->isVisible());
    QTest::mouseClick(button, Qt::LeftButton);
    auto* dialog = w.findChild<SettingsDialog*>();
    QVERIFY(dialog);
    QTRY_VERIFY(dialog->isVisible());
    QCOMPARE(dialog->playSounds()->text(), QStringLiteral("Play sounds"));
    QCOMPARE(dialog->showSplash()->text(), QStringLiteral("Show the splash"));
    QVERIFY(dialog->playSounds()->isChecked());
    QVERIFY(dialog->showSplash()->isChecked());
    // On the box itself: a check box as wide as the dialog takes clicks on its box and words only.
    for (QCheckBox* box : {dialog->playSounds(), dialog->showSplash()})
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
    QVERIFY(!dialog->playSounds()->isChecked() && !dialog->showSplash()->isChecked());
    press(dialog, ok ? "SettingsOk" : "SettingsCancel");
    QCOMPARE(AppSettings::soundsEnabled(), !ok);
    QCOMPARE(AppSettings::splashEnabled(), !ok);
    if (ok) {
        const QByteArray text = TestEnvironment::readBytes(settingsFile());
        QVERIFY2(text.contains("[sounds]\nenabled=false") && text.contains("[splash]\nenabled=false"), text.constData());
    }
    // At once, not only at the next start.
    addAndFinishFeedback(w);
    QCOMPARE(Sounds::played().contains(QStringLiteral("button.wav")), !ok);
}

// A settings file too large to be ours: the window starts on its defaults, says so once, and the
// jukebox's buttons leave the file as it is.
void TestSettings::oversizedFileSaidAtStart()
{
    QByteArray junk = "[jukebox]\nvolume=5\n[junk]\n";
    for (int i = 0; junk.size() <= AppSettings::maxFileSize; ++i)
        junk += "key" + QByteArray::number(i) + "=x\n";
    TestEnvironment::writeBytes(settingsFile(), junk);
    MainWindow w;
    w.load();
    QCOMPARE(Dialogs::asked().size(), 1);
    QCOMPARE(Dialogs::asked().constFirst().icon, Dialogs::Icon::Warning);
    QVERIFY2(Dialogs::asked().constFirst().text.contains("Tallyvault starts with its default settings"),
             qPrintable(Dialogs::asked().constFirst().text));
    auto* home = w.findChild<HomeTab*>();
    QCOMPARE(home->player()->volume(), MusicPlayer::startVolume);
    press(home, "Command14");
    press(home, "Command15");
    QCOMPARE(home->player()->volume(), MusicPlayer::startVolume + 10);
    QCOMPARE(TestEnvironment::readBytes(settingsFile()), junk);
    w.reload();
    QCOMPARE(Dialogs::asked().size(), 1);
}

QTEST_MAIN(TestSettings)
#include "tst_settings.moc"
