// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PhonePage.h"

#include "EntryFields.h"

#include "CatalogueIndex.h"
#include "CollectionStatistics.h"
#include "Translations.h"
#include "Valuation.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDate>
#include <QLocale>

#include <algorithm>

namespace tallyvault {

namespace {
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(PhonePage)
};

QString esc(QStringView text)
{
    return text.toString().toHtmlEscaped();
}

// The page's only style and script. The policy allows exactly these two by their digests,
// so nothing else could run or style the page even if a title carried markup.
const char* const pageStyle = R"(
:root{color-scheme:light dark;--fg:#1b1b1b;--bg:#fbfbf8;--dim:#5a5a5a;--line:#d8d8d0;--head:#0b3d91}
@media (prefers-color-scheme:dark){:root{--fg:#ececec;--bg:#141414;--dim:#b0b0b0;--line:#3a3a3a;--head:#9bbcff}}
*{box-sizing:border-box}
body{margin:0;padding:12px;font:16px/1.45 system-ui,-apple-system,"Segoe UI",Roboto,sans-serif;color:var(--fg);background:var(--bg);overflow-wrap:anywhere}
h1{font-size:1.3em;margin:0 0 4px}
h2{font-size:1.15em;margin:20px 0 4px;color:var(--head);border-bottom:2px solid var(--line)}
h3{font-size:1em;margin:12px 0 2px}
p{margin:2px 0}
.small{color:var(--dim);font-size:.9em}
nav{margin:8px 0}
nav a{display:inline-block;margin:0 10px 6px 0;color:var(--head)}
#q{width:100%;font-size:1.05em;padding:8px;margin:8px 0;border:1px solid var(--line);border-radius:6px;background:var(--bg);color:var(--fg)}
ul{list-style:none;margin:0;padding:0}
li{padding:5px 0;border-bottom:1px solid var(--line)}
.c{font-weight:600;white-space:nowrap}
.c0{color:#d11}.c1{color:#2457d6}.c2{color:#a07800}.c3{color:#178a17}.c4{color:#d9660b}
@media (prefers-color-scheme:dark){.c0{color:#ff7a7a}.c1{color:#8fb0ff}.c2{color:#ffd34d}.c3{color:#6fd66f}.c4{color:#ffa65c}}
.n{color:var(--dim)}
.p{float:right;margin-left:8px;white-space:nowrap}
.w{font-weight:600}
.glance{margin:6px 0}
.glance svg{max-width:100%;height:auto;color:var(--head)}
[hidden]{display:none!important}
)";

const char* const pageScript = R"(
(function(){
var q=document.getElementById('q'),none=document.getElementById('none');
q.hidden=false;
function fold(s){return s.normalize('NFD').replace(/[\u0300-\u036f]/g,'').toLowerCase();}
var items=[].slice.call(document.querySelectorAll('li')).map(function(li){return [li,fold(li.textContent)];});
var lists=[].slice.call(document.querySelectorAll('.list'));
var consoles=[].slice.call(document.querySelectorAll('section'));
q.addEventListener('input',function(){
var words=fold(q.value).split(/\s+/).filter(function(w){return w.length>0;}),shown=0;
items.forEach(function(it){var ok=words.every(function(w){return it[1].indexOf(w)>=0;});it[0].hidden=!ok;if(ok)shown++;});
lists.forEach(function(l){l.hidden=words.length>0&&!l.querySelector('li:not([hidden])');});
consoles.forEach(function(s){s.hidden=words.length>0&&!s.querySelector('li:not([hidden])');});
none.hidden=words.length===0||shown>0;
});
})();
)";

QString digest(const char* text)
{
    return QString::fromLatin1(
        QCryptographicHash::hash(QByteArray(text), QCryptographicHash::Sha256).toBase64());
}

QString money(Cents c, const CollectionState& state)
{
    return formatMoney(c, state.prices.currency);
}

// An owned entry shown as its game, its condition and what the user noted.
void appendOwned(QString& out, const ConsoleState& c, qsizetype i, const CollectionState& state)
{
    const QString& entry = c.entries.at(i);
    const ConsoleProfile& profile = *c.profile;
    const int condition = conditionIndex(entry, profile);
    QStringView rest = CatalogueIndex::body(entry).trimmed();
    if (condition >= 0)
        rest = rest.chopped(profile.conditionLabels.at(condition).size() + 3).trimmed();
    QString game = rest.toString();
    QString note;
    const qsizetype row = c.owned.rowOfEntry(i);
    const CatalogueIndex* catalogue = c.owned.catalogue();
    // An entry made from the picker starts with its catalogue row: what follows is the note.
    if (row >= 0 && catalogue) {
        const QStringView rowBody = CatalogueIndex::body(catalogue->text(row)).trimmed();
        if (rest.startsWith(rowBody) && (rest.size() == rowBody.size() || rest.mid(rowBody.size()).startsWith(u" | "))) {
            game = rowBody.toString();
            note = rest.mid(rowBody.size()).mid(3).toString();
        }
    } else if (row < 0) {
        // A game of the user's own: its title and publisher, then the note, as the export
        // reads them ("• My Cart |  | signed" holds no publisher).
        const EntryFields fields = parseEntry(CatalogueIndex::body(entry).trimmed().toString(), profile);
        if (!fields.note.isEmpty()) {
            game = fields.publisher.isEmpty() ? fields.title : fields.title + QStringLiteral(" | ") + fields.publisher;
            note = fields.note;
        }
    }
    out += QStringLiteral("<li>");
    if (row >= 0 && state.hasGuide && catalogue) {
        if (const GamePrices* p = state.prices.find(profile.code, catalogue->text(row)))
            if (const std::optional<Cents> v = conditionValue(condition, *p))
                out += QStringLiteral("<span class=\"p\">%1</span>").arg(esc(money(*v, state)));
    }
    out += esc(game);
    if (condition >= 0)
        out += QStringLiteral(" <span class=\"c c%1\">%2</span>").arg(condition).arg(esc(profile.conditionLabels.at(condition)));
    if (!note.isEmpty())
        out += QStringLiteral(" <span class=\"n\">%1</span>").arg(esc(note));
    out += QStringLiteral("</li>\n");
}

// A catalogue game not owned, with its loose and CIB prices where the guide has them.
void appendGame(QString& out, const ConsoleState& c, qsizetype row, bool markWanted, const CollectionState& state)
{
    const QString& text = c.owned.catalogue()->text(row);
    out += QStringLiteral("<li>");
    if (const GamePrices* p = state.prices.find(c.profile->code, text)) {
        QStringList prices;
        if (const auto loose = (*p)[PriceKind::Loose])
            prices << Texts::tr("loose %1").arg(money(*loose, state));
        if (const auto cib = (*p)[PriceKind::Cib])
            prices << Texts::tr("CIB %1").arg(money(*cib, state));
        if (!prices.isEmpty())
            out += QStringLiteral("<span class=\"p\">%1</span>").arg(esc(prices.join(QStringLiteral(" · "))));
    }
    out += esc(CatalogueIndex::body(text).trimmed());
    if (markWanted)
        out += QStringLiteral(" <span class=\"w\">%1</span>").arg(esc(Texts::tr("wanted")));
    out += QStringLiteral("</li>\n");
}

void appendList(QString& out, const QString& heading, const QString& items)
{
    out += QStringLiteral("<div class=\"list\"><h3>%1</h3>\n<ul>\n%2</ul></div>\n").arg(esc(heading), items);
}

void appendConsole(QString& out, const ConsoleState& c, const CollectionState& state)
{
    const ConsoleProfile& profile = *c.profile;
    out += QStringLiteral("<section id=\"%1\">\n<h2>%2</h2>\n").arg(profile.code, esc(profile.tabCaption));
    if (!c.listError.isEmpty()) {
        out += QStringLiteral("<p>%1</p>\n</section>\n").arg(esc(c.listError));
        return;
    }
    const CatalogueIndex* catalogue = c.owned.catalogue();
    const QList<CatalogueBlock>& blocks = catalogue->blocks();
    for (qsizetype b = 0; b < blocks.size(); ++b) {
        const qsizetype games = c.owned.gamesInBlock(int(b));
        const qsizetype owned = c.owned.ownedGames(int(b));
        QString line = Texts::tr("Owned %1 of %2 (%3%)").arg(owned).arg(games).arg(games > 0 ? owned * 100 / games : 0);
        if (blocks.size() > 1)
            line = blocks.at(b).name + QStringLiteral(": ") + line;
        out += QStringLiteral("<p>%1</p>\n").arg(esc(line));
    }
    if (state.hasGuide) {
        out += QStringLiteral("<p>%1</p>\n").arg(esc(valueLine(c.value, state.prices.currency)));
        out += QStringLiteral("<p>%1</p>\n").arg(esc(toCompleteLine(c.value, state.prices.currency)));
    }

    QString items;
    qsizetype count = 0;
    for (qsizetype i = 0; i < c.entries.size(); ++i) {
        if (CatalogueIndex::body(c.entries.at(i)).trimmed().isEmpty())
            continue;
        appendOwned(items, c, i, state);
        ++count;
    }
    appendList(out, Texts::tr("Your games (%1)").arg(count), items);

    items.clear();
    for (qsizetype row : catalogue->gamesInOrder())
        if (c.isWanted(row))
            appendGame(items, c, row, false, state);
    appendList(out, Texts::tr("Wanted (%1)").arg(c.wantedRows.size()), items);

    items.clear();
    const QList<qsizetype> missing = c.owned.missingRows();
    for (qsizetype row : missing)
        appendGame(items, c, row, c.isWanted(row), state);
    appendList(out, Texts::tr("Missing (%1)").arg(missing.size()), items);
    out += QStringLiteral("</section>\n");
}
} // namespace

// The value by each guide loaded as a small line picture: markup, not a fetched image, so the
// page's policy allows it; its colours follow the text's (light or dark).
QString valueOverTimeSvg(const CollectionStatistics& stats)
{
    const QList<CollectionStatistics::Point>& points = stats.valueOverTime;
    if (points.isEmpty())
        return {};
    Cents max = 1;
    for (const CollectionStatistics::Point& p : points)
        max = std::max(max, p.value);
    constexpr int width = 320, height = 120, left = 8, right = 312, top = 22, bottom = 96;
    QStringList described;
    QString line;
    // Guides stand as far apart as their dates.
    const qint64 first = QDate::fromString(points.constFirst().date, Qt::ISODate).toJulianDay();
    const qint64 span = QDate::fromString(points.constLast().date, Qt::ISODate).toJulianDay() - first;
    for (qsizetype i = 0; i < points.size(); ++i) {
        const QDate day = QDate::fromString(points.at(i).date, Qt::ISODate);
        const double share = points.size() == 1 ? 0.5
            : span > 0 && day.isValid()     ? double(day.toJulianDay() - first) / double(span)
                                            : double(i) / double(points.size() - 1);
        const double x = left + (right - left) * share;
        const double y = bottom - (bottom - top) * double(points.at(i).value) / double(max);
        line += QStringLiteral("%1,%2 ").arg(x, 0, 'f', 1).arg(y, 0, 'f', 1);
        described << points.at(i).date + QLatin1Char(' ') + formatTotal(points.at(i).value, stats.currency);
    }
    const QString label = Texts::tr("Value over time: %1").arg(described.join(QStringLiteral(", ")));
    QString svg = QStringLiteral("<svg role=\"img\" aria-label=\"%1\" width=\"%2\" height=\"%3\" viewBox=\"0 0 %2 %3\">")
                      .arg(esc(label))
                      .arg(width)
                      .arg(height);
    svg += QStringLiteral("<title>%1</title>").arg(esc(label));
    svg += QStringLiteral("<line x1=\"%1\" y1=\"%3\" x2=\"%2\" y2=\"%3\" stroke=\"currentColor\" stroke-opacity=\"0.35\"/>")
               .arg(left)
               .arg(right)
               .arg(bottom);
    svg += QStringLiteral("<polyline points=\"%1\" fill=\"none\" stroke=\"currentColor\" stroke-width=\"2.5\" "
                          "stroke-linejoin=\"round\"/>")
               .arg(line.trimmed());
    for (const QString& pt : line.split(u' ', Qt::SkipEmptyParts))
        svg += QStringLiteral("<circle cx=\"%1\" cy=\"%2\" r=\"3.5\" fill=\"currentColor\"/>")
                   .arg(pt.section(u',', 0, 0), pt.section(u',', 1, 1));
    const auto text = [](int x, int y, const char* anchor, const QString& words) {
        return QStringLiteral("<text x=\"%1\" y=\"%2\" text-anchor=\"%3\" font-size=\"12\" fill=\"currentColor\">%4</text>")
            .arg(x)
            .arg(y)
            .arg(QLatin1String(anchor), esc(words));
    };
    // The latest value over its point.
    svg += text(points.size() == 1 ? (left + right) / 2 : right, 14, points.size() == 1 ? "middle" : "end",
                formatTotal(points.constLast().value, stats.currency));
    svg += text(points.size() == 1 ? (left + right) / 2 : left, height - 6, points.size() == 1 ? "middle" : "start",
                points.constFirst().date);
    if (points.size() > 1)
        svg += text(right, height - 6, "end", points.constLast().date);
    svg += QStringLiteral("</svg>");
    return svg;
}

// The collection at a glance, above the lists: what it holds, what was paid, when it was bought.
QString glance(const CollectionStatistics& stats)
{
    QString out = QStringLiteral("<div class=\"glance\">\n");
    out += QStringLiteral("<p>%1</p>\n")
               .arg(esc(Texts::tr("You own %1 of %2 catalogue games (%3) in %n copies", nullptr, int(stats.copies))
                            .arg(stats.owned)
                            .arg(stats.games)
                            .arg(percentOwned(stats.owned, stats.games))));
    if (stats.paidCopies > 0) {
        QString paid = Texts::tr("Paid %1 for %n copies", nullptr, int(stats.paidCopies))
                           .arg(formatTotal(stats.paid, stats.currency));
        if (stats.hasGuide)
            paid += QStringLiteral(", ")
                + Texts::tr("worth %1 now").arg(formatTotal(stats.paidCopiesValue, stats.currency));
        out += QStringLiteral("<p>%1</p>\n").arg(esc(paid));
    }
    if (!stats.boughtPerYear.isEmpty()) {
        QStringList years;
        for (auto it = stats.boughtPerYear.cbegin(); it != stats.boughtPerYear.cend(); ++it)
            years << QStringLiteral("%1: %2").arg(it.key()).arg(it.value());
        out += QStringLiteral("<p>%1</p>\n").arg(esc(Texts::tr("Bought per year: %1").arg(years.join(QStringLiteral(", ")))));
    }
    if (const QString svg = valueOverTimeSvg(stats); !svg.isEmpty())
        out += QStringLiteral("<p>%1</p>\n").arg(svg);
    out += QStringLiteral("</div>\n");
    return out;
}

QByteArray phonePageHtml(const CollectionState& state, const QDateTime& made, const QList<ValueHistoryRow>& history)
{
    // Nothing may be fetched: no default source, and only the page's own style and script by
    // their digests. No form may be sent, no base address changed.
    const QString policy = QStringLiteral("default-src 'none'; style-src 'sha256-%1'; script-src 'sha256-%2'; "
                                          "img-src 'none'; font-src 'none'; connect-src 'none'; form-action 'none'; "
                                          "base-uri 'none'")
                               .arg(digest(pageStyle), digest(pageScript));
    const QString title = Texts::tr("Tallyvault: my games");
    QString out;
    out.reserve(512 * 1024);
    // The language the page's texts are in: each translation names its own.
    const QString language = translationLanguage();
    out += QStringLiteral("<!DOCTYPE html>\n<html lang=\"%1\">\n<head>\n<meta charset=\"utf-8\">\n").arg(esc(language));
    out += QStringLiteral("<meta http-equiv=\"Content-Security-Policy\" content=\"%1\">\n").arg(policy);
    out += QStringLiteral("<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n");
    out += QStringLiteral("<meta name=\"referrer\" content=\"no-referrer\">\n");
    out += QStringLiteral("<title>%1</title>\n<style>").arg(esc(title));
    out += QString::fromUtf8(pageStyle);
    out += QStringLiteral("</style>\n</head>\n<body>\n<h1>%1</h1>\n").arg(esc(title));

    const QLocale english(QLocale::English, QLocale::UnitedStates);
    // The date as the page's own language writes it, as the clock does: "Salvo em 13/12/2026 12:00".
    const QString when = language == QLatin1String("en")
        ? english.toString(made, QStringLiteral("M/d/yyyy h:mm AP"))
        : QLocale(language).toString(made, QLocale::ShortFormat);
    QString madeLine = Texts::tr("Saved %1").arg(when);
    if (state.hasGuide) {
        const CollectionValue total = state.total();
        out += QStringLiteral("<p>%1</p>\n")
                   .arg(esc(Texts::tr("All consoles: %1").arg(valueLine(total, state.prices.currency))));
        madeLine += QStringLiteral(" · ")
            + (state.prices.date.isEmpty() ? Texts::tr("prices from the loaded guide")
                                           : Texts::tr("prices from the guide of %1").arg(state.prices.date));
    }
    out += QStringLiteral("<p class=\"small\">%1</p>\n").arg(esc(madeLine));
    out += glance(collectionStatistics(state, history));
    // Hidden until the script shows it: without scripting a search field would do nothing.
    out += QStringLiteral("<input id=\"q\" type=\"search\" hidden autocomplete=\"off\" placeholder=\"%1\" "
                          "aria-label=\"%1\">\n")
               .arg(esc(Texts::tr("Search all lists")));
    out += QStringLiteral("<p id=\"none\" hidden>%1</p>\n").arg(esc(Texts::tr("No game matches.")));
    out += QStringLiteral("<nav>");
    for (const ConsoleState& c : state.consoles)
        out += QStringLiteral("<a href=\"#%1\">%2</a>").arg(c.profile->code, esc(c.profile->tabCaption));
    out += QStringLiteral("</nav>\n");
    for (const ConsoleState& c : state.consoles)
        appendConsole(out, c, state);
    out += QStringLiteral("<script>");
    out += QString::fromUtf8(pageScript);
    out += QStringLiteral("</script>\n</body>\n</html>\n");
    return out.toUtf8();
}

WriteResult writePhonePage(const QString& path, const QDateTime& made)
{
    const CollectionState state = readCollectionState();
    // A list that cannot be read would be missing from the page without a word: refuse.
    const QStringList errors = state.errors();
    if (!errors.isEmpty())
        return {false, errors.constFirst()};
    // The value history adds a picture; one that cannot be read leaves it out, not the page.
    return writeBytesAtomic(path, phonePageHtml(state, made, readValueHistory().rows));
}

} // namespace tallyvault
