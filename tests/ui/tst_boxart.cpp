// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BoxArtLookup.h"
#include "ConsoleProfile.h"
#include "ConsoleTab.h"
#include "UnsavedTyping.h"
#include "Folders.h"
#include "GameCatalogue.h"
#include "TestEnvironment.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <filesystem>
#include <memory>

using namespace tallyvault;

// The tabs run against an install folder of their own, holding pictures of known colours, so
// what a box shows tells which file it read.
class TestBoxArt : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void previewUntilFirstPick_data();
    void previewUntilFirstPick();
    void placeholderRows_data();
    void placeholderRows();
    void mappedRows_data();
    void mappedRows();
    void typingOrNoSelectionKeepsThePicture_data();
    void typingOrNoSelectionKeepsThePicture();
    void unusableFileFallsBack_data();
    void unusableFileFallsBack();
    void cardDrawnAndKept_data();
    void cardDrawnAndKept();
    void taggedVariant_data();
    void taggedVariant();
    void largePictureFitted_data();
    void largePictureFitted();
    void countOnResourcesPage();

private:
    void writePicture(const QString& relative, const QImage& image);
    void writeSolid(const QString& relative, const QColor& colour, const QSize& size = QSize(12, 16));
    void writeBytes(const QString& relative, const QByteArray& bytes);

    test::TestEnvironment m_env;
    std::unique_ptr<QTemporaryDir> m_install;
};

namespace {

const QColor previewColour(0x40, 0x40, 0x40);
const QColor previewDcColour(0x50, 0x50, 0x50);
const QColor artColour(0x12, 0x9a, 0x3c);
const QColor cardColour(0x6a, 0x2c, 0x91); // a card put in the cache folder by the test
const QByteArray symlinkStub("../../art/Zoop (USA).png"); // what a checkout without links leaves

// Every placeholder a distinct colour, so a wrong folder's placeholder shows as wrong.
const QList<QPair<QString, QColor>>& placeholderColours()
{
    static const QList<QPair<QString, QColor>> colours {
        { "Box-Art/sms/no.png", QColor(0x80, 0x00, 0x00) },
        { "Box-Art/gen/no.png", QColor(0x00, 0x80, 0x00) },
        { "Box-Art/gen/cd/no.png", QColor(0x00, 0x00, 0x80) },
        { "Box-Art/sat/no.png", QColor(0x80, 0x80, 0x00) },
        { "Box-Art/dc/no.png", QColor(0x80, 0x00, 0x80) },
        { "Box-Art/gg/no.png", QColor(0x00, 0x80, 0x80) },
        { "Box-Art/pico/no.png", QColor(0xc0, 0x60, 0x20) },
    };
    return colours;
}

QColor placeholderColour(const QString& relative)
{
    for (const auto& [path, colour] : placeholderColours())
        if (path == relative)
            return colour;
    qFatal("no placeholder %s", qPrintable(relative));
    return {};
}

QColor variantColour(int i)
{
    return QColor(QColor::fromHsv(30 + 70 * i, 255, 200).rgb()); // 8 bits a channel, as read back
}

QComboBox* picker(ConsoleTab& tab)
{
    return tab.findChild<QComboBox*>(tab.profile().elements.picker);
}

QImage shown(ConsoleTab& tab)
{
    return tab.findChild<QLabel*>(tab.profile().elements.boxArt)->pixmap().toImage();
}

// Picks a row the way the user does with the arrow keys, which is what the picker reports
// as a selection.
bool pickWithArrowKey(ConsoleTab& tab, int row)
{
    QComboBox* box = picker(tab);
    if (row >= box->count())
        tab.appendGenesisEntries();
    box->setCurrentIndex(row - 1);
    QTest::keyClick(box, Qt::Key_Down);
    return box->currentIndex() == row;
}

// The first row of a console whose art lies in the given folder and is no placeholder.
int firstRowWithArtIn(const QString& code, const QString& folder)
{
    const QStringList& paths = BoxArtMap::forConsole(code).paths();
    for (int row = 1; row < paths.size(); ++row)
        if (QFileInfo(paths.at(row)).path() == folder && !paths.at(row).endsWith(QLatin1String("/no.png")))
            return row;
    return -1;
}

} // namespace

void TestBoxArt::writePicture(const QString& relative, const QImage& image)
{
    const QString path = m_install->filePath(relative);
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!image.save(path, "PNG"))
        qFatal("cannot write %s", qPrintable(path));
}

void TestBoxArt::writeSolid(const QString& relative, const QColor& colour, const QSize& size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    writePicture(relative, image);
}

void TestBoxArt::writeBytes(const QString& relative, const QByteArray& bytes)
{
    test::TestEnvironment::writeBytes(m_install->filePath(relative), bytes);
}

void TestBoxArt::init()
{
    m_install = std::make_unique<QTemporaryDir>();
    QVERIFY(m_install->isValid());
    setInstallFolderOverride(m_install->path());
    QDir(BoxArtLookup::cardFolder()).removeRecursively(); // no card kept from an earlier case
    for (const auto& [path, colour] : placeholderColours())
        writeSolid(path, colour);
    writeSolid("Images/preview.png", previewColour, QSize(67, 97));
    writeSolid("Images/preview-dc.png", previewDcColour, QSize(68, 68));
}

void TestBoxArt::cleanup()
{
    m_install.reset();
}

void TestBoxArt::previewUntilFirstPick_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QColor>("colour");
    for (const ConsoleProfile& p : consoleProfiles())
        QTest::newRow(qPrintable(p.code)) << p.code << (p.code == "DC" ? previewDcColour : previewColour);
}

void TestBoxArt::previewUntilFirstPick()
{
    QFETCH(QString, code);
    QFETCH(QColor, colour);
    CollectionModel model(*profileByCode(code));
    UnsavedTyping unsaved;
    ConsoleTab tab(&model, nullptr, &unsaved);
    const QImage image = shown(tab);
    QCOMPARE(image.pixelColor(0, 0), colour);
    QCOMPARE(image.size(), code == "DC" ? QSize(68, 68) : QSize(67, 97));
}

void TestBoxArt::placeholderRows_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("placeholder");
    for (const ConsoleProfile& p : consoleProfiles())
        QTest::addRow("%s row 0", qPrintable(p.code)) << p.code << 0 << p.placeholderArt();
    QTest::newRow("SMS Zillion") << "SMS" << 113 << "Box-Art/sms/no.png";
    QTest::newRow("Sega CD Animals") << "GEN" << 548 << "Box-Art/gen/cd/no.png";
    const QStringList& gen = BoxArtMap::forConsole("GEN").paths();
    QTest::newRow("first Genesis cartridge row without art")
        << "GEN" << int(gen.indexOf("Box-Art/gen/no.png", 1)) << "Box-Art/gen/no.png";
}

void TestBoxArt::placeholderRows()
{
    QFETCH(QString, code);
    QFETCH(int, row);
    QFETCH(QString, placeholder);
    QVERIFY2(row >= 0, "the catalogue has such a row");
    QCOMPARE(BoxArtMap::forConsole(code).path(row), placeholder);
    CollectionModel model(*profileByCode(code));
    UnsavedTyping unsaved;
    ConsoleTab tab(&model, nullptr, &unsaved);
    QVERIFY(pickWithArrowKey(tab, row));
    QCOMPARE(shown(tab).pixelColor(0, 0), placeholderColour(placeholder));
}

void TestBoxArt::mappedRows_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("path");
    QTest::newRow("Genesis last stored row") << "GEN" << 819 << "Box-Art/gen/Tommy Lasorda Baseball (USA).png";
    QTest::newRow("Genesis first appended row")
        << "GEN" << 820 << "Box-Art/gen/Tony La Russa Baseball (USA, Australia).png";
    QTest::newRow("Genesis 32X row")
        << "GEN" << 1 << "Box-Art/gen/32x/Golf Magazine 36 Great Holes Starring Fred Couples (Japan, USA).png";
    QTest::newRow("Master System") << "SMS" << 5 << "Box-Art/sms/Alex Kidd in Miracle World (USA, Europe) (v1.1).png";
    QTest::newRow("Pico") << "PICO" << 1 << "Box-Art/pico/pooh.png";
}

void TestBoxArt::mappedRows()
{
    QFETCH(QString, code);
    QFETCH(int, row);
    QFETCH(QString, path);
    writeSolid(path, artColour);
    CollectionModel model(*profileByCode(code));
    UnsavedTyping unsaved;
    ConsoleTab tab(&model, nullptr, &unsaved);
    QVERIFY(pickWithArrowKey(tab, row));
    const QImage image = shown(tab);
    QCOMPARE(image.pixelColor(0, 0), artColour);
    QCOMPARE(image.size(), QSize(12, 16)); // a picture that fits keeps its own size
}

void TestBoxArt::typingOrNoSelectionKeepsThePicture_data()
{
    QTest::addColumn<QString>("typed");     // into the picker's edit field
    QTest::addColumn<bool>("enter");        // then Enter
    QTest::addColumn<bool>("noneSelected"); // a selection event with no row
    const QString wholeRow = QString::fromUtf8("\u2022 Zillion | Sega");
    QTest::newRow("part of a title") << "Zillion" << false << false;
    QTest::newRow("a whole row's text") << wholeRow << false << false;
    QTest::newRow("a whole row's text and Enter") << wholeRow << true << false;
    QTest::newRow("no row selected") << QString() << false << true;
}

void TestBoxArt::typingOrNoSelectionKeepsThePicture()
{
    QFETCH(QString, typed);
    QFETCH(bool, enter);
    QFETCH(bool, noneSelected);
    const ConsoleProfile& sms = *profileByCode("SMS");
    writeSolid(BoxArtMap::forConsole("SMS").path(5), artColour);
    CollectionModel model(sms);
    UnsavedTyping unsaved;
    ConsoleTab tab(&model, nullptr, &unsaved);
    QVERIFY(pickWithArrowKey(tab, 5));
    const QImage before = shown(tab);
    QCOMPARE(before.pixelColor(0, 0), artColour);

    QLineEdit* edit = picker(tab)->lineEdit();
    edit->clear();
    // Key by key, as a user types; QTest's ASCII helper cannot send the bullet.
    for (const QChar c : typed)
        QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
    QCOMPARE(edit->text(), typed);
    if (enter)
        QTest::keyClick(edit, Qt::Key_Return);
    if (noneSelected)
        tab.showBoxArt(-1);
    QCOMPARE(shown(tab), before);
}

void TestBoxArt::unusableFileFallsBack_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("row");
    QTest::addColumn<QByteArray>("content"); // null: the file is absent
    const QByteArray absent;
    const QByteArray notDecodable("\x89PNG\r\n\x1a\n\0\0\0\rIHDR broken", 25);
    QTest::newRow("absent") << "SMS" << 5 << absent;
    QTest::newRow("text stub") << "SMS" << 5 << symlinkStub;
    QTest::newRow("not decodable") << "SMS" << 5 << notDecodable;
}

// A user's file that gives no picture is passed over for the program's own card.
void TestBoxArt::unusableFileFallsBack()
{
    QFETCH(QString, code);
    QFETCH(int, row);
    QFETCH(QByteArray, content);
    const QString path = BoxArtMap::forConsole(code).path(row);
    if (!content.isNull())
        writeBytes(path, content);
    QImage card(QSize(12, 16), QImage::Format_RGB32);
    card.fill(cardColour);
    QVERIFY(QDir().mkpath(QFileInfo(BoxArtLookup::cardFile(path)).path()));
    QVERIFY(card.save(BoxArtLookup::cardFile(path), "PNG"));
    CollectionModel model(*profileByCode(code));
    UnsavedTyping unsaved;
    ConsoleTab tab(&model, nullptr, &unsaved);
    QVERIFY(pickWithArrowKey(tab, row));
    QCOMPARE(shown(tab).pixelColor(0, 0), cardColour);
}

void TestBoxArt::cardDrawnAndKept_data()
{
    // The band across the card's top carries the colour of the row's system.
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("row");
    QTest::addColumn<QColor>("band");
    QTest::newRow("Master System") << "SMS" << 5 << QColor(0xD8, 0x14, 0x1E);
    QTest::newRow("32X row: the 32X card") << "GEN" << 1 << QColor(0xF2, 0xC4, 0x17);
    QTest::newRow("Sega CD row: the Sega CD card")
        << "GEN" << firstRowWithArtIn("GEN", "Box-Art/gen/cd") << QColor(0x2A, 0x6F, 0xD6);
    QTest::newRow("Dreamcast") << "DC" << 3 << QColor(0xF2, 0x6B, 0x1D);
}

// A row without any picture shows a card the program draws at the console's box size and
// keeps in the cache folder; the next pick reads it back, and a broken kept card is drawn anew.
void TestBoxArt::cardDrawnAndKept()
{
    QFETCH(QString, code);
    QFETCH(int, row);
    QFETCH(QColor, band);
    QVERIFY2(row > 0, "the catalogue has such a row");
    const ConsoleProfile& profile = *profileByCode(code);
    const QString path = BoxArtMap::forConsole(code).path(row);
    QVERIFY(!path.endsWith(QLatin1String("/no.png")));
    const QString kept = BoxArtLookup::cardFile(path);
    QVERIFY(kept.startsWith(m_env.userHome() + QLatin1Char('/')));
    QVERIFY(!QFileInfo::exists(kept));

    CollectionModel model(profile);
    UnsavedTyping unsaved;
    ConsoleTab tab(&model, nullptr, &unsaved);
    QVERIFY(pickWithArrowKey(tab, row));
    const QImage drawn = shown(tab);
    QCOMPARE(drawn.size(), profile.boxArtSize);
    const QColor top = drawn.pixelColor(2, 6);
    QVERIFY2(qAbs(top.hsvHue() - band.hsvHue()) <= 12 && top.hsvSaturation() > 100,
        qPrintable(QStringLiteral("band %1, expected about %2").arg(top.name(), band.name())));
    QImage fromDisk(kept, "PNG");
    QCOMPARE(fromDisk.convertToFormat(QImage::Format_RGB32), drawn.convertToFormat(QImage::Format_RGB32));

    // Read back, not drawn again.
    QImage marked(profile.boxArtSize, QImage::Format_RGB32);
    marked.fill(cardColour);
    QVERIFY(marked.save(kept, "PNG"));
    QVERIFY(pickWithArrowKey(tab, row + 1));
    QVERIFY(pickWithArrowKey(tab, row));
    QCOMPARE(shown(tab).pixelColor(0, 0), cardColour);

    // A kept card cut short is replaced by a fresh drawing.
    test::TestEnvironment::writeBytes(kept, QByteArray("\x89PNG\r\n\x1a\n", 8));
    QVERIFY(pickWithArrowKey(tab, row + 1));
    QVERIFY(pickWithArrowKey(tab, row));
    QCOMPARE(shown(tab).convertToFormat(QImage::Format_RGB32), drawn.convertToFormat(QImage::Format_RGB32));
    QVERIFY(!QImage(kept, "PNG").isNull());
}

void TestBoxArt::taggedVariant_data()
{
    // Master System row 5 maps to "Alex Kidd in Miracle World (USA, Europe) (v1.1).png".
    QTest::addColumn<QStringList>("files"); // in Box-Art/sms, file i coloured variantColour(i)
    QTest::addColumn<QStringList>("stubs"); // text stubs in Box-Art/sms
    QTest::addColumn<int>("expected");      // index into files; -1: the program's own card
    const QString title = QStringLiteral("Alex Kidd in Miracle World");
    QTest::newRow("revision renamed") << QStringList { title + " (USA, Europe) (Rev 1).png" } << QStringList() << 0;
    QTest::newRow("more shared tags first")
        << QStringList { title + " (Japan).png", title + " (USA, Europe) (Rev 1).png" } << QStringList() << 1;
    QTest::newRow("a stub is no variant")
        << QStringList { title + " (Japan).png" } << QStringList { title + " (USA, Europe) (Rev 1).png" } << 0;
    QTest::newRow("mapped file first")
        << QStringList { title + " (USA, Europe) (Rev 1).png", title + " (USA, Europe) (v1.1).png" } << QStringList()
        << 1;
    QTest::newRow("longer title is another game") << QStringList { title + " 2 (USA).png" } << QStringList() << -1;
    QTest::newRow("a name without tags") << QStringList { title + " 2 (USA).png", title + ".png" } << QStringList() << 1;
}

void TestBoxArt::taggedVariant()
{
    QFETCH(QStringList, files);
    QFETCH(QStringList, stubs);
    QFETCH(int, expected);
    for (int i = 0; i < files.size(); ++i)
        writeSolid("Box-Art/sms/" + files.at(i), variantColour(i));
    for (const QString& stub : stubs)
        writeBytes("Box-Art/sms/" + stub, symlinkStub);
    // A card of a colour of its own in the cache tells when no picture of the user's was taken.
    const QString card = BoxArtLookup::cardFile(BoxArtMap::forConsole("SMS").path(5));
    QImage cardPicture(QSize(12, 16), QImage::Format_RGB32);
    cardPicture.fill(cardColour);
    QVERIFY(QDir().mkpath(QFileInfo(card).path()));
    QVERIFY(cardPicture.save(card, "PNG"));
    CollectionModel model(*profileByCode("SMS"));
    UnsavedTyping unsaved;
    ConsoleTab tab(&model, nullptr, &unsaved);
    QVERIFY(pickWithArrowKey(tab, 5));
    QCOMPARE(shown(tab).pixelColor(0, 0), expected < 0 ? cardColour : variantColour(expected));
}

void TestBoxArt::largePictureFitted_data()
{
    // The Master System box is 74 by 99; fitted sizes are whole pixels, rounded down.
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QSize>("expected");
    QTest::newRow("twice the box") << QSize(148, 198) << QSize(74, 99);
    QTest::newRow("wide") << QSize(300, 100) << QSize(74, 24);
    QTest::newRow("tall") << QSize(60, 200) << QSize(29, 99);
    QTest::newRow("exactly the box") << QSize(74, 99) << QSize(74, 99);
    QTest::newRow("smaller than the box") << QSize(40, 30) << QSize(40, 30);
}

void TestBoxArt::largePictureFitted()
{
    QFETCH(QSize, picture);
    QFETCH(QSize, expected);
    // Left half red, right half blue: a fitted picture shows both, a cut-off one only red.
    QImage image(picture, QImage::Format_RGB32);
    image.fill(Qt::red);
    QPainter(&image).fillRect(picture.width() / 2, 0, picture.width() - picture.width() / 2, picture.height(),
                              Qt::blue);
    writePicture(BoxArtMap::forConsole("SMS").path(5), image);

    CollectionModel model(*profileByCode("SMS"));
    UnsavedTyping unsaved;
    ConsoleTab tab(&model, nullptr, &unsaved);
    QVERIFY(pickWithArrowKey(tab, 5));
    const QImage fitted = shown(tab);
    QCOMPARE(fitted.size(), expected);
    QCOMPARE(fitted.pixelColor(0, expected.height() / 2), QColor(Qt::red));
    QCOMPARE(fitted.pixelColor(expected.width() - 1, expected.height() / 2), QColor(Qt::blue));
}

// The Resources page counts the console's games with a real picture each time it is shown.
void TestBoxArt::countOnResourcesPage()
{
    writeSolid(BoxArtMap::forConsole("SMS").path(5), artColour);   // by its mapped name
    writeSolid("Box-Art/sms/Zillion (USA, Europe) (Rev 1).png", artColour); // a placeholder row, by title
    writeSolid("Box-Art/generated/sms/After Burner (World).png", artColour); // a card is no box art
    CollectionModel model(*profileByCode("SMS"));
    UnsavedTyping unsaved;
    ConsoleTab tab(&model, nullptr, &unsaved);
    tab.show();
    auto* label = tab.findChild<QLabel*>("BoxArtCount");
    QVERIFY(label);
    QTabWidget* strip = nullptr;
    for (QWidget* w = label->parentWidget(); w && !strip; w = w->parentWidget())
        strip = qobject_cast<QTabWidget*>(w);
    QVERIFY(strip);
    const int resources = strip->indexOf(label->parentWidget());
    strip->setCurrentIndex(resources);
    QCOMPARE(label->text(), QStringLiteral("Box art: 2 of 114 games"));
    QCOMPARE(label->accessibleName(), label->text());
    QVERIFY(label->toolTip().contains(QDir::toNativeSeparators(m_install->filePath("Box-Art/sms")) + ": found"));
    // Where nothing is, the tooltip still names what a set's folder would be called.
    QVERIFY(label->toolTip().contains(
        QDir::toNativeSeparators("/Sega_-_Master_System_-_Mark_III/Named_Boxarts") + ": not there"));
    QVERIFY(label->toolTip().contains(u"a folder named \u201cSega - Master System - Mark III\u201d or "
                                      u"\u201cSega_-_Master_System_-_Mark_III\u201d in"));

    // A picture dropped in while the program runs counts the next time the page is shown.
    writeSolid("Box-Art/sms/After Burner (World).png", artColour);
    namespace fs = std::filesystem;
    const fs::path folder(m_install->filePath("Box-Art/sms").toStdU16String());
    fs::last_write_time(folder, fs::last_write_time(folder) + std::chrono::minutes(1));
    strip->setCurrentIndex(resources == 0 ? 1 : 0);
    strip->setCurrentIndex(resources);
    QCOMPARE(label->text(), QStringLiteral("Box art: 3 of 114 games"));
}

QTEST_MAIN(TestBoxArt)
#include "tst_boxart.moc"
