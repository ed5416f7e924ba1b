// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CatalogueIndex.h"
#include "CollectionState.h"
#include "ConsoleProfile.h"
#include "GameCatalogue.h"
#include "Ownership.h"
#include "PhonePage.h"
#include "PriceTable.h"
#include "TestEnvironment.h"
#include "WantList.h"

#include <QCryptographicHash>
#include <QDir>
#include <QRegularExpression>
#include <QTest>

using namespace tallyvault;
using tallyvault::test::TestEnvironment;

namespace {
const QString b = QString::fromUtf8("\u2022 ");
const QDateTime made(QDate(2026, 3, 14), QTime(15, 9));

using tallyvault::test::cp1252;

GamePrices loose(Cents cents, Cents cib = -1)
{
    GamePrices p;
    p.set(PriceKind::Loose, cents);
    if (cib >= 0)
        p.set(PriceKind::Cib, cib);
    return p;
}

// The text between an opening and a closing tag, as the browser hashes it.
QByteArray element(const QByteArray& html, const QByteArray& tag)
{
    const qsizetype open = html.indexOf("<" + tag + ">");
    const qsizetype close = html.indexOf("</" + tag + ">", open);
    if (open < 0 || close < 0)
        return {};
    const qsizetype from = open + tag.size() + 2;
    return html.mid(from, close - from);
}
} // namespace

class TestPhonePage : public QObject
{
    Q_OBJECT
private slots:
    void listsShowWithoutScript();
    void nothingLeavesThePage();
    void sixThousandEntriesStaySmall();
    void unreadableListIsRefused();
    void figuresAndValueOverTime();
};

void TestPhonePage::listsShowWithoutScript()
{
    TestEnvironment env;
    TestEnvironment::writeBytes(env.path("SMS.txt"),
                                cp1252(b + "ALF | Sega | <b>boxed</b> & \"mint\" | * Complete *\r\n" + b
                                       + "Zillion | Sega\r\n" + b + "My Homebrew | Me | Cart Only\r\n"));
    QVERIFY(writeWantList(*profileByCode("SMS"), {b + "Black Belt | Sega"}).ok);
    PriceTable guide;
    guide.currency = "$";
    guide.date = "2026-03-01";
    guide.add("SMS", b + "ALF | Sega", loose(700, 2000));
    guide.add("SMS", b + "Black Belt | Sega", loose(250, 800));
    QVERIFY(writePriceTable(guide).ok);

    const QString html = QString::fromUtf8(phonePageHtml(readCollectionState(), made));
    // The user's note is text, never markup.
    QVERIFY(html.contains("</span>ALF | Sega <span class=\"c c3\">* Complete *</span> <span class=\"n\">&lt;b&gt;boxed&lt;/b&gt; "
                          "&amp; &quot;mint&quot;</span>"));
    QVERIFY(!html.contains("<b>boxed"));
    QVERIFY(html.contains("<li><span class=\"p\">$20.00</span>ALF")); // complete: CIB
    QVERIFY(html.contains("<li>My Homebrew | Me <span class=\"c c0\">Cart Only</span>"));
    QVERIFY(html.contains("Your games (3)"));
    QVERIFY(html.contains("Wanted (1)"));
    const qsizetype smsGames = CatalogueIndex::forConsole("SMS").gameCount();
    QVERIFY(html.contains(QStringLiteral("Missing (%1)").arg(smsGames - 2)));
    QVERIFY(html.contains(QStringLiteral("Owned 2 of %1 (1%)").arg(smsGames)));
    QVERIFY(html.contains("Value of your games: $20.00 (1 of 2 priced)"));
    QVERIFY(html.contains("To complete: $2.50"));
    QVERIFY(html.contains("loose $2.50 · CIB $8.00</span>Black Belt | Sega <span class=\"w\">wanted</span>"));
    // The Genesis tab counts its three parts apiece.
    QVERIFY(html.contains(QRegularExpression("32X: Owned 0 of \\d+ \\(0%\\)")));
    // Without scripting the search field stays hidden and every list is plain markup.
    QVERIFY(html.contains("<input id=\"q\" type=\"search\" hidden"));
    QCOMPARE(html.count("<section id="), consoleProfiles().size());
    QVERIFY(!html.contains(QRegularExpression("<(li|ul|section|div)[^>]* hidden")));
}

void TestPhonePage::nothingLeavesThePage()
{
    TestEnvironment env;
    TestEnvironment::writeBytes(env.path("GEN.txt"),
                                cp1252(b + "Columns | Sega | see https://example.org/a.png | Cart Only\r\n"));
    const QByteArray html = phonePageHtml(readCollectionState(), made);
    // The one address is the user's note, as text.
    QCOMPARE(html.count("https://"), 1);
    QVERIFY(html.contains("see https://example.org/a.png </span>") || html.contains("see https://example.org/a.png</span>"));
    for (const char* fetching : {"src=", "href=\"http", "href=\"//", "url(", "@import", "<link", "<img", "<iframe",
                                 "<object", "<embed", "fetch(", "XMLHttpRequest", "<form", "srcset"})
        QVERIFY2(!html.contains(fetching), fetching);
    // Its policy forbids every fetch and allows exactly its own style and script.
    const QRegularExpression policyTag("<meta http-equiv=\"Content-Security-Policy\" content=\"([^\"]+)\">");
    const QRegularExpressionMatch policy = policyTag.match(QString::fromUtf8(html));
    QVERIFY(policy.hasMatch());
    const QString p = policy.captured(1);
    QVERIFY(p.startsWith("default-src 'none';"));
    for (const QByteArray& tag : {QByteArray("style"), QByteArray("script")}) {
        const QByteArray body = element(html, tag);
        QVERIFY(!body.isEmpty());
        const QString hash = QString::fromLatin1(QCryptographicHash::hash(body, QCryptographicHash::Sha256).toBase64());
        QVERIFY2(p.contains(QStringLiteral("%1-src 'sha256-%2'").arg(QString::fromLatin1(tag), hash)), qPrintable(p));
        QCOMPARE(html.count("<" + tag), 1); // the only one
    }
    // The policy comes before anything it governs.
    QVERIFY(html.indexOf("Content-Security-Policy") < html.indexOf("<style>"));
    QVERIFY(!QString::fromUtf8(html).contains(QRegularExpression("\\son[a-z]+\\s*="))); // no inline event handlers
}

void TestPhonePage::sixThousandEntriesStaySmall()
{
    TestEnvironment env;
    // Six lists of 1,000 entries: every other catalogue game with a note and a condition, the
    // rest of the user's own, each line as long as a real one with a note. One missing game
    // of each console is wanted.
    qsizetype missing = 0;
    for (const ConsoleProfile& p : consoleProfiles()) {
        const QStringList& rows = GameCatalogue::forConsole(p.code).texts();
        QStringList entries;
        for (int i = 0; i < 1000; ++i) {
            const QString game = 2 * i + 1 < rows.size() ? rows.at(2 * i + 1)
                                                         : b + QStringLiteral("Homebrew number %1 | Me").arg(i);
            entries << game + QStringLiteral(" | bought at the flea market for a fair price, label a little worn | ")
                    + p.conditionLabels.at(i % 5);
        }
        TestEnvironment::writeBytes(env.path(p.collectionFileName()), cp1252(entries.join("\r\n") + "\r\n"));
        QVERIFY(writeWantList(p, {rows.at(2)}).ok);
        missing += Ownership(CatalogueIndex::forConsole(p.code), entries).missingCount();
    }
    PriceTable guide;
    guide.currency = "$";
    for (const ConsoleProfile& p : consoleProfiles())
        for (const QString& row : GameCatalogue::forConsole(p.code).texts())
            guide.add(p.code, row, loose(1999, 4999));
    QVERIFY(writePriceTable(guide).ok);

    const QString path = env.path("phone.html");
    QVERIFY(writePhonePage(path, made).ok);
    const qint64 size = QFileInfo(path).size();
    qInfo("phone page for six 1,000-entry lists: %lld bytes", size);
    QVERIFY2(size < 2 * 1024 * 1024, qPrintable(QString::number(size)));
    // Every entry, every missing game and the wanted ones again under their own heading.
    QCOMPARE(QString::fromUtf8(TestEnvironment::readBytes(path)).count("<li>"), 6000 + missing + 6);
}

void TestPhonePage::unreadableListIsRefused()
{
    TestEnvironment env;
    const QString path = env.path("phone.html");
    TestEnvironment::writeBytes(path, "old page");
    QVERIFY(QDir().mkpath(env.path("DC.txt")));
    const WriteResult r = writePhonePage(path, made);
    QVERIFY(!r.ok);
    QVERIFY2(r.error.contains("DC.txt"), qPrintable(r.error));
    QCOMPARE(TestEnvironment::readBytes(path), QByteArray("old page"));
}

// The collection at a glance above the lists, and its value by each guide as a picture drawn
// in the page's own markup, which its policy allows without a fetch or a style of its own.
void TestPhonePage::figuresAndValueOverTime()
{
    TestEnvironment env;
    TestEnvironment::writeBytes(env.path("SMS.txt"),
                                cp1252(b + "ALF | Sega | paid $5.00, bought 2024-02-01 | * Complete *\r\n" + b
                                       + "Zillion | Sega | paid 2.50, bought 2023\r\n"));
    PriceTable guide;
    guide.currency = "$";
    guide.date = "2026-03-01";
    guide.add("SMS", b + "ALF | Sega", loose(700, 2000));
    QVERIFY(writePriceTable(guide).ok);
    const QList<ValueHistoryRow> history {{"2026-01-01", "SMS", {}, 1500, 0, 1, "$"},
                                          {"2026-03-01", "SMS", {}, 2000, 250, 1, "$"},
                                          {"2026-03-01", "SMS", "Europe", 0, 0, 0, "$"}};
    const QString html = QString::fromUtf8(phonePageHtml(readCollectionState(), made, history));
    const qsizetype all = [] {
        qsizetype n = 0;
        for (const ConsoleProfile& p : consoleProfiles())
            n += CatalogueIndex::forConsole(p.code).gameCount();
        return n;
    }();
    QVERIFY(html.contains(QStringLiteral("You own 2 of %1 catalogue games (0%) in 2 copies").arg(all)));
    QVERIFY(html.contains("Paid $7.50 for 2 copies, worth $20.00 now"));
    QVERIFY(html.contains("Bought per year: 2023: 1, 2024: 1"));
    // Two points, the whole collection's (a region's rows are parts of it, not more of it).
    QVERIFY2(html.contains("<svg role=\"img\" aria-label=\"Value over time: 2026-01-01 $15.00, 2026-03-01 $20.00\""),
             qPrintable(html.mid(html.indexOf("<svg"), 300)));
    QCOMPARE(html.count("<circle"), 2);
    QVERIFY(html.indexOf("<svg") < html.indexOf("<section"));
    // Without a history there is no picture, and the page asks for nothing it did not before.
    const QString plain = QString::fromUtf8(phonePageHtml(readCollectionState(), made));
    QVERIFY(!plain.contains("<svg"));
    QVERIFY(plain.contains("Paid $7.50 for 2 copies"));
}

QTEST_GUILESS_MAIN(TestPhonePage)
#include "tst_phonepage.moc"
