#include "Clock.h"
#include "Dialogs.h"
#include "Folders.h"
#include "HomeTab.h"
#include "LinkOpener.h"
#include "MainWindow.h"
#include "FakeMusicPlayer.h"
#include "TestEnvironment.h"

#include <QAudioOutput>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMediaPlayer>
#include <QPushButton>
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
    void fact2Texts_data();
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
    HomeTab home{nullptr, [this] {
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
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("expected");
    QTest::newRow("clock") << "lblClock" << " Mon.  1/6/2025  3:04:05 PM";
    QTest::newRow("SMS") << "lblNES"
                         << QString::fromUtf8("\u2022 The SMS was released 14098 Days, 17:04:05 ago \r\n"
                                              " Released in the US on 6/1/1986 ");
    QTest::newRow("GEN") << "lblSNES1"
                         << QString::fromUtf8("\u2022 The Genesis was released 12928 Days, 17:04:05 ago \r\n"
                                              " Released in the US on 8/14/1989 ");
    QTest::newRow("SAT") << "lblN641"
                         << QString::fromUtf8("\u2022 The Saturn was released 10832 Days, 17:04:05 ago \r\n"
                                              " Released in the US on 5/11/1995 ");
    QTest::newRow("DC") << "lblNGC1"
                        << QString::fromUtf8("\u2022 The DC was released 9250 Days, 17:04:05 ago \r\n"
                                             " Released in the US on 9/9/1999 ");
    QTest::newRow("GG") << "lblWii1"
                        << QString::fromUtf8("\u2022 The GG was released 12308 Days, 17:04:05 ago \r\n"
                                             " Released in the US on 4/26/1991 ");
    QTest::newRow("PICO") << "lblWiiu1"
                          << QString::fromUtf8("\u2022 The Sega Pico was released 11023 Days, 17:04:05 ago \r\n"
                                               " Released in the US on 11/1/1994 ");
}

void TestHome::clockAndFact1()
{
    QFETCH(QString, label);
    QFETCH(QString, expected);
    auto* timer = m_window->findChild<QTimer*>(QStringLiteral("Timer2"));
    QVERIFY(timer && timer->isActive());
    QCOMPARE(timer->interval(), 100);
    emit timer->timeout({});
    QCOMPARE(m_window->findChild<QLabel*>(label)->text(), expected);
}

void TestHome::fact2Texts_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("expected");
    const QString b = QString::fromUtf8("\u2022");
    QTest::newRow("SMS") << "lblNES2"
                         << b + " Some older models of the SMS have a hidden games (Snail Maze + Others)\r\n"
                                " Turn it on without a cartridge and press up + both buttons. \r\n\r\n\r\n"
                             + b + " There are 114 licensed games in the Sega Master System US library. \r\n"
                                   " Sonic the Hedgehog was the last game sold for the system in the United States.";
    QTest::newRow("GEN") << "lblSNES2"
                         << b + " The top selling Genesis game was Sonic the Hedgehog at 15 million sold! \r\n"
                                "The last Genesis game was Frogger, released 6.1.1998 in North America.\r\n\r\n\r\n"
                             + b + " The 32X was released in the U.S November 21, 1994. \r\n"
                                   " The Sega CD was released in the U.S October 15, 1992.";
    QTest::newRow("SAT") << "lblN642"
                         << b + "  The top selling Saturn game was Virtual Fighter 2 at 2.5 million sold! \r\n"
                                "The last Saturn game was Magic Knight Rayearth, released 11/30/98 in North America."
                                "\r\n\r\n\r\n"
                             + b + " You can not play Call of Duty on the Sega Saturn.\r\n"
                                   "The Sega Saturn does not play PS4 games.";
    QTest::newRow("DC") << "lblNGC2"
                        << b + " The Sega Dreamcast was the first 128-bit console in the market.\r\n"
                               " The Dreamcast was also the first console which allowed real-time online play feature."
                               "\r\n\r\n\r\n"
                            + b + " The first version of this console was released at a price of $199.99.\r\n"
                            + QString::fromUtf8("The logo of the Dreamcast console means \u201Corigin of power\u201D.");
    QTest::newRow("GG") << "lblWii2"
                        << b + " Just over eight million Game Gear units were sold in all \r\n"
                               " and the top-selling game, to very little surprise, was Sonic the Hedgehog.\r\n\r\n\r\n"
                            + b + " Technical Specifications - Processor: Zilog Z80 8-bit, Processor Speed: 3.579545 MHz,"
                                  "\r\nRAM: 24 KB, Audio: Texas Instruments SN76489, Max Sprites: 64, Sprite Size: 8x8\r\n"
                                  "Screen Size: 3.2 In, Res: 160 x 144 pixels, Colors Avail: 4,096, Colors on screen: 32.";
    QTest::newRow("PICO") << "lblWiiu2"
                          << b + " The Sega Pico has only 20 games in the U.S.\r\n"
                                 " The system was discontinued in the U.S in 1998.\r\n\r\n\r\n"
                              + b + " Japan enjoyed nearly 300 games \r\n"
                                    " and it wasn't discontinued there until 2005.";
}

void TestHome::fact2Texts()
{
    QFETCH(QString, label);
    QFETCH(QString, expected);
    QCOMPARE(m_window->findChild<QLabel*>(label)->text(), expected);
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
    HomeTab home;
    press(home, "Command14");
    press(home, "Command14");
    press(home, "Command15");
    QTest::mouseClick(child<QPushButton>(&home, "chkLoop"), Qt::LeftButton);
    QVERIFY(!home.findChild<QMediaPlayer*>());
    pick(home, 3);
    auto* player = child<QMediaPlayer>(&home, "WindowsMediaPlayer1");
    QCOMPARE(player->source(), music("Sonic-green-hill-zone.mp3"));
    QCOMPARE(player->audioOutput()->volume(), 0.7f);
    QVERIFY(player->audioOutput()->isMuted());
    QCOMPARE(player->loops(), int(QMediaPlayer::Infinite));
    QTRY_COMPARE(player->playbackState(), QMediaPlayer::PlayingState);
    press(home, "Command16");
    QVERIFY(player->source().isEmpty());
    QCOMPARE(player->playbackState(), QMediaPlayer::StoppedState);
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
