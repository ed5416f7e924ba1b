// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Clock.h"
#include "ConsoleProfile.h"
#include "ConsoleTab.h"
#include "Dialogs.h"
#include "Folders.h"
#include "HomeTab.h"
#include "UnsavedTyping.h"
#include "LinkOpener.h"
#include "MainWindow.h"
#include "FakeMusicPlayer.h"
#include "TestEnvironment.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace tallyvault;
using tallyvault::test::FakeMusicPlayer;
using tallyvault::test::TestEnvironment;

class TestHome : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void clockAndFact1_data();
    void clockAndFact1();
    void fact2Texts();
    void startState();
    void pickPlaysTrackAndShowsItsPicture_data();
    void pickPlaysTrackAndShowsItsPicture();
    void realPlayerPlaysWithSettingsChosenBeforehand();
    void typingPlaysNothing();
    void stopBringsBackMainPicture();
    void muteThenVolumeUpTwice_data();
    void muteThenVolumeUpTwice();
    void volumeStaysWithinRange_data();
    void volumeStaysWithinRange();
    void loopHoldsAcrossPicksAndStop();
    void missingFilesKeepPictureAndPlayNothing();
    void homeButtonOpensHomePage();

private:
    TestEnvironment m_env;
    MainWindow* m_window = nullptr;
};

namespace {

const QDateTime testNow(QDate(2025, 1, 6), QTime(15, 4, 5));

template <typename T>
T* child(QObject* parent, const char* name)
{
    T* found = parent->findChild<T*>(QLatin1String(name));
    if (!found)
        qFatal("no %s", name);
    return found;
}

// What a user does: pick a title from the drop-down list.
// A home tab whose player is a fake, made on the first pick like the real one.
struct Jukebox {
    int made = 0;
    FakeMusicPlayer* player = nullptr;
    UnsavedTyping unsaved;
    HomeTab home{&unsaved, nullptr, [this] {
                     ++made;
                     return player = new FakeMusicPlayer;
                 }};
};

void pick(HomeTab& home, int index)
{
    auto* combo = child<QComboBox>(&home, "Combo2");
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

void press(HomeTab& home, const char* button)
{
    QTest::mouseClick(child<QPushButton>(&home, button), Qt::LeftButton);
}

bool shows(HomeTab& home, const QString& relativePicture)
{
    const QImage shown = child<QLabel>(&home, "Image4")->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage file = QImage(installPath(relativePicture)).convertToFormat(QImage::Format_RGB32);
    return !file.isNull() && shown == file;
}

QUrl music(const QString& name)
{
    return QUrl::fromLocalFile(installFolder() + QStringLiteral("/8-Bit-Music/") + name);
}

} // namespace

void TestHome::initTestCase()
{
    Dialogs::setNonInteractive(true);
    LinkOpener::setRecording(true);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    Clock::setSource([] { return testNow; });
    m_window = new MainWindow;
    m_window->load();
}

void TestHome::cleanupTestCase()
{
    delete m_window;
    Clock::setSource({});
}

void TestHome::clockAndFact1_data()
{
    QTest::addColumn<QString>("code"); // the console whose Fun Facts page shows; empty: the home tab
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("expected");
    // The age texts themselves are the release-age suite's; one console shows they reach the page.
    QTest::newRow("clock") << "" << "lblClock" << " Mon.  1/6/2025  3:04:05 PM";
    QTest::newRow("SMS") << "SMS" << "lblNES"
                         << QString::fromUtf8("\u2022 The SMS was released 14098 Days, 17:04:05 ago \r\n"
                                              " Released in the US on 6/1/1986 ");
}

void TestHome::clockAndFact1()
{
    QFETCH(QString, code);
    QFETCH(QString, label);
    QFETCH(QString, expected);
    // What ticks is what shows: the home tab's clock, or the Fun Facts page of a console.
    m_window->show();
    if (code.isEmpty()) {
        m_window->tabs()->setCurrentIndex(0);
    } else {
        ConsoleTab* tab = m_window->consoleTab(code);
        m_window->tabs()->setCurrentWidget(tab);
        tab->findChild<QTabWidget*>(QStringLiteral("ListStrip"))->setCurrentWidget(tab->factsPage());
    }
    auto* timer = m_window->findChild<QTimer*>(QStringLiteral("Timer2"));
    QVERIFY(timer && timer->isActive());
    QCOMPARE(timer->interval(), 100);
    emit timer->timeout({});
    QCOMPARE(m_window->findChild<QLabel*>(label)->text(), expected);
}

// Each console's page shows its own second fact, under its own label.
void TestHome::fact2Texts()
{
    for (const ConsoleProfile& p : consoleProfiles())
        QCOMPARE(m_window->findChild<QLabel*>(p.elements.fact2Label)->text(), p.fact2Text);
}

void TestHome::startState()
{
    Jukebox box;
    HomeTab& home = box.home;
    QCOMPARE(child<QComboBox>(&home, "Combo2")->currentText(), QStringLiteral("Sega Jukebox"));
    QStringList titles;
    for (int i = 0; i < child<QComboBox>(&home, "Combo2")->count(); ++i)
        titles << child<QComboBox>(&home, "Combo2")->itemText(i);
    QCOMPARE(titles, QStringList({"Contra Hard Corps", "Castlevania Bloodlines", "MUSHA", "Sonic The Hedgehog",
                                  "Streets of Rage II", "Teenage Mutant Ninja Turtles"}));
    QCOMPARE(child<QPushButton>(&home, "chkLoop")->toolTip(), QStringLiteral("Infinite Loop"));
    QVERIFY(!child<QPushButton>(&home, "chkLoop")->isChecked());
    QCOMPARE(child<QPushButton>(&home, "Command15")->text(), QStringLiteral("Mute"));
    QCOMPARE(child<QLabel>(&home, "lblClock")->text(), QStringLiteral(" Clock"));
    QVERIFY(!child<QLineEdit>(&home, "txtTextEQ")->isHidden());
    QVERIFY(shows(home, "Images/main.jpg"));
    // No media player until a track is picked; its settings start at half volume, sound on,
    // no loop, and are what the player gets.
    QCOMPARE(box.made, 0);
    QVERIFY(home.player()->source().isEmpty());
    pick(home, 0);
    QCOMPARE(box.made, 1);
    QCOMPARE(box.player->volume(), 50);
    QVERIFY(!box.player->isMuted());
    QVERIFY(!box.player->loop());
}

void TestHome::pickPlaysTrackAndShowsItsPicture_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("picture");
    QTest::newRow("Contra") << 0 << "Contra-the-hard-corps.mp3" << "Images/1b.jpg";
    QTest::newRow("Castlevania") << 1 << "CV2.mp3" << "Images/2.jpg";
    QTest::newRow("MUSHA") << 2 << "MUSHA-for-the-love-of....mp3" << "Images/3.jpg";
    QTest::newRow("Sonic") << 3 << "Sonic-green-hill-zone.mp3" << "Images/4.jpg";
    QTest::newRow("Streets of Rage") << 4 << "Streets Of Rage-Final-Boss.mp3" << "Images/5.jpg";
    QTest::newRow("TMNT") << 5 << "TMNT-down-the-elevator.mp3" << "Images/6.jpg";
}

void TestHome::pickPlaysTrackAndShowsItsPicture()
{
    QFETCH(int, index);
    QFETCH(QString, file);
    QFETCH(QString, picture);
    QVERIFY2(QFile::exists(installPath("8-Bit-Music/" + file)), "the music generator made this track");
    Jukebox box;
    pick(box.home, index);
    QCOMPARE(box.player->sources, QList<QUrl>{music(file)});
    QVERIFY(box.player->isPlaying());
    QVERIFY(shows(box.home, picture));
    QVERIFY(child<QLineEdit>(&box.home, "txtTextEQ")->isHidden());
    // A second pick, even of the same track, starts it over on the same player.
    pick(box.home, index);
    QCOMPARE(box.player->sources, QList<QUrl>({music(file), music(file)}));
    QCOMPARE(box.made, 1);
}

void TestHome::realPlayerPlaysWithSettingsChosenBeforehand()
{
    // The one test of the real media player: settings chosen before it exists reach it.
    UnsavedTyping unsaved;
    HomeTab home(&unsaved);
    press(home, "Command14");
    press(home, "Command14");
    press(home, "Command15");
    QTest::mouseClick(child<QPushButton>(&home, "chkLoop"), Qt::LeftButton);
    QVERIFY(!home.findChild<MusicPlayer*>(QStringLiteral("WindowsMediaPlayer1")));
    pick(home, 3);
    auto* player = child<MusicPlayer>(&home, "WindowsMediaPlayer1");
    QCOMPARE(player->source(), music("Sonic-green-hill-zone.mp3"));
    QCOMPARE(player->volume(), 70);
    QVERIFY(player->isMuted());
    QVERIFY(player->loop());
    QTRY_VERIFY(player->isPlaying());
    press(home, "Command16");
    QVERIFY(player->source().isEmpty());
    QVERIFY(!player->isPlaying());
}

void TestHome::typingPlaysNothing()
{
    Jukebox box;
    QLineEdit* edit = child<QComboBox>(&box.home, "Combo2")->lineEdit();
    edit->selectAll();
    QTest::keyClicks(edit, "Streets");
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(box.made, 0);
    QVERIFY(box.home.player()->source().isEmpty());
    QVERIFY(shows(box.home, "Images/main.jpg"));
    QVERIFY(!child<QLineEdit>(&box.home, "txtTextEQ")->isHidden());
}

void TestHome::stopBringsBackMainPicture()
{
    Jukebox box;
    HomeTab& home = box.home;
    // Stop with nothing playing still resets the picture and the strip, and makes no player.
    press(home, "Command16");
    QVERIFY(shows(home, "Images/main.jpg"));
    QCOMPARE(box.made, 0);
    pick(home, 3);
    press(home, "Command16");
    QVERIFY(!box.player->isPlaying());
    QCOMPARE(box.player->sources, QList<QUrl>({music("Sonic-green-hill-zone.mp3"), QUrl()}));
    QVERIFY(shows(home, "Images/main.jpg"));
    QVERIFY(!child<QLineEdit>(&home, "txtTextEQ")->isHidden());
    QCOMPARE(child<QComboBox>(&home, "Combo2")->currentText(), QStringLiteral("Sonic The Hedgehog"));
}

void TestHome::muteThenVolumeUpTwice_data()
{
    QTest::addColumn<bool>("pickFirst");
    QTest::newRow("while a track plays") << true;
    QTest::newRow("before the first track") << false;
}

void TestHome::muteThenVolumeUpTwice()
{
    QFETCH(bool, pickFirst);
    Jukebox box;
    HomeTab& home = box.home;
    if (pickFirst)
        pick(home, 0);
    press(home, "Command15");
    QCOMPARE(child<QPushButton>(&home, "Command15")->text(), QStringLiteral("UnMute"));
    press(home, "Command14");
    press(home, "Command14");
    QVERIFY(home.player()->isMuted());
    QCOMPARE(home.player()->volume(), 70);
    press(home, "Command15");
    QCOMPARE(child<QPushButton>(&home, "Command15")->text(), QStringLiteral("Mute"));
    QVERIFY(!home.player()->isMuted());
    // Mute and volume belong to the player and outlast Stop and a new pick.
    press(home, "Command15");
    press(home, "Command16");
    pick(home, 1);
    QCOMPARE(box.made, 1);
    QVERIFY(box.player->isMuted());
    QCOMPARE(box.player->volume(), 70);
}

void TestHome::volumeStaysWithinRange_data()
{
    QTest::addColumn<QString>("presses");
    QTest::addColumn<int>("volume");
    QTest::newRow("five up reach 100") << "+++++" << 100;
    QTest::newRow("a sixth up stays at 100") << "++++++" << 100;
    QTest::newRow("five down reach 0") << "-----" << 0;
    QTest::newRow("a sixth down stays at 0") << "------" << 0;
    QTest::newRow("down at the floor, then up") << "------+" << 10;
    QTest::newRow("up at the ceiling, then down") << "+++++++-" << 90;
    QTest::newRow("a pick on the way") << "+++p+++-" << 90;
}

void TestHome::volumeStaysWithinRange()
{
    QFETCH(QString, presses);
    QFETCH(int, volume);
    Jukebox box;
    for (const QChar c : presses) {
        if (c == u'p')
            pick(box.home, 2);
        else
            press(box.home, c == u'+' ? "Command14" : "Command13");
    }
    QCOMPARE(box.home.player()->volume(), volume);
    pick(box.home, 4);
    QCOMPARE(box.player->volume(), volume);
}

void TestHome::loopHoldsAcrossPicksAndStop()
{
    Jukebox box;
    HomeTab& home = box.home;
    auto* toggle = child<QPushButton>(&home, "chkLoop");
    QTest::mouseClick(toggle, Qt::LeftButton);
    QVERIFY(toggle->isChecked());
    QCOMPARE(toggle->toolTip(), QStringLiteral("Loop On"));
    pick(home, 0);
    QVERIFY(box.player->loop());
    pick(home, 4);
    QVERIFY(box.player->loop());
    press(home, "Command16");
    pick(home, 2);
    QVERIFY(box.player->loop());
    QVERIFY(home.player()->loop());

    QTest::mouseClick(toggle, Qt::LeftButton);
    QCOMPARE(toggle->toolTip(), QStringLiteral("Loop Off"));
    QVERIFY(!box.player->loop());
    pick(home, 5);
    QVERIFY(!box.player->loop());
}

void TestHome::missingFilesKeepPictureAndPlayNothing()
{
    // An install folder with only the main picture: no music, no track pictures.
    QTemporaryDir install;
    QVERIFY(QDir(install.path()).mkpath("Images"));
    QVERIFY(QFile::copy(installPath("Images/main.jpg"), install.filePath("Images/main.jpg")));
    const QString assets = installFolder();
    setInstallFolderOverride(install.path());
    {
        Jukebox box;
        HomeTab& home = box.home;
        QVERIFY(shows(home, "Images/main.jpg"));
        pick(home, 1);
        QVERIFY(shows(home, "Images/main.jpg"));
        // The player is handed the missing file and stays silent: no message.
        QCOMPARE(box.player->source(), QUrl::fromLocalFile(install.path() + "/8-Bit-Music/CV2.mp3"));
        QVERIFY(Dialogs::asked().isEmpty());
        press(home, "Command16");
        QVERIFY(shows(home, "Images/main.jpg"));
    }
    setInstallFolderOverride(assets);
}

void TestHome::homeButtonOpensHomePage()
{
    auto* button = m_window->findChild<QPushButton*>(QStringLiteral("cmdHandheld"));
    QCOMPARE(button->text(), QStringLiteral("Tallyvault Home"));
    LinkOpener::opened().clear();
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(LinkOpener::opened().size(), 1);
    QCOMPARE(LinkOpener::opened().constFirst().fileName(), QStringLiteral("home.html"));
    // Every home-page label opens the very same page as the button.
    const QList<QLabel*> labels = m_window->findChildren<QLabel*>(QStringLiteral("lblHomePage"));
    QCOMPARE(labels.size(), 6);
    for (QLabel* label : labels) {
        // Labels on hidden tabs still take the click the user would give on their tab.
        QTest::mouseClick(label, Qt::LeftButton);
        QCOMPARE(LinkOpener::opened().constLast(), LinkOpener::opened().constFirst());
    }
    QCOMPARE(LinkOpener::opened().size(), 7);
}

QTEST_MAIN(TestHome)
#include "tst_home.moc"
