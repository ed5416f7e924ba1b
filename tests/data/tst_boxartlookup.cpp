// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BoxArtLookup.h"
#include "Folders.h"
#include "GameCatalogue.h"
#include "TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <filesystem>
#include <memory>

using namespace tallyvault;

// The lookup runs against folders of its own: an install folder, a home with RetroArch's
// places, and a folder named in the setting. The files are real thumbnail-set names holding a
// made-up 1×1 picture; only their names and places matter here.
class TestBoxArtLookup : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void lookupOrder_data();
    void lookupOrder();
    void nameVariants_data();
    void nameVariants();
    void folderIndexFollowsChanges();
    void realPictureCount();
    void gameOfTheRow_data();
    void gameOfTheRow();
    void wherever_data();
    void wherever();
    void placesNameWhatIsLookedFor();

private:
    QString place(const QString& key) const;
    void put(const QString& folder, const QString& name, const QByteArray& bytes);

    test::TestEnvironment m_env;
    std::unique_ptr<QTemporaryDir> m_dir;
};

namespace {

const QByteArray onePixel("\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x01\x00\x00"
                          "\x00\x01\x08\x02\x00\x00\x00\x90\x77\x53\xde\x00\x00\x00\x0c\x49\x44\x41\x54\x78\x9c"
                          "\x63\x10\x9a\x65\x03\x00\x01\xaa\x00\xe9\x79\x38\xd3\x4e\x00\x00\x00\x00\x49\x45\x4e"
                          "\x44\xae\x42\x60\x82",
                          69);
const QByteArray textStub("../../art/Zoop (USA).png"); // what a checkout without links leaves
const QString smsSystem = QStringLiteral("Sega - Master System - Mark III");

// Master System rows of the catalogue this test relies on.
constexpr int aerialAssault = 2; // mapped to "Aerial Assault (USA, Brazil) (En).png"
constexpr int zillion = 113;     // mapped to the placeholder

// The row of a console's catalogue whose text starts with `text` (after the bullet).
int rowOf(const QString& code, const QString& text)
{
    const QStringList texts = GameCatalogue::forConsole(code).texts();
    for (int row = 1; row < texts.size(); ++row)
        if (texts.at(row).mid(2).startsWith(text + QStringLiteral(" |")))
            return row;
    return -1;
}

// The path of the first candidate that starts like a PNG: what the box would show.
QString shownPath(const QString& code, int row)
{
    for (const BoxArtCandidate& c : BoxArtLookup::candidates(code, row))
        if (BoxArtLookup::hasPictureSignature(c.path))
            return c.path;
    return QString();
}

} // namespace

void TestBoxArtLookup::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    setInstallFolderOverride(m_dir->filePath("install"));
    qputenv("HOME", m_dir->filePath("home").toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", m_dir->filePath("home/.config").toLocal8Bit());
    qputenv("XDG_CACHE_HOME", m_dir->filePath("home/.cache").toLocal8Bit()); // no card of another case
    BoxArtLookup::setNamedThumbnailRoot(m_dir->filePath("named"));
    QDir().mkpath(m_dir->filePath("named"));
}

void TestBoxArtLookup::cleanup()
{
    BoxArtLookup::setNamedThumbnailRoot(QString());
    m_dir.reset();
}

// The folders a test puts pictures in, by name.
QString TestBoxArtLookup::place(const QString& key) const
{
    const QString thumbs = QStringLiteral("/") + smsSystem + QStringLiteral("/Named_Boxarts");
    if (key == "user")
        return m_dir->filePath("install/Box-Art/sms");
    if (key == "generated")
        return BoxArtLookup::cardFolder() + QStringLiteral("/sms");
    if (key == "setting")
        return m_dir->filePath("named") + thumbs;
    if (key == "config")
        return m_dir->filePath("home/.config/retroarch/thumbnails") + thumbs;
    if (key == "flatpak")
        return m_dir->filePath("home/.var/app/org.libretro.RetroArch/config/retroarch/thumbnails") + thumbs;
    qFatal("no place %s", qPrintable(key));
    return {};
}

void TestBoxArtLookup::put(const QString& folder, const QString& name, const QByteArray& bytes)
{
    test::TestEnvironment::writeBytes(place(folder) + QLatin1Char('/') + name, bytes);
}

void TestBoxArtLookup::lookupOrder_data()
{
    // Each row lists files as "place:name"; the expected one is what the box shows.
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("expected");
    const QString mapped = QStringLiteral("Aerial Assault (USA, Brazil) (En).png");
    const QString other = QStringLiteral("Aerial Assault (USA).png");
    const QStringList everything { "user:" + mapped, "user:" + other, "setting:" + mapped, "setting:" + other,
        "config:" + mapped, "generated:" + mapped, "user:no.png", "generated:no.png" };
    QTest::newRow("the user's mapped file first") << aerialAssault << everything << "user:" + mapped;
    QTest::newRow("then the same title in the user's folder")
        << aerialAssault << everything.mid(1) << "user:" + other;
    QTest::newRow("then the mapped name in the thumbnail folder named in the setting")
        << aerialAssault << everything.mid(2) << "setting:" + mapped;
    QTest::newRow("then the same title there") << aerialAssault << everything.mid(3) << "setting:" + other;
    QTest::newRow("then RetroArch's own folder") << aerialAssault << everything.mid(4) << "config:" + mapped;
    QTest::newRow("the Flatpak folder") << aerialAssault << QStringList { "flatpak:" + other, "generated:" + mapped }
                                        << "flatpak:" + other;
    QTest::newRow("then the generated card") << aerialAssault << everything.mid(5) << "generated:" + mapped;
    QTest::newRow("then the user's placeholder") << aerialAssault << everything.mid(6) << "user:no.png";
    QTest::newRow("then the generated placeholder") << aerialAssault << everything.mid(7) << "generated:no.png";
    QTest::newRow("a text stub is passed over")
        << aerialAssault << QStringList { "user:" + mapped + "=stub", "config:" + other, "generated:" + mapped }
        << "config:" + other;
    QTest::newRow("a JPEG saved under a .png name is a picture")
        << aerialAssault << QStringList { "user:" + mapped + "=jpeg", "generated:" + mapped } << "user:" + mapped;
    QTest::newRow("the card never shadows the user's picture")
        << aerialAssault << QStringList { "generated:" + mapped, "user:" + other } << "user:" + other;

    const QString zillionBox = QStringLiteral("Zillion (USA, Europe) (Rev 1).png");
    QTest::newRow("a placeholder row by its title, user's folder")
        << zillion << QStringList { "user:" + zillionBox, "generated:no.png" } << "user:" + zillionBox;
    QTest::newRow("a placeholder row by its title, thumbnails")
        << zillion << QStringList { "config:" + zillionBox, "generated:no.png" } << "config:" + zillionBox;
    QTest::newRow("a placeholder row without a picture")
        << zillion << QStringList { "user:Zillion II - The Tri Formation (World).png", "generated:no.png" }
        << "generated:no.png";
    QTest::newRow("the custom row is no game")
        << 0 << QStringList { "user:Custom (USA).png", "generated:no.png" } << "generated:no.png";
}

void TestBoxArtLookup::lookupOrder()
{
    QFETCH(int, row);
    QFETCH(QStringList, files);
    QFETCH(QString, expected);
    for (const QString& file : files) {
        const qsizetype colon = file.indexOf(':');
        QString name = file.mid(colon + 1);
        const bool stub = name.endsWith("=stub");
        const bool jpeg = name.endsWith("=jpeg");
        if (stub || jpeg)
            name.chop(5);
        // The lookup reads only the first bytes: a JPEG's start stands for the whole file.
        put(file.left(colon), name, stub ? textStub : jpeg ? QByteArray("\xff\xd8\xff\xe0\0\x10JFIF\0", 11) : onePixel);
    }
    const qsizetype colon = expected.indexOf(':');
    QCOMPARE(shownPath("SMS", row), place(expected.left(colon)) + '/' + expected.mid(colon + 1));
}

void TestBoxArtLookup::nameVariants_data()
{
    // Names from the public Master System thumbnail set; the title is what the row looks for.
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("wantedTags"); // the mapped name's
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("expected"); // empty: none of them
    QTest::newRow("more shared tags first")
        << "Alex Kidd in Miracle World" << QStringList { "USA, Europe", "v1.1" }
        << QStringList { "Alex Kidd in Miracle World (USA, Europe, Brazil) (En) (Rev 1).png",
               "Alex Kidd in Miracle World (USA, Europe).png" }
        << "Alex Kidd in Miracle World (USA, Europe).png";
    QTest::newRow("a release over a beta")
        << "Columns" << QStringList()
        << QStringList { "Columns (USA, Europe, Brazil) (En) (Beta).png",
               "Columns _ Shapes and Columns (USA, Europe, Brazil) (En).png" }
        << "Columns _ Shapes and Columns (USA, Europe, Brazil) (En).png";
    QTest::newRow("a release over a demo")
        << "Castle of Illusion Starring Mickey Mouse" << QStringList()
        << QStringList { "Castle of Illusion Starring Mickey Mouse (USA, Europe, Brazil) (En) (Demo).png",
               "Castle of Illusion Starring Mickey Mouse (USA, Europe, Brazil) (En) (Rev 1).png" }
        << "Castle of Illusion Starring Mickey Mouse (USA, Europe, Brazil) (En) (Rev 1).png";
    QTest::newRow("the USA over other regions")
        << "Shinobi" << QStringList()
        << QStringList { "Shinobi (Japan, Brazil) (Ja).png", "Shinobi (USA, Europe, Brazil) (En) (Rev 1).png" }
        << "Shinobi (USA, Europe, Brazil) (En) (Rev 1).png";
    QTest::newRow("World over Japan")
        << "Fantasy Zone" << QStringList()
        << QStringList { "Fantasy Zone (Japan).png", "Fantasy Zone (World) (Rev 1).png",
               "Fantasy Zone - The Maze (USA, Europe, Brazil) (En).png" }
        << "Fantasy Zone (World) (Rev 1).png";
    QTest::newRow("a licensed cart over an unlicensed one")
        << "Action Fighter" << QStringList()
        << QStringList { "Action Fighter (Taiwan) (Unl).png", "Action Fighter (Japan, Europe) (En).png" }
        << "Action Fighter (Japan, Europe) (En).png";
    QTest::newRow("a whole title over one of several")
        << "Blade Eagle" << QStringList()
        << QStringList { "Blade Eagle _ Blade Eagle 3-D (World).png", "Blade Eagle (World).png" }
        << "Blade Eagle (World).png";
    QTest::newRow("the US release though it lists two titles")
        << "Enduro Racer" << QStringList { "USA, Europe, Brazil", "En" }
        << QStringList { "Enduro Racer (Japan).png", "Enduro Racer _ Super Cross (USA, Europe, Brazil) (En).png" }
        << "Enduro Racer _ Super Cross (USA, Europe, Brazil) (En).png";
    QTest::newRow("one title of several: A _ B")
        << "Blade Eagle 3-D" << QStringList()
        << QStringList { "Blade Eagle (World).png", "Blade Eagle _ Blade Eagle 3-D (World).png" }
        << "Blade Eagle _ Blade Eagle 3-D (World).png";
    QTest::newRow("one title of several: A _ B _ C")
        << "F-16 Fighter" << QStringList()
        << QStringList { "F-16 Fighting Falcon (USA).png",
               "F-16 Fighting Falcon _ F-16 Fighter _ F16 Falcon Fighter (USA, Europe, Brazil) (En).png" }
        << "F-16 Fighting Falcon _ F-16 Fighter _ F16 Falcon Fighter (USA, Europe, Brazil) (En).png";
    QTest::newRow("'_' for a character a file name cannot hold")
        << "Hang On & Safari Hunt" << QStringList() << QStringList { "Hang On _ Safari Hunt (USA).png" }
        << "Hang On _ Safari Hunt (USA).png";
    QTest::newRow("punctuation and a question mark")
        << "Where in the World Is Carmen Sandiego?" << QStringList()
        << QStringList { "Where in the World is Carmen Sandiego (USA).png" }
        << "Where in the World is Carmen Sandiego (USA).png";
    QTest::newRow("a dash added") << "Montezuma's Revenge Featuring Panama Joe" << QStringList()
                                  << QStringList { "Montezuma's Revenge - Featuring Panama Joe (USA) (Beta).png",
                                         "Montezuma's Revenge - Featuring Panama Joe (USA).png" }
                                  << "Montezuma's Revenge - Featuring Panama Joe (USA).png";
    QTest::newRow("spaces and case") << "Out Run" << QStringList() << QStringList { "OutRun (World).png" }
                                     << "OutRun (World).png";
    QTest::newRow("'The' moved") << "The Ninja" << QStringList()
                                 << QStringList { "Ninja, The (USA, Europe, Brazil) (En).png" }
                                 << "Ninja, The (USA, Europe, Brazil) (En).png";
    QTest::newRow("'The' moved before a subtitle")
        << "The Cyber Shinobi - Part 2" << QStringList() << QStringList { "Cyber Shinobi, The - Part 2 (Europe).png" }
        << "Cyber Shinobi, The - Part 2 (Europe).png";
    QTest::newRow("TOSEC names, a verified dump over a hack")
        << "Zillion" << QStringList()
        << QStringList { "Zillion (1987)(Sega)(US)[h Hacker].png", "Zillion (1987)(Sega)(JP)[!].png" }
        << "Zillion (1987)(Sega)(JP)[!].png";
    QTest::newRow("TOSEC region") << "Zillion" << QStringList()
                                  << QStringList { "Zillion (1987)(Sega)(JP).png", "Zillion (1987)(Sega)(US).png" }
                                  << "Zillion (1987)(Sega)(US).png";
    QTest::newRow("a translation or hack last")
        << "Phantasy Star" << QStringList()
        << QStringList { "Phantasy Star (Japan) [T-En by SMS Power!].png", "Phantasy Star (Korea) (Unl).png" }
        << "Phantasy Star (Korea) (Unl).png";
    QTest::newRow("a longer title is another game")
        << "Zillion" << QStringList()
        << QStringList { "Zillion II - The Tri Formation (World).png", "Zillion Slight Improvement [Hack by Johnny].png" }
        << QString();
    QTest::newRow("an accent") << "Pokemon Puzzle" << QStringList() << QStringList { QString::fromUtf8("Pok\u00e9mon Puzzle (USA).png") }
                               << QString::fromUtf8("Pok\u00e9mon Puzzle (USA).png");
}

void TestBoxArtLookup::nameVariants()
{
    QFETCH(QString, title);
    QFETCH(QStringList, wantedTags);
    QFETCH(QStringList, files);
    QFETCH(QString, expected);
    for (const QString& file : files)
        put("user", file, onePixel);
    const QStringList found = BoxArtLookup::sameTitle(place("user"), { title }, wantedTags, QString());
    QCOMPARE(found.value(0), expected.isEmpty() ? QString() : place("user") + '/' + expected);
}

void TestBoxArtLookup::folderIndexFollowsChanges()
{
    const QString folder = place("user");
    put("user", "Zillion (USA, Europe) (Rev 1).png", onePixel);
    namespace fs = std::filesystem;
    const fs::path path(folder.toStdU16String());
    const auto earlier = fs::last_write_time(path) - std::chrono::hours(1);
    fs::last_write_time(path, earlier);
    QCOMPARE(shownPath("SMS", zillion), folder + "/Zillion (USA, Europe) (Rev 1).png");

    // A later revision added while the folder's time stays put is not seen: the listing is kept.
    put("user", "Zillion (USA) (Rev 2).png", onePixel);
    fs::last_write_time(path, earlier);
    QCOMPARE(shownPath("SMS", zillion), folder + "/Zillion (USA, Europe) (Rev 1).png");

    // Once the folder has changed, the next pick lists it again.
    fs::last_write_time(path, earlier + std::chrono::minutes(1));
    QCOMPARE(shownPath("SMS", zillion), folder + "/Zillion (USA) (Rev 2).png");
    QVERIFY(QFile::remove(folder + "/Zillion (USA) (Rev 2).png"));
    QVERIFY(QFile::remove(folder + "/Zillion (USA, Europe) (Rev 1).png"));
    fs::last_write_time(path, earlier + std::chrono::minutes(2));
    QCOMPARE(BoxArtLookup::sameTitle(folder, { "Zillion" }, {}, QString()), QStringList());
}

void TestBoxArtLookup::realPictureCount()
{
    const BoxArtMap& map = BoxArtMap::forConsole("SMS");
    QCOMPARE(BoxArtLookup::realPictureCount("SMS"), 0);
    put("user", QFileInfo(map.path(aerialAssault)).fileName(), onePixel);   // mapped name
    put("config", "Zillion (USA, Europe) (Rev 1).png", onePixel);           // placeholder row, by title
    put("setting", "After Burner (World).png", textStub);                   // a stub is no picture
    put("generated", QFileInfo(map.path(5)).fileName(), onePixel);          // a card is no picture
    put("user", "no.png", onePixel);                                        // nor the placeholder
    QCOMPARE(BoxArtLookup::realPictureCount("SMS"), 2);
}

void TestBoxArtLookup::gameOfTheRow_data()
{
    // Each row: a catalogue row, the files of its set (in RetroArch's folder, under the system
    // RetroArch names), and the one the box shows; empty: no real picture. The names are the
    // public sets'; the pictures are made-up 1×1 ones.
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("rowText");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("expected");

    // Sega CD rows without a mapped file: the "Sega CD " prefix is the block, not the title.
    QTest::newRow("Sega CD Sonic CD")
        << "GEN"
        << "Sega CD Sonic CD"
        << QStringList { "Sonic CD (Europe).png", "Sonic CD (USA) (Beta).png", "Sonic CD (USA).png" }
        << "Sonic CD (USA).png";
    QTest::newRow("Sega CD Batman Returns")
        << "GEN"
        << "Sega CD Batman Returns"
        << QStringList { "Batman Returns (Europe).png", "Batman Returns (USA).png" }
        << "Batman Returns (USA).png";
    QTest::newRow("Sega CD Battle Frenzy")
        << "GEN"
        << "Sega CD Battle Frenzy"
        << QStringList { "Bloodshot ~ Battle Frenzy (Europe) (En,Fr,De,Es).png", "Battle Frenzy (USA).png" }
        << "Battle Frenzy (USA).png";
    QTest::newRow("Sega CD Lethal Enforcers")
        << "GEN"
        << "Sega CD Lethal Enforcers"
        << QStringList { "Lethal Enforcers II - Gun Fighters (USA).png", "Lethal Enforcers (USA).png" }
        << "Lethal Enforcers (USA).png";
    QTest::newRow("Sega CD Secret of Monkey Island")
        << "GEN"
        << "Sega CD Secret of Monkey Island, The"
        << QStringList { "Secret of Monkey Island, The (Japan).png",
               "Secret of Monkey Island, The (USA).png" }
        << "Secret of Monkey Island, The (USA).png";
    QTest::newRow("Sega CD Star Wars: Rebel Assault")
        << "GEN"
        << "Sega CD Star Wars: Rebel Assault"
        << QStringList { "Star Wars - Rebel Assault (Europe) (Demo).png",
               "Star Wars - Rebel Assault (USA).png" }
        << "Star Wars - Rebel Assault (USA).png";
    QTest::newRow("Sega CD SimEarth, only a Japanese box")
        << "GEN"
        << "Sega CD SimEarth: The Living Planet" << QStringList { "SimEarth (Japan).png" }
        << "SimEarth (Japan).png";
    QTest::newRow("Sega CD Might and Magic III")
        << "GEN"
        << "Sega CD Might and Magic III: Isles of Terra"
        << QStringList { "Might and Magic III - Isles of Terra (Japan).png" }
        << "Might and Magic III - Isles of Terra (Japan).png";

    // A foreign box while the US one is there under a longer or other name.
    QTest::newRow("Pocahontas") << "PICO"
                                << "Pocahontas: Riverbend Adventures"
                                << QStringList { "Pocahontas (Europe).png", "Pocahontas (Brazil).png",
                                       "Pocahontas - Riverbend Adventures (USA).png" }
                                << "Pocahontas - Riverbend Adventures (USA).png";
    QTest::newRow("Great Counting Caper")
        << "PICO"
        << "The Great Counting Caper With the 3 Blind Mice"
        << QStringList { "The Great Counting Caper with The 3 Blind Mice (Korea).png",
               "Great Counting Caper with 3 Blind Mice, The (USA).png" }
        << "Great Counting Caper with 3 Blind Mice, The (USA).png";
    QTest::newRow("Batman _ Robin") << "GEN"
                                    << "Sega CD Adventures of Batman & Robin, The"
                                    << QStringList { "Adventures of Batman and Robin, The (Europe).png",
                                           "Adventures of Batman _ Robin, The (USA).png" }
                                    << "Adventures of Batman _ Robin, The (USA).png";
    QTest::newRow("102 Dalmatians")
        << "DC"
        << "102 Dalmations"
        << QStringList { "102 Dalmatians - Puppies to the Rescue (UK).png",
               "Disney's 102 Dalmatians - Puppies to the Rescue (Europe) (Fr,De,Es,It).png",
               "Disney's 102 Dalmatians - Puppies to the Rescue (USA).png" }
        << "Disney's 102 Dalmatians - Puppies to the Rescue (USA).png";
    QTest::newRow("Toshinden URA")
        << "SAT"
        << "Battle Arena Toshinden URA: Ultimate Revenge Attack"
        << QStringList { "Battle Arena Toshinden URA - Ultimate Revenge Attack (Europe).png",
               "Battle Arena Toshinden URA (USA).png", "Battle Arena Toshinden Remix (USA).png" }
        << "Battle Arena Toshinden URA (USA).png";

    // The set's title adds a subtitle, a lead-in or another title.
    QTest::newRow("36 Great Holes")
        << "GEN"
        << "32x 36 Great Holes starring Fred Couples"
        << QStringList { "Golf Magazine Presents - 36 Great Holes Starring Fred Couples (Japan, USA) "
                         "(En).png" }
        << "Golf Magazine Presents - 36 Great Holes Starring Fred Couples (Japan, USA) (En).png";
    QTest::newRow("Street Fighter Alpha") << "SAT"
                                          << "Street Fighter Alpha"
                                          << QStringList { "Street Fighter Alpha 2 (USA).png",
                                                 "Street Fighter Alpha - Warriors' Dreams (Europe).png",
                                                 "Street Fighter Alpha - Warriors' Dreams (USA).png" }
                                          << "Street Fighter Alpha - Warriors' Dreams (USA).png";
    QTest::newRow("Devilish, a release over a beta")
        << "GEN"
        << "Devilish"
        << QStringList { "Devilish (USA) (Beta).png", "Devilish - The Next Possession (USA).png" }
        << "Devilish - The Next Possession (USA).png";
    QTest::newRow("Sonic Classics") << "GEN"
                                    << "Sonic Classics"
                                    << QStringList { "Sonic Compilation (Europe).png",
                                           "Sonic Compilation ~ Sonic Classics (USA, Europe) (Rev A).png" }
                                    << "Sonic Compilation ~ Sonic Classics (USA, Europe) (Rev A).png";
    QTest::newRow("Maui Mallard") << "GEN"
                                  << "Maui Mallard in Cold Shadow"
                                  << QStringList { "Donald in Maui Mallard (Europe).png",
                                         "Donald in Maui Mallard (USA, Brazil) (En).png" }
                                  << "Donald in Maui Mallard (USA, Brazil) (En).png";
    QTest::newRow("Willy Beamish") << "GEN"
                                   << "Sega CD Willy Beamish"
                                   << QStringList { "Adventures of Willy Beamish, The (USA).png" }
                                   << "Adventures of Willy Beamish, The (USA).png";

    // The Sega CD 32X discs and the plain Sega CD ones are kept apart, whatever the naming.
    QTest::newRow("Sega CD 32x Night Trap, Redump names")
        << "GEN"
        << "Sega CD 32x Night Trap"
        << QStringList { "Night Trap (USA) (Disc 1).png", "Night Trap (USA) (Disc 2).png",
               "Night Trap (USA) (Disc 1) (Sega CD 32X) (RE-1).png" }
        << "Night Trap (USA) (Disc 1) (Sega CD 32X) (RE-1).png";
    QTest::newRow("Sega CD Night Trap, only the 32X disc")
        << "GEN"
        << "Sega CD Night Trap" << QStringList { "Night Trap (USA) (Disc 1) (Sega CD 32X) (RE-1).png" }
        << QString();

    // Two-disc games show disc 1.
    QTest::newRow("Corpse Killer: Graveyard Edition")
        << "SAT"
        << "Corpse Killer: Graveyard Edition"
        << QStringList { "Corpse Killer - Graveyard Edition (USA) (Disc 2).png",
               "Corpse Killer - Graveyard Edition (USA) (Disc 1) (R).png" }
        << "Corpse Killer - Graveyard Edition (USA) (Disc 1) (R).png";
    QTest::newRow("Supreme Warrior, disc 1 of the Sega CD")
        << "GEN"
        << "Sega CD Supreme Warrior"
        << QStringList { "Supreme Warrior (USA) (Disc 2) (Wind _ Fang Tu).png",
               "Supreme Warrior (USA) (Disc 1) (Fire _ Earth) (Sega CD 32X).png",
               "Supreme Warrior (USA) (Disc 1) (Fire _ Earth) (Alt).png" }
        << "Supreme Warrior (USA) (Disc 1) (Fire _ Earth) (Alt).png";

    // Near namesakes stay apart.
    QTest::newRow("a sequel is another game")
        << "SAT"
        << "Street Fighter Alpha"
        << QStringList { "Street Fighter Alpha 2 (USA).png", "Street Fighter Alpha 3 (Europe).png" }
        << QString();
    QTest::newRow("a subtitle shared by two games names neither")
        << "GEN"
        << "Batman" << QStringList { "Batman - Revenge of the Joker (USA).png" } << QString();
}

void TestBoxArtLookup::gameOfTheRow()
{
    QFETCH(QString, code);
    QFETCH(QString, rowText);
    QFETCH(QStringList, files);
    QFETCH(QString, expected);
    const int row = rowOf(code, rowText);
    QVERIFY2(row > 0, qPrintable(rowText));
    const QString system
        = BoxArtLookup::thumbnailSystem(QFileInfo(BoxArtMap::forConsole(code).path(row)).path());
    const QString folder = m_dir->filePath("home/.config/retroarch/thumbnails/") + system + "/Named_Boxarts";
    for (const QString& file : files)
        test::TestEnvironment::writeBytes(folder + '/' + file, onePixel);
    QCOMPARE(shownPath(code, row), expected.isEmpty() ? QString() : folder + '/' + expected);
}

void TestBoxArtLookup::wherever_data()
{
    // Where a user drops the Master System set; each place ended at "Box art: 0 of 114".
    QTest::addColumn<QString>("folder"); // relative to the temporary folder
    QTest::newRow("its Named_Boxarts in Box-Art/sms") << "install/Box-Art/sms/Named_Boxarts";
    QTest::newRow("the set's folder in Box-Art") << "install/Box-Art/Sega - Master System - Mark III";
    QTest::newRow("the set's folder with Named_Boxarts")
        << "install/Box-Art/Sega - Master System - Mark III/Named_Boxarts";
    QTest::newRow("the set's folder inside Box-Art/sms")
        << "install/Box-Art/sms/Sega - Master System - Mark III/Named_Boxarts";
    QTest::newRow("the repository's archive in Box-Art")
        << "install/Box-Art/Sega_-_Master_System_-_Mark_III-master/Named_Boxarts";
    QTest::newRow("RetroArch's folder under the repository's name")
        << "home/.config/retroarch/thumbnails/Sega_-_Master_System_-_Mark_III/Named_Boxarts";
    QTest::newRow("the named thumbnails folder under the repository's name")
        << "named/Sega_-_Master_System_-_Mark_III/Named_Boxarts";
}

void TestBoxArtLookup::wherever()
{
    QFETCH(QString, folder);
    const QString path = m_dir->filePath(folder);
    test::TestEnvironment::writeBytes(path + "/Zillion (USA, Europe) (Rev 1).png", onePixel);
    test::TestEnvironment::writeBytes(path + "/Aerial Assault (USA, Brazil) (En).png", onePixel);
    QCOMPARE(shownPath("SMS", zillion), path + "/Zillion (USA, Europe) (Rev 1).png");
    QCOMPARE(BoxArtLookup::realPictureCount("SMS"), 2);
    QVERIFY(BoxArtLookup::searchedFolders("Box-Art/sms").contains(path));
    // A set dropped while the program runs is found at the next look.
    const QString later = m_dir->filePath("install/Box-Art/Sega - Game Gear/Named_Boxarts");
    test::TestEnvironment::writeBytes(later + "/Addams Family, The (World).png", onePixel);
    QVERIFY(BoxArtLookup::searchedFolders("Box-Art/gg").contains(later));
}

void TestBoxArtLookup::placesNameWhatIsLookedFor()
{
    // With no set anywhere, the places still say what they look for: the tooltip of the count
    // tells the user which folder names would be found.
    const QList<BoxArtPlace> places = BoxArtLookup::places("Box-Art/gen/cd");
    QStringList paths;
    for (const BoxArtPlace& place : places) {
        QVERIFY(!place.exists);
        paths << place.path;
    }
    const QString install = m_dir->filePath("install/Box-Art");
    const QString config = m_dir->filePath("home/.config/retroarch/thumbnails");
    const QString flatpak
        = m_dir->filePath("home/.var/app/org.libretro.RetroArch/config/retroarch/thumbnails");
    QCOMPARE(paths,
        QStringList({ install + "/gen/cd", install + "/gen/cd/Named_Boxarts", install,
            m_dir->filePath("named") + "/Sega - Mega-CD - Sega CD/Named_Boxarts",
            m_dir->filePath("named") + "/Sega_-_Mega-CD_-_Sega_CD/Named_Boxarts",
            config + "/Sega - Mega-CD - Sega CD/Named_Boxarts",
            config + "/Sega_-_Mega-CD_-_Sega_CD/Named_Boxarts",
            flatpak + "/Sega - Mega-CD - Sega CD/Named_Boxarts",
            flatpak + "/Sega_-_Mega-CD_-_Sega_CD/Named_Boxarts" }));
    QCOMPARE(places.at(2).kind, BoxArtPlace::Kind::SetFolder);
    QCOMPARE(BoxArtLookup::setNames("Box-Art/gen/cd"),
        QStringList({ "Sega - Mega-CD - Sega CD", "Sega_-_Mega-CD_-_Sega_CD" }));
    QCOMPARE(BoxArtLookup::searchedFolders("Box-Art/gen/cd"), QStringList());
}

QTEST_GUILESS_MAIN(TestBoxArtLookup)
#include "tst_boxartlookup.moc"
