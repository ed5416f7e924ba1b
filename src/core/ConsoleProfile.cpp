// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ConsoleProfile.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace tallyvault {

namespace {

const QString crlf = QStringLiteral("\r\n");

// Two facts, each a bullet line and a continuation, two empty lines between them.
QString joinFacts(const QStringList& lines)
{
    QString text = lines.at(0) + crlf + lines.at(1) + crlf + crlf + crlf + lines.at(2) + crlf + lines.at(3);
    for (qsizetype i = 4; i < lines.size(); ++i)
        text += crlf + lines.at(i);
    return text;
}

std::array<HighlightRule, 6> rulesFor(const QString& c1, const QString& c2, const QString& c3)
{
    return {{{c1, (fromBgr(0x0000FF))},
             {c2, (fromBgr(0xFF0000))},
             {c3, (fromBgr(0x00FFFF))},
             {QStringLiteral("Complete"), (fromBgr(0x008000))},
             {QStringLiteral("|"), std::nullopt},
             {QStringLiteral("Sealed"), (fromBgr(0x0080FF))}}};
}

ConsoleProfile makeProfile(const QString& code, int tab, const QString& caption, const QString& prefix,
                           const QString& medium, const QString& third, Rgb box2, Rgb box5)
{
    ConsoleProfile p;
    p.code = code;
    p.tab = tab;
    p.tabCaption = caption;
    p.totalPrefix = prefix;
    const QString only = medium + QStringLiteral(" Only");
    const QString manual = medium + QStringLiteral(" & Manual");
    const QString boxed = medium + QStringLiteral(" & ") + third;
    p.conditionLabels = {only, manual, boxed, QStringLiteral("* Complete *"), QStringLiteral("* Sealed *")};
    p.conditionBoxColours = {fromBgr(0x0000FF), box2, fromBgr(0x00FFFF), fromBgr(0x008000), box5};
    p.highlightRules = rulesFor(only, manual, boxed);
    return p;
}

QList<ConsoleProfile> buildProfiles()
{
    const Rgb blue = fromBgr(0xFF0000);
    const Rgb darkBlue = fromBgr(0xC00000);
    const Rgb orange = fromBgr(0x0080FF);
    const Rgb lightOrange = fromBgr(0x3E8FF4);
    const QString cart = QStringLiteral("Cart");
    const QString disc = QStringLiteral("Disc");

    QList<ConsoleProfile> all;

    {
        ConsoleProfile p = makeProfile(u"SMS"_s, 1, u"Master System"_s, QString::fromUtf8(QT_TRANSLATE_NOOP("ConsoleProfile", "Total SMS Games ")), cart, u"Case"_s, blue, orange);
                p.elements = {.picker = u"Combo1"_s, .noteBox = u"Text1"_s,
                      .conditionBoxes = {u"Check1"_s, u"Check2"_s, u"Check3"_s, u"Check4"_s, u"CheckNewnes"_s},
                      .addButton = u"Command1"_s, .collectionList = u"ListNES"_s, .collectionView = u"RichTextBox1"_s,
                      .totalBox = u"Text15"_s, .saveGamesButton = u"Command2"_s, .accessoriesBox = u"SMSstuffText"_s,
                      .saveAccessoriesButton = u"Command2save"_s, .createBackupButton = u"Command3"_s,
                      .restoreBackupToggle = u"chkRestoreNES"_s, .printButton = u"Command17"_s,
                      .exportButton = u"Command18"_s, .boxArt = u"PicBoxNES"_s, .feedbackBar = u"ProgressBar1"_s,
                      .header = u"Image1"_s, .fact1Label = u"lblNES"_s, .fact2Label = u"lblNES2"_s,
                      .releaseField = u"txtText20"_s, .currentTimeField = u"txtText21"_s, .consoleLink = u"Label2"_s};
        p.restoredMessage = QString::fromUtf8(QT_TRANSLATE_NOOP("ConsoleProfile", "Your SMS collection has been restored!"));
        p.printHeading = QString::fromUtf8(QT_TRANSLATE_NOOP("ConsoleProfile", "SMS Games List"));
        p.exportHeading = u"SMS Games Collection"_s;
        p.accessoriesHeading = QString::fromUtf8(QT_TRANSLATE_NOOP("ConsoleProfile", "SMS Systems and Accessories"));
        p.releaseText = u"6/1/1986 22:00:00"_s;
        p.subjectPhrase = QString::fromUtf8(QT_TRANSLATE_NOOP("ConsoleProfile", "\u2022 The SMS was released "));
        p.releaseNote = QString::fromUtf8(QT_TRANSLATE_NOOP("ConsoleProfile", " Released in the US on 6/1/1986 "));
        p.fact2Text = joinFacts({QString::fromUtf8(QT_TRANSLATE_NOOP("ConsoleProfile", "\u2022 Some older models of the SMS have a hidden games (Snail Maze + Others)")),
                                 QString::fromUtf8(QT_TRANSLATE_NOOP("ConsoleProfile", " Turn it on without a cartridge and press up + both buttons. ")),
                                 QString::fromUtf8(QT_TRANSLATE_NOOP("ConsoleProfile", "\u2022 There are 114 licensed games in the Sega Master System US library. ")),
                                 QString::fromUtf8(QT_TRANSLATE_NOOP("ConsoleProfile", " Sonic the Hedgehog was the last game sold for the system in the United States."))});
        p.boxArtSize = QSize(74, 99);
        p.boxArtFolder = u"Box-Art/sms"_s;
        p.linkName = u"Sega Master System"_s;
        p.priceGuidePath = u"sega-master-system"_s;
        all << p;
    }
    {
        ConsoleProfile p = makeProfile(u"GEN"_s, 2, u"Genesis / 32x / CD"_s, QString::fromUtf8(QT_TRANSLATE_NOOP("ConsoleProfile", "Total Gen Games ")), cart, u"Box"_s, darkBlue, orange);
                p.elements = {.picker = u"Combo3"_s, .noteBox = u"Text2"_s,
                      .conditionBoxes = {u"Check5"_s, u"Check6"_s, u"Check7"_s, u"Check8"_s, u"chkNewSnes"_s},
                      .addButton = u"Command5"_s, .collectionList = u"ListSNES"_s, .collectionView = u"RichTextBox2"_s,
                      .totalBox = u"Text16"_s, .saveGamesButton = u"Command6"_s, .accessoriesBox = u"SNESstuffText"_s,
                      .saveAccessoriesButton = u"Command6save"_s, .createBackupButton = u"Command7"_s,
                      .restoreBackupToggle = u"chkRestoreSNES"_s, .printButton = u"cmdPrintSNES"_s,
                      .exportButton = u"cmdSaveSNES"_s, .boxArt = u"PicBoxSNES"_s, .feedbackBar = u"ProgressBar2"_s,
                      .header = u"Image2"_s, .fact1Label = u"lblSNES1"_s, .fact2Label = u"lblSNES2"_s,
                      .releaseField = u"txtSNES20"_s, .currentTimeField = u"txtSNES22"_s, .consoleLink = u"Label4"_s};
        p.restoredMessage = QString::fromUtf8(QT_TRANSLATE_NOOP("ConsoleProfile", "Your Genesis Collection has been restored!"));
        p.printHeading = QString::fromUtf8(QT_TRANSLATE_NOOP("ConsoleProfile", "Genesis / 32x / Sega CD Games List"));
        p.exportHeading = u"Genesis / 32x / Sega CD Games Collection"_s;
        p.accessoriesHeading = QString::fromUtf8(QT_TRANSLATE_NOOP("ConsoleProfile", "Genesis / 32x / Sega CD Systems and Accessories"));
        p.releaseText = u"8/14/1989 22:00:00"_s;
        p.subjectPhrase = QString::fromUtf8(QT_TRANSLATE_NOOP("ConsoleProfile", "\u2022 The Genesis was released "));
        p.releaseNote = QString::fromUtf8(QT_TRANSLATE_NOOP("ConsoleProfile", " Released in the US on 8/14/1989 "));
        p.fact2Text = joinFacts({QString::fromUtf8(QT_TRANSLATE_NOOP("ConsoleProfile", "\u2022 The top selling Genesis game was Sonic the Hedgehog at 15 million sold! ")),
                                 QString::fromUtf8(QT_TRANSLATE_NOOP("ConsoleProfile", "The last Genesis game was Frogger, released 6.1.1998 in North America.")),
                                 QString::fromUtf8(QT_TRANSLATE_NOOP("ConsoleProfile", "\u2022 The 32X was released in the U.S November 21, 1994. ")),
                                 QString::fromUtf8(QT_TRANSLATE_NOOP("ConsoleProfile", " The Sega CD was released in the U.S October 15, 1992."))});
        p.boxArtSize = QSize(73, 96);
        p.boxArtFolder = u"Box-Art/gen"_s;
        p.linkName = u"Sega Genesis"_s;
        p.priceGuidePath = u"sega-genesis"_s;
        all << p;
    }
    {
        ConsoleProfile p = makeProfile(u"SAT"_s, 3, u"Saturn"_s, QString::fromUtf8(QT_TRANSLATE_NOOP("ConsoleProfile", "Total Sat Games ")), disc, u"Case"_s, darkBlue, lightOrange);
                p.elements = {.picker = u"Combo5"_s, .noteBox = u"Text13"_s,
                      .conditionBoxes = {u"Check9"_s, u"Check10"_s, u"Check11"_s, u"Check12"_s, u"chkNewN64"_s},
                      .addButton = u"Command9"_s, .collectionList = u"ListN64"_s, .collectionView = u"RichTextBox3"_s,
                      .totalBox = u"Text17"_s, .saveGamesButton = u"Command10"_s, .accessoriesBox = u"N64stuffText"_s,
                      .saveAccessoriesButton = u"Command10save"_s, .createBackupButton = u"Command11"_s,
                      .restoreBackupToggle = u"chkRestoreN64"_s, .printButton = u"cmdPrintN64"_s,
                      .exportButton = u"cmdSaveN64"_s, .boxArt = u"PicBoxN64"_s, .feedbackBar = u"ProgressBar3"_s,
                      .header = u"Image3"_s, .fact1Label = u"lblN641"_s, .fact2Label = u"lblN642"_s,
                      .releaseField = u"txtN6420"_s, .currentTimeField = u"txtN6421"_s, .consoleLink = u"Label7"_s};
        p.restoredMessage = QString::fromUtf8(QT_TRANSLATE_NOOP("ConsoleProfile", "Your Saturn collection has been restored!"));
        p.printHeading = QString::fromUtf8(QT_TRANSLATE_NOOP("ConsoleProfile", "Saturn Games List"));
        p.exportHeading = u"Saturn Games Collection"_s;
        p.accessoriesHeading = QString::fromUtf8(QT_TRANSLATE_NOOP("ConsoleProfile", "Saturn Systems and Accessories"));
        p.releaseText = u"5/11/1995 22:00:00"_s;
        p.subjectPhrase = QString::fromUtf8(QT_TRANSLATE_NOOP("ConsoleProfile", "\u2022 The Saturn was released "));
        p.releaseNote = QString::fromUtf8(QT_TRANSLATE_NOOP("ConsoleProfile", " Released in the US on 5/11/1995 "));
        p.fact2Text = joinFacts({QString::fromUtf8(QT_TRANSLATE_NOOP("ConsoleProfile", "\u2022  The top selling Saturn game was Virtual Fighter 2 at 2.5 million sold! ")),
                                 QString::fromUtf8(QT_TRANSLATE_NOOP("ConsoleProfile", "The last Saturn game was Magic Knight Rayearth, released 11/30/98 in North America.")),
                                 QString::fromUtf8(QT_TRANSLATE_NOOP("ConsoleProfile", "\u2022 You can not play Call of Duty on the Sega Saturn.")),
                                 QString::fromUtf8(QT_TRANSLATE_NOOP("ConsoleProfile", "The Sega Saturn does not play PS4 games."))});
        p.boxArtSize = QSize(73, 101);
        p.boxArtFolder = u"Box-Art/sat"_s;
        p.linkName = u"Sega Saturn"_s;
        p.priceGuidePath = u"sega-saturn"_s;
        all << p;
    }
    {
        ConsoleProfile p = makeProfile(u"DC"_s, 4, u"Dreamcast"_s, QString::fromUtf8(QT_TRANSLATE_NOOP("ConsoleProfile", "Total DC Games ")), disc, u"Case"_s, darkBlue, orange);
                p.elements = {.picker = u"Combo6"_s, .noteBox = u"Text3"_s,
                      .conditionBoxes = {u"Check13"_s, u"Check14"_s, u"Check15"_s, u"Check16"_s, u"chkNewNGC"_s},
                      .addButton = u"Command19"_s, .collectionList = u"ListNGC"_s, .collectionView = u"RichTextBox4"_s,
                      .totalBox = u"Text6"_s, .saveGamesButton = u"Command20"_s, .accessoriesBox = u"NGCstuffText"_s,
                      .saveAccessoriesButton = u"Command20save"_s, .createBackupButton = u"Command21"_s,
                      .restoreBackupToggle = u"chkRestoreNGC"_s, .printButton = u"cmdPrintNGC"_s,
                      .exportButton = u"cmdSaveNGC"_s, .boxArt = u"PicBoxNGC"_s, .feedbackBar = u"ProgressBar4"_s,
                      .header = u"Image6"_s, .fact1Label = u"lblNGC1"_s, .fact2Label = u"lblNGC2"_s,
                      .releaseField = u"txtNGC20"_s, .currentTimeField = u"txtNGC21"_s,
                      .consoleLink = u"lblNintendoGC"_s};
        p.restoredMessage = QString::fromUtf8(QT_TRANSLATE_NOOP("ConsoleProfile", "Your DC collection has been restored!"));
        p.printHeading = QString::fromUtf8(QT_TRANSLATE_NOOP("ConsoleProfile", "DC Games List"));
        p.exportHeading = u"DC Games Collection"_s;
        p.accessoriesHeading = QString::fromUtf8(QT_TRANSLATE_NOOP("ConsoleProfile", "DC Systems and Accessories"));
        p.releaseText = u"9/9/1999 22:00:00"_s;
        p.subjectPhrase = QString::fromUtf8(QT_TRANSLATE_NOOP("ConsoleProfile", "\u2022 The DC was released "));
        p.releaseNote = QString::fromUtf8(QT_TRANSLATE_NOOP("ConsoleProfile", " Released in the US on 9/9/1999 "));
        p.fact2Text = joinFacts({QString::fromUtf8(QT_TRANSLATE_NOOP("ConsoleProfile", "\u2022 The Sega Dreamcast was the first 128-bit console in the market.")),
                                 QString::fromUtf8(QT_TRANSLATE_NOOP("ConsoleProfile", " The Dreamcast was also the first console which allowed real-time online play feature.")),
                                 QString::fromUtf8(QT_TRANSLATE_NOOP("ConsoleProfile", "\u2022 The first version of this console was released at a price of $199.99.")),
                                 QString::fromUtf8(QT_TRANSLATE_NOOP("ConsoleProfile", "The logo of the Dreamcast console means \u201Corigin of power\u201D."))});
        p.boxArtSize = QSize(73, 72);
        p.boxArtFolder = u"Box-Art/dc"_s;
        p.linkName = u"Sega Dreamcast"_s;
        p.priceGuidePath = u"sega-dreamcast"_s;
        all << p;
    }
    {
        ConsoleProfile p = makeProfile(u"GG"_s, 5, u"Game Gear"_s, QString::fromUtf8(QT_TRANSLATE_NOOP("ConsoleProfile", "Total GG Games ")), cart, u"Box"_s, darkBlue, lightOrange);
                p.elements = {.picker = u"Combo7"_s, .noteBox = u"Text22"_s,
                      .conditionBoxes = {u"Check17"_s, u"Check18"_s, u"Check19"_s, u"Check20"_s, u"chkNewWii"_s},
                      .addButton = u"Command23"_s, .collectionList = u"ListWii"_s, .collectionView = u"RichTextBox5"_s,
                      .totalBox = u"Text19"_s, .saveGamesButton = u"Command24"_s, .accessoriesBox = u"WiistuffText"_s,
                      .saveAccessoriesButton = u"Command24save"_s, .createBackupButton = u"Command25"_s,
                      .restoreBackupToggle = u"chkRestoreWii"_s, .printButton = u"cmdPrintWii"_s,
                      .exportButton = u"cmdSaveWii"_s, .boxArt = u"PicBoxWii"_s, .feedbackBar = u"ProgressBar5"_s,
                      .header = u"Image7"_s, .fact1Label = u"lblWii1"_s, .fact2Label = u"lblWii2"_s,
                      .releaseField = u"txtWii20"_s, .currentTimeField = u"txtWii21"_s, .consoleLink = u"Label33"_s};
        p.restoredMessage = QString::fromUtf8(QT_TRANSLATE_NOOP("ConsoleProfile", "Your GG collection has been restored!"));
        p.printHeading = QString::fromUtf8(QT_TRANSLATE_NOOP("ConsoleProfile", "GG  Games List"));
        p.exportHeading = u"GG Games Collection"_s;
        p.accessoriesHeading = QString::fromUtf8(QT_TRANSLATE_NOOP("ConsoleProfile", "GG Systems and Accessories"));
        p.releaseText = u"4/26/1991 22:00:00"_s;
        p.subjectPhrase = QString::fromUtf8(QT_TRANSLATE_NOOP("ConsoleProfile", "\u2022 The GG was released "));
        p.releaseNote = QString::fromUtf8(QT_TRANSLATE_NOOP("ConsoleProfile", " Released in the US on 4/26/1991 "));
        p.fact2Text = joinFacts({QString::fromUtf8(QT_TRANSLATE_NOOP("ConsoleProfile", "\u2022 Just over eight million Game Gear units were sold in all ")),
                                 QString::fromUtf8(QT_TRANSLATE_NOOP("ConsoleProfile", " and the top-selling game, to very little surprise, was Sonic the Hedgehog.")),
                                 QString::fromUtf8(QT_TRANSLATE_NOOP("ConsoleProfile", "\u2022 Technical Specifications - Processor: Zilog Z80 8-bit, Processor Speed: 3.579545 MHz,")),
                                 QString::fromUtf8(QT_TRANSLATE_NOOP("ConsoleProfile", "RAM: 24 KB, Audio: Texas Instruments SN76489, Max Sprites: 64, Sprite Size: 8x8")),
                                 QString::fromUtf8(QT_TRANSLATE_NOOP("ConsoleProfile", "Screen Size: 3.2 In, Res: 160 x 144 pixels, Colors Avail: 4,096, Colors on screen: 32."))});
        p.boxArtSize = QSize(69, 98);
        p.boxArtFolder = u"Box-Art/gg"_s;
        p.linkName = u"Sega Game Gear"_s;
        p.priceGuidePath = u"sega-game-gear"_s;
        all << p;
    }
    {
        ConsoleProfile p = makeProfile(u"PICO"_s, 6, u"Pico"_s, QString::fromUtf8(QT_TRANSLATE_NOOP("ConsoleProfile", "Total PICO Games ")), cart, u"Box"_s, darkBlue, lightOrange);
                p.elements = {.picker = u"Combo8"_s, .noteBox = u"Text25"_s,
                      .conditionBoxes = {u"Check21"_s, u"Check22"_s, u"Check23"_s, u"Check24"_s, u"chkNewWiiu"_s},
                      .addButton = u"Command27"_s, .collectionList = u"ListWiiu"_s,
                      .collectionView = u"RichTextBox6"_s, .totalBox = u"Text28"_s,
                      .saveGamesButton = u"cmdWiiuSave"_s, .accessoriesBox = u"WiiustuffText"_s,
                      .saveAccessoriesButton = u"cmdWiiuSave2"_s, .createBackupButton = u"Command29"_s,
                      .restoreBackupToggle = u"chkRestoreWiiu"_s, .printButton = u"Command31"_s,
                      .exportButton = u"Command32"_s, .boxArt = u"PicBoxWiiu"_s, .feedbackBar = u"ProgressBar6"_s,
                      .header = u"Image8"_s, .fact1Label = u"lblWiiu1"_s, .fact2Label = u"lblWiiu2"_s,
                      .releaseField = u"txtWiiu20"_s, .currentTimeField = u"txtWiiu21"_s, .consoleLink = u"Label40"_s};
        p.restoredMessage = QString::fromUtf8(QT_TRANSLATE_NOOP("ConsoleProfile", "Your PICO collection has been restored!"));
        p.printHeading = QString::fromUtf8(QT_TRANSLATE_NOOP("ConsoleProfile", "PICO Games List"));
        p.exportHeading = u"PICO Games Collection"_s;
        p.accessoriesHeading = QString::fromUtf8(QT_TRANSLATE_NOOP("ConsoleProfile", "PICO Systems and Accessories"));
        p.releaseText = u"11/1/1994 22:00:00"_s;
        p.subjectPhrase = QString::fromUtf8(QT_TRANSLATE_NOOP("ConsoleProfile", "\u2022 The Sega Pico was released "));
        p.releaseNote = QString::fromUtf8(QT_TRANSLATE_NOOP("ConsoleProfile", " Released in the US on 11/1/1994 "));
        p.fact2Text = joinFacts({QString::fromUtf8(QT_TRANSLATE_NOOP("ConsoleProfile", "\u2022 The Sega Pico has only 20 games in the U.S.")),
                                 QString::fromUtf8(QT_TRANSLATE_NOOP("ConsoleProfile", " The system was discontinued in the U.S in 1998.")),
                                 QString::fromUtf8(QT_TRANSLATE_NOOP("ConsoleProfile", "\u2022 Japan enjoyed nearly 300 games ")),
                                 QString::fromUtf8(QT_TRANSLATE_NOOP("ConsoleProfile", " and it wasn't discontinued there until 2005."))});
        p.boxArtSize = QSize(73, 94);
        p.boxArtFolder = u"Box-Art/pico"_s;
        p.linkName = u"Sega PICO"_s;
        p.auctionWords = u"Sega Pico"_s;
        all << p;
    }
    return all;
}

} // namespace

QString shownText(const QString& tableText)
{
    return QCoreApplication::translate("ConsoleProfile", tableText.toUtf8().constData());
}

QString shownFacts(const QString& facts)
{
    QStringList lines = facts.split(QStringLiteral("\r\n"));
    for (QString& line : lines)
        if (!line.isEmpty())
            line = shownText(line);
    return lines.join(QStringLiteral("\r\n"));
}

const QList<ConsoleProfile>& consoleProfiles()
{
    static const QList<ConsoleProfile> profiles = buildProfiles();
    return profiles;
}

const ConsoleProfile* profileByCode(const QString& code)
{
    for (const ConsoleProfile& p : consoleProfiles())
        if (p.code == code)
            return &p;
    return nullptr;
}

const ConsoleProfile* profileByTab(int tab)
{
    for (const ConsoleProfile& p : consoleProfiles())
        if (p.tab == tab)
            return &p;
    return nullptr;
}

} // namespace tallyvault
