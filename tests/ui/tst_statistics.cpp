// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Clock.h"
#include "Dialogs.h"
#include "MainWindow.h"
#include "PriceGuide.h"
#include "Sounds.h"
#include "StatisticsCharts.h"
#include "StatisticsDialog.h"
#include "TestEnvironment.h"
#include "UiHelpers.h"
#include "ValueHistory.h"

#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>

using namespace tallyvault;
using namespace tallyvault::test;

namespace {
const QString guideFile = QStringLiteral("prices/pricecharting-sega-2026-03-01.csv");

// The Genesis list the price guide's tests value by hand at $1186.25, three copies with a
// price paid and a purchase date.
const QByteArray genesis = "\x95 32x Doom | ID Software | 1994 | paid $30.00, bought 2024-05-01 | * Complete *\r\n"
                           "\x95 Altered Beast | Sega\r\n"
                           "\x95 Columns | Sega | paid $2.50, bought 2023-11-20 | Cart Only\r\n"
                           "\x95 Sega CD Ecco the Dolphin | Sega | Disc Only\r\n"
                           "\x95 Sonic The Hedgehog | Sega | Cart & Box\r\n"
                           "\x95 Sonic The Hedgehog | Sega | Cart & Manual\r\n"
                           "\x95 Streets of Rage 2 | Sega | paid $25.00, bought 2024 | * Sealed *\r\n";

// The rows of a table as "cell|cell|…".
QStringList rowsOf(const QTableWidget* table)
{
    QStringList out;
    for (int r = 0; r < table->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < table->columnCount(); ++c)
            cells << (table->item(r, c) ? table->item(r, c)->text() : QString());
        out << cells.join(QLatin1Char('|'));
    }
    return out;
}

QTableWidget* tableOf(StatisticsDialog& d, const char* name)
{
    for (int i = 0; i < d.tabs()->count(); ++i)
        if (d.tabs()->widget(i)->objectName() == QLatin1String(name))
            return child<QTableWidget>(d.tabs()->widget(i), "Numbers");
    qFatal("no picture %s", name);
    return nullptr;
}

QPalette darkPalette()
{
    QPalette p;
    p.setColor(QPalette::Window, QColor(0x2b, 0x2b, 0x2b));
    p.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
    p.setColor(QPalette::Text, QColor(0xe6, 0xe6, 0xe6));
    p.setColor(QPalette::WindowText, QColor(0xe6, 0xe6, 0xe6));
    p.setColor(QPalette::Highlight, QColor(0x3d, 0xae, 0xe9));
    return p;
}
} // namespace

class TestStatistics : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        Dialogs::setNonInteractive(true);
        Sounds::setMuted(true);
    }
    void init() { Dialogs::reset(); }
    void pageShowsTheWindowsFigures();
    void picturesSaveAsPngAndSvg();
    void picturesFollowThePalette_data();
    void picturesFollowThePalette();
};

// "Statistics…" on the home tab: every picture with its table, the numbers of the lists as the
// window holds them and of the value history.
void TestStatistics::pageShowsTheWindowsFigures()
{
    TestEnvironment env;
    QDir().mkpath(env.dataFolder());
    TestEnvironment::writeBytes(env.path("GEN.txt"), genesis);
    QVERIFY(keepPriceGuide(readPriceGuideFile(TestEnvironment::fixture(guideFile))).ok);
    QVERIFY(recordValueHistory().ok);
    MainWindow window;
    window.load();
    QWidget* home = window.tabs()->widget(0);

    QStringList seen;
    QTimer::singleShot(0, [&seen] {
        auto* d = qobject_cast<StatisticsDialog*>(QApplication::activeModalWidget());
        if (!d)
            return;
        for (int i = 0; i < d->tabs()->count(); ++i)
            seen << d->tabs()->tabText(i);
        seen << rowsOf(tableOf(*d, "value-per-console")).filter("Genesis");
        seen << rowsOf(tableOf(*d, "paid-and-value"));
        seen << rowsOf(tableOf(*d, "bought-per-year"));
        seen << rowsOf(tableOf(*d, "value-over-time"));
        seen << rowsOf(tableOf(*d, "most-valuable")).first();
        d->reject();
    });
    child<QPushButton>(home, "StatisticsButton")->click();
    // Paid 30.00 + 2.50 + 25.00; of those copies the guide prices Doom complete (40.00) and
    // Streets of Rage 2 sealed (1120.00), not a loose Columns.
    QCOMPARE(seen, (QStringList {"Owned and missing per console", "Completion per console", "Value per console",
                                 "Value over time", "Paid and worth now", "Games bought per year", "Conditions",
                                 "The 10 most valuable games you own", "Genesis / 32x / CD|$1186.25",
                                 "Paid (3 copies)|$57.50", "Worth now (2 priced)|$1160.00", "2023|1", "2024|2",
                                 "2026-03-01|$1186.25", "Streets of Rage 2 (GEN, * Sealed *)|$1120.00"}));
}

void TestStatistics::picturesSaveAsPngAndSvg()
{
    TestEnvironment env;
    QDir().mkpath(env.dataFolder());
    CollectionStatistics stats;
    stats.hasGuide = true;
    stats.currency = QStringLiteral("$");
    stats.valueOverTime = {{"2026-01-01", 1000, 0}, {"2026-03-01", 2500, 0}};
    StatisticsDialog d(stats);
    const int overTime = 3;
    QCOMPARE(d.charts().at(overTime).fileName, QStringLiteral("value-over-time"));
    QTemporaryDir out;
    Dialogs::queueFileName(out.filePath("value.png"));
    QVERIFY(d.savePicture(overTime, false));
    const QImage png(out.filePath("value.png"));
    QVERIFY(!png.isNull());
    QVERIFY(png.width() >= 800 && png.height() >= 500);
    Dialogs::queueFileName(out.filePath("value.svg"));
    QVERIFY(d.savePicture(overTime, true));
    const QByteArray svg = TestEnvironment::readBytes(out.filePath("value.svg"));
    QVERIFY(svg.contains("<svg"));
    QVERIFY(svg.contains("Value over time"));
    QVERIFY(svg.contains("2026-03-01"));
    // Never over one of the program's own files.
    TestEnvironment::writeBytes(env.path("value-history.csv"), "kept");
    Dialogs::queueFileName(env.path("value-history.csv"));
    QVERIFY(!d.savePicture(overTime, false));
    QCOMPARE(Dialogs::asked().constLast().icon, Dialogs::Icon::Warning);
    QCOMPARE(TestEnvironment::readBytes(env.path("value-history.csv")), QByteArray("kept"));
    // A picture of nothing is not offered for saving.
    QVERIFY(d.charts().at(5).isEmpty()); // no purchase dates
    QVERIFY(!child<QPushButton>(d.tabs()->widget(5), "SavePng")->isEnabled());
}

void TestStatistics::picturesFollowThePalette_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
}

// The picture is drawn on the palette's base in its highlight: a dark desktop gets a dark
// picture, with the text in the palette's text colour.
void TestStatistics::picturesFollowThePalette()
{
    QFETCH(bool, dark);
    const QPalette palette = dark ? darkPalette() : QApplication::palette();
    CollectionStatistics stats;
    stats.conditions = {3, 1, 0, 2, 0, 1};
    const Chart conditions = statisticsCharts(stats).at(6);
    QCOMPARE(conditions.fileName, QStringLiteral("conditions"));
    const QImage image = QImage::fromData(chartPng(conditions, QSize(640, 400), palette), "PNG");
    QCOMPARE(image.pixelColor(2, 2), palette.color(QPalette::Base));
    QHash<QRgb, int> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++colours[image.pixel(x, y)];
    QVERIFY(colours.value(palette.color(QPalette::Highlight).rgb()) > 500); // the bars
    // Some text in the text colour (or its anti-aliased edge toward it).
    int nearText = 0;
    const QColor text = palette.color(QPalette::Text);
    for (auto it = colours.cbegin(); it != colours.cend(); ++it) {
        const QColor c = QColor::fromRgb(it.key());
        if (qAbs(c.lightness() - text.lightness()) < 40 && qAbs(c.lightness() - palette.color(QPalette::Base).lightness()) > 100)
            nearText += it.value();
    }
    QVERIFY(nearText > 50);
}

QTEST_MAIN(TestStatistics)
#include "tst_statistics.moc"
