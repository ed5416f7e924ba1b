#include "ConsoleProfile.h"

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
        ConsoleProfile p = makeProfile("SMS", 1, "Master System", "Total SMS Games ", cart, "Case", blue, orange);
                p.elements = {.picker = "Combo1", .noteBox = "Text1",
                      .conditionBoxes = {"Check1", "Check2", "Check3", "Check4", "CheckNewnes"},
                      .addButton = "Command1", .collectionList = "ListNES", .collectionView = "RichTextBox1",
                      .totalBox = "Text15", .saveGamesButton = "Command2", .accessoriesBox = "SMSstuffText",
                      .saveAccessoriesButton = "Command2save", .createBackupButton = "Command3",
                      .restoreBackupToggle = "chkRestoreNES", .printButton = "Command17",
                      .exportButton = "Command18", .boxArt = "PicBoxNES", .feedbackBar = "ProgressBar1",
                      .header = "Image1", .fact1Label = "lblNES", .fact2Label = "lblNES2",
                      .releaseField = "txtText20", .currentTimeField = "txtText21", .consoleLink = "Label2"};
        p.restoredMessage = "Your SMS collection has been restored!";
        p.printHeading = "SMS Games List";
        p.exportHeading = "SMS Games Collection";
        p.accessoriesHeading = "SMS Systems and Accessories";
        p.releaseText = "6/1/1986 22:00:00";
        p.subjectPhrase = QString::fromUtf8("\u2022 The SMS was released ");
        p.releaseNote = " Released in the US on 6/1/1986 ";
        p.fact2Text = joinFacts({QString::fromUtf8("\u2022 Some older models of the SMS have a hidden games (Snail Maze + Others)"),
                                 " Turn it on without a cartridge and press up + both buttons. ",
                                 QString::fromUtf8("\u2022 There are 114 licensed games in the Sega Master System US library. "),
                                 " Sonic the Hedgehog was the last game sold for the system in the United States."});
        p.boxArtSize = QSize(74, 99);
        p.boxArtFolder = "Box-Art/sms";
        p.linkName = "Sega Master System";
        p.priceGuidePath = "sega-master-system";
        all << p;
    }
    {
        ConsoleProfile p = makeProfile("GEN", 2, "Genesis / 32x / CD", "Total Gen Games ", cart, "Box", darkBlue, orange);
                p.elements = {.picker = "Combo3", .noteBox = "Text2",
                      .conditionBoxes = {"Check5", "Check6", "Check7", "Check8", "chkNewSnes"},
                      .addButton = "Command5", .collectionList = "ListSNES", .collectionView = "RichTextBox2",
                      .totalBox = "Text16", .saveGamesButton = "Command6", .accessoriesBox = "SNESstuffText",
                      .saveAccessoriesButton = "Command6save", .createBackupButton = "Command7",
                      .restoreBackupToggle = "chkRestoreSNES", .printButton = "cmdPrintSNES",
                      .exportButton = "cmdSaveSNES", .boxArt = "PicBoxSNES", .feedbackBar = "ProgressBar2",
                      .header = "Image2", .fact1Label = "lblSNES1", .fact2Label = "lblSNES2",
                      .releaseField = "txtSNES20", .currentTimeField = "txtSNES22", .consoleLink = "Label4"};
        p.restoredMessage = "Your Genesis Collection has been restored!";
        p.printHeading = "Genesis / 32x / Sega CD Games List";
        p.exportHeading = "Genesis / 32x / Sega CD Games Collection";
        p.accessoriesHeading = "Genesis / 32x / Sega CD Systems and Accessories";
        p.releaseText = "8/14/1989 22:00:00";
        p.subjectPhrase = QString::fromUtf8("\u2022 The Genesis was released ");
        p.releaseNote = " Released in the US on 8/14/1989 ";
        p.fact2Text = joinFacts({QString::fromUtf8("\u2022 The top selling Genesis game was Sonic the Hedgehog at 15 million sold! "),
                                 "The last Genesis game was Frogger, released 6.1.1998 in North America.",
                                 QString::fromUtf8("\u2022 The 32X was released in the U.S November 21, 1994. "),
                                 " The Sega CD was released in the U.S October 15, 1992."});
        p.boxArtSize = QSize(73, 96);
        p.boxArtFolder = "Box-Art/gen";
        p.linkName = "Sega Genesis";
        p.priceGuidePath = "sega-genesis";
        all << p;
    }
    {
        ConsoleProfile p = makeProfile("SAT", 3, "Saturn", "Total Sat Games ", disc, "Case", darkBlue, lightOrange);
                p.elements = {.picker = "Combo5", .noteBox = "Text13",
                      .conditionBoxes = {"Check9", "Check10", "Check11", "Check12", "chkNewN64"},
                      .addButton = "Command9", .collectionList = "ListN64", .collectionView = "RichTextBox3",
                      .totalBox = "Text17", .saveGamesButton = "Command10", .accessoriesBox = "N64stuffText",
                      .saveAccessoriesButton = "Command10save", .createBackupButton = "Command11",
                      .restoreBackupToggle = "chkRestoreN64", .printButton = "cmdPrintN64",
                      .exportButton = "cmdSaveN64", .boxArt = "PicBoxN64", .feedbackBar = "ProgressBar3",
                      .header = "Image3", .fact1Label = "lblN641", .fact2Label = "lblN642",
                      .releaseField = "txtN6420", .currentTimeField = "txtN6421", .consoleLink = "Label7"};
        p.restoredMessage = "Your Saturn collection has been restored!";
        p.printHeading = "Saturn Games List";
        p.exportHeading = "Saturn Games Collection";
        p.accessoriesHeading = "Saturn Systems and Accessories";
        p.releaseText = "5/11/1995 22:00:00";
        p.subjectPhrase = QString::fromUtf8("\u2022 The Saturn was released ");
        p.releaseNote = " Released in the US on 5/11/1995 ";
        p.fact2Text = joinFacts({QString::fromUtf8("\u2022  The top selling Saturn game was Virtual Fighter 2 at 2.5 million sold! "),
                                 "The last Saturn game was Magic Knight Rayearth, released 11/30/98 in North America.",
                                 QString::fromUtf8("\u2022 You can not play Call of Duty on the Sega Saturn."),
                                 "The Sega Saturn does not play PS4 games."});
        p.boxArtSize = QSize(73, 101);
        p.boxArtFolder = "Box-Art/sat";
        p.linkName = "Sega Saturn";
        p.priceGuidePath = "sega-saturn";
        all << p;
    }
    {
        ConsoleProfile p = makeProfile("DC", 4, "Dreamcast", "Total DC Games ", disc, "Case", darkBlue, orange);
                p.elements = {.picker = "Combo6", .noteBox = "Text3",
                      .conditionBoxes = {"Check13", "Check14", "Check15", "Check16", "chkNewNGC"},
                      .addButton = "Command19", .collectionList = "ListNGC", .collectionView = "RichTextBox4",
                      .totalBox = "Text6", .saveGamesButton = "Command20", .accessoriesBox = "NGCstuffText",
                      .saveAccessoriesButton = "Command20save", .createBackupButton = "Command21",
                      .restoreBackupToggle = "chkRestoreNGC", .printButton = "cmdPrintNGC",
                      .exportButton = "cmdSaveNGC", .boxArt = "PicBoxNGC", .feedbackBar = "ProgressBar4",
                      .header = "Image6", .fact1Label = "lblNGC1", .fact2Label = "lblNGC2",
                      .releaseField = "txtNGC20", .currentTimeField = "txtNGC21",
                      .consoleLink = "lblNintendoGC"};
        p.restoredMessage = "Your DC collection has been restored!";
        p.printHeading = "DC Games List";
        p.exportHeading = "DC Games Collection";
        p.accessoriesHeading = "DC Systems and Accessories";
        p.releaseText = "9/9/1999 22:00:00";
        p.subjectPhrase = QString::fromUtf8("\u2022 The DC was released ");
        p.releaseNote = " Released in the US on 9/9/1999 ";
        p.fact2Text = joinFacts({QString::fromUtf8("\u2022 The Sega Dreamcast was the first 128-bit console in the market."),
                                 " The Dreamcast was also the first console which allowed real-time online play feature.",
                                 QString::fromUtf8("\u2022 The first version of this console was released at a price of $199.99."),
                                 QString::fromUtf8("The logo of the Dreamcast console means \u201Corigin of power\u201D.")});
        p.boxArtSize = QSize(73, 72);
        p.boxArtFolder = "Box-Art/dc";
        p.linkName = "Sega Dreamcast";
        p.priceGuidePath = "sega-dreamcast";
        all << p;
    }
    {
        ConsoleProfile p = makeProfile("GG", 5, "Game Gear", "Total GG Games ", cart, "Box", darkBlue, lightOrange);
                p.elements = {.picker = "Combo7", .noteBox = "Text22",
                      .conditionBoxes = {"Check17", "Check18", "Check19", "Check20", "chkNewWii"},
                      .addButton = "Command23", .collectionList = "ListWii", .collectionView = "RichTextBox5",
                      .totalBox = "Text19", .saveGamesButton = "Command24", .accessoriesBox = "WiistuffText",
                      .saveAccessoriesButton = "Command24save", .createBackupButton = "Command25",
                      .restoreBackupToggle = "chkRestoreWii", .printButton = "cmdPrintWii",
                      .exportButton = "cmdSaveWii", .boxArt = "PicBoxWii", .feedbackBar = "ProgressBar5",
                      .header = "Image7", .fact1Label = "lblWii1", .fact2Label = "lblWii2",
                      .releaseField = "txtWii20", .currentTimeField = "txtWii21", .consoleLink = "Label33"};
        p.restoredMessage = "Your GG collection has been restored!";
        p.printHeading = "GG  Games List";
        p.exportHeading = "GG Games Collection";
        p.accessoriesHeading = "GG Systems and Accessories";
        p.releaseText = "4/26/1991 22:00:00";
        p.subjectPhrase = QString::fromUtf8("\u2022 The GG was released ");
        p.releaseNote = " Released in the US on 4/26/1991 ";
        p.fact2Text = joinFacts({QString::fromUtf8("\u2022 Just over eight million Game Gear units were sold in all "),
                                 " and the top-selling game, to very little surprise, was Sonic the Hedgehog.",
                                 QString::fromUtf8("\u2022 Technical Specifications - Processor: Zilog Z80 8-bit, Processor Speed: 3.579545 MHz,"),
                                 "RAM: 24 KB, Audio: Texas Instruments SN76489, Max Sprites: 64, Sprite Size: 8x8",
                                 "Screen Size: 3.2 In, Res: 160 x 144 pixels, Colors Avail: 4,096, Colors on screen: 32."});
        p.boxArtSize = QSize(69, 98);
        p.boxArtFolder = "Box-Art/gg";
        p.linkName = "Sega Game Gear";
        p.priceGuidePath = "sega-game-gear";
        all << p;
    }
    {
        ConsoleProfile p = makeProfile("PICO", 6, "Pico", "Total PICO Games ", cart, "Box", darkBlue, lightOrange);
                p.elements = {.picker = "Combo8", .noteBox = "Text25",
                      .conditionBoxes = {"Check21", "Check22", "Check23", "Check24", "chkNewWiiu"},
                      .addButton = "Command27", .collectionList = "ListWiiu",
                      .collectionView = "RichTextBox6", .totalBox = "Text28",
                      .saveGamesButton = "cmdWiiuSave", .accessoriesBox = "WiiustuffText",
                      .saveAccessoriesButton = "cmdWiiuSave2", .createBackupButton = "Command29",
                      .restoreBackupToggle = "chkRestoreWiiu", .printButton = "Command31",
                      .exportButton = "Command32", .boxArt = "PicBoxWiiu", .feedbackBar = "ProgressBar6",
                      .header = "Image8", .fact1Label = "lblWiiu1", .fact2Label = "lblWiiu2",
                      .releaseField = "txtWiiu20", .currentTimeField = "txtWiiu21", .consoleLink = "Label40"};
        p.restoredMessage = "Your PICO collection has been restored!";
        p.printHeading = "PICO Games List";
        p.exportHeading = "PICO Games Collection";
        p.accessoriesHeading = "PICO Systems and Accessories";
        p.releaseText = "11/1/1994 22:00:00";
        p.subjectPhrase = QString::fromUtf8("\u2022 The Sega Pico was released ");
        p.releaseNote = " Released in the US on 11/1/1994 ";
        p.fact2Text = joinFacts({QString::fromUtf8("\u2022 The Sega Pico has only 20 games in the U.S."),
                                 " The system was discontinued in the U.S in 1998.",
                                 QString::fromUtf8("\u2022 Japan enjoyed nearly 300 games "),
                                 " and it wasn't discontinued there until 2005."});
        p.boxArtSize = QSize(73, 94);
        p.boxArtFolder = "Box-Art/pico";
        p.linkName = "Sega PICO";
        p.auctionWords = "Sega Pico";
        all << p;
    }
    return all;
}

} // namespace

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
