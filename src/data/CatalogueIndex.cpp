// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CatalogueIndex.h"

#include "CatalogueMatcher.h"

#include "CollectionList.h"
#include "GameCatalogue.h"
#include "TextFold.h"
#include "TitleMatcher.h"

namespace tallyvault {

namespace {

const QChar bulletChar(0x2022);
const QChar fieldBar(u'|');

// The match key of the first `fields` fields of a body, joined by bars; stops early when the
// body has fewer. Returns how many fields went in.
template <typename Visit>
void forEachFieldPrefix(QStringView body, qsizetype maxFields, Visit visit)
{
    QString key;
    qsizetype from = 0;
    for (qsizetype k = 1; k <= maxFields; ++k) {
        const qsizetype bar = body.indexOf(fieldBar, from);
        const QStringView field = bar < 0 ? body.mid(from) : body.mid(from, bar - from);
        if (k > 1)
            key.append(fieldBar);
        key.append(matchKey(field));
        if (!visit(key, k))
            return;
        if (bar < 0)
            return;
        from = bar + 1;
    }
}

} // namespace

QStringView CatalogueIndex::body(QStringView text)
{
    text = text.trimmed();
    if (text.startsWith(bulletChar))
        text = text.mid(1);
    return text;
}

QStringView CatalogueIndex::title(QStringView text)
{
    const QStringView b = body(text);
    const qsizetype bar = b.indexOf(fieldBar);
    QStringView t = (bar < 0 ? b : b.left(bar)).trimmed();
    // Another region's release names its regions after the title ("Asterix (Europe, Brazil)"):
    // the game's title is what comes before them.
    if (t.endsWith(u')')) {
        const qsizetype open = t.lastIndexOf(u'(');
        if (open > 0) {
            bool regions = true;
            for (QStringView part : t.mid(open + 1, t.size() - open - 2).split(u','))
                regions = regions && RegionSet::fromWords({part.trimmed().toString()}).bits() != 0;
            if (regions)
                t = t.left(open).trimmed();
        }
    }
    return t;
}

CatalogueIndex::CatalogueIndex(const QStringList& rows, const QList<CatalogueBlock>& blocks)
    : m_rows(rows)
    , m_blocks(blocks.isEmpty() ? QList<CatalogueBlock>{CatalogueBlock{}} : blocks)
{
    m_info.resize(rows.size());
    for (qsizetype row = 0; row < rows.size(); ++row) {
        const QString& text = rows.at(row);
        RowInfo& info = m_info[row];
        const QStringView t = title(text);
        info.foldedTitle = foldText(t);
        info.foldedText = foldText(body(text));
        // Row 0 is the custom preset; a row without a title is a blank line of the table.
        if (row == 0 || matchKey(t).isEmpty())
            continue;
        info.block = 0;
        for (int b = 1; b < m_blocks.size(); ++b)
            if (t.startsWith(m_blocks.at(b).titlePrefix, Qt::CaseInsensitive))
                info.block = b;
        ++m_gameCount;

        const QStringView b = body(text);
        const qsizetype fields = b.count(fieldBar) + 1;
        m_maxFields = std::max(m_maxFields, fields);
        forEachFieldPrefix(b, fields, [&](const QString& key, qsizetype k) {
            if (k == fields && !m_byFields.contains(key))
                m_byFields.insert(key, row); // of two equal rows the first is the one owned
            if (k == 1) {
                auto it = m_byTitle.find(key);
                if (it == m_byTitle.end())
                    m_byTitle.insert(key, row);
                else
                    it.value() = -1;
            }
            return true;
        });
    }
}

qsizetype CatalogueIndex::owningRow(QStringView entry) const
{
    const QStringView b = body(entry);
    // One key buffer for every call: matching a long list allocates nothing per entry.
    static thread_local QString key;
    key.resize(0);
    qsizetype found = -1;
    qsizetype byTitle = -1;
    qsizetype from = 0;
    // The longest run of leading fields that is a whole row wins: "Doom | ID | 1994" over
    // a row "Doom" alone, should both exist.
    for (qsizetype k = 1; k <= m_maxFields; ++k) {
        const qsizetype bar = b.indexOf(fieldBar, from);
        if (k > 1)
            key.append(fieldBar);
        appendMatchKey(bar < 0 ? b.mid(from) : b.mid(from, bar - from), key);
        if (k == 1) {
            if (key.isEmpty())
                return -1;
            byTitle = m_byTitle.value(key, -1);
        }
        const auto it = m_byFields.constFind(key);
        if (it != m_byFields.cend())
            found = it.value();
        if (bar < 0)
            break;
        from = bar + 1;
    }
    if (found >= 0)
        return found;
    if (byTitle >= 0)
        return byTitle;
    // Typed another way ("Mortal Kombat 2", "Castlevania Bloodlines"): only now the tolerant
    // rule, so that what the picker wrote never costs more than the lookups above.
    const qsizetype bar = b.indexOf(fieldBar);
    if (bar < 0)
        return catalogueMatcher().match(b.trimmed());
    const qsizetype next = b.indexOf(fieldBar, bar + 1);
    const QStringView publisher = next < 0 ? b.mid(bar + 1) : b.mid(bar + 1, next - bar - 1);
    return catalogueMatcher().match(b.left(bar).trimmed(), -1, publisher.trimmed());
}

const TitleMatcher& CatalogueIndex::matcher() const
{
    if (!m_matcher.matcher)
        m_matcher.matcher = std::make_shared<TitleMatcher>(*this);
    return *m_matcher.matcher;
}

const CatalogueMatcher& CatalogueIndex::catalogueMatcher() const
{
    if (!m_matcher.catalogueMatcher)
        m_matcher.catalogueMatcher = std::make_shared<CatalogueMatcher>(*this);
    return *m_matcher.catalogueMatcher;
}

const QList<qsizetype>& CatalogueIndex::gamesInOrder() const
{
    if (m_sorted.isEmpty() && m_gameCount > 0) {
        QStringList texts;
        QHash<QString, QList<qsizetype>> rowsOf;
        for (qsizetype row = 0; row < m_rows.size(); ++row) {
            if (!isGame(row))
                continue;
            texts.append(m_rows.at(row));
            rowsOf[m_rows.at(row)].append(row);
        }
        CollectionList sorter;
        sorter.fill(texts);
        for (const QString& text : sorter.entries())
            m_sorted.append(rowsOf[text].takeFirst());
    }
    return m_sorted;
}

const CatalogueIndex& CatalogueIndex::forConsole(const QString& code)
{
    // One index per console and choice of regions, made once and kept until the process ends:
    // ownerships made with it point to it. The table stays reachable to the very end, so a leak
    // checker does not take the indexes for lost when static objects go at exit. Built on the
    // window's thread before any worker uses it.
    static auto* const cache = new QHash<QString, CatalogueIndex*>;
    CatalogueIndex*& index = (*cache)[code + QLatin1Char('/') + QString::number(chosenRegions().bits())];
    if (!index) {
        QList<CatalogueBlock> blocks;
        if (code == QLatin1String("GEN"))
            blocks = {{QStringLiteral("Genesis"), QString()},
                      {QStringLiteral("32X"), QStringLiteral("32x ")},
                      {QStringLiteral("Sega CD"), QStringLiteral("Sega CD ")}};
        index = new CatalogueIndex(GameCatalogue::forConsole(code).texts(), blocks);
    }
    return *index;
}

} // namespace tallyvault
