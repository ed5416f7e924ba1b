#include "Ownership.h"

#include "TextFold.h"

namespace tallyvault {

Ownership::Ownership(const CatalogueIndex& catalogue, const QStringList& entries)
    : m_catalogue(&catalogue)
{
    m_copies.resize(catalogue.rowCount());
    m_rowOfEntry.resize(entries.size());
    m_ownedPerBlock.resize(catalogue.blocks().size());
    m_gamesPerBlock.resize(catalogue.blocks().size());
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const qsizetype row = catalogue.owningRow(entries.at(i));
        m_rowOfEntry[i] = row;
        if (row >= 0)
            ++m_copies[row];
        else if (!CatalogueIndex::body(entries.at(i)).isEmpty())
            m_notInCatalogue.append(i);
    }
    for (qsizetype row = 0; row < catalogue.rowCount(); ++row) {
        const int block = catalogue.blockOf(row);
        if (block < 0)
            continue;
        ++m_gamesPerBlock[block];
        if (m_copies.at(row) > 0) {
            ++m_ownedPerBlock[block];
            ++m_owned;
        }
    }
}

qsizetype Ownership::missingCount() const
{
    return m_catalogue ? m_catalogue->gameCount() - m_owned : 0;
}

QList<qsizetype> Ownership::missingRows() const
{
    QList<qsizetype> rows;
    if (!m_catalogue)
        return rows;
    for (qsizetype row : m_catalogue->gamesInOrder())
        if (m_copies.at(row) == 0)
            rows.append(row);
    return rows;
}

SearchMatches searchCollection(const QStringList& words, const QStringList& entries, const Ownership& owned,
                               qsizetype limit)
{
    SearchMatches found;
    if (words.isEmpty())
        return found;
    // Folded as they are searched, into one buffer: ten thousand entries fold in a few
    // milliseconds, and a folded copy of every list would cost memory all the time.
    QString folded;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        foldTextInto(entries.at(i), folded);
        if (!containsAllWords(folded, words))
            continue;
        if (found.entryCount++ < limit)
            found.entries.append(i);
    }
    if (const CatalogueIndex* catalogue = owned.catalogue()) {
        for (qsizetype row = 0; row < catalogue->rowCount(); ++row) {
            if (!catalogue->isGame(row) || owned.copies(row) > 0
                || !containsAllWords(catalogue->foldedText(row), words))
                continue;
            if (found.missingCount++ < limit)
                found.missingRows.append(row);
        }
    }
    return found;
}

QString ownedLine(qsizetype owned, qsizetype games)
{
    const qsizetype percent = games > 0 ? owned * 100 / games : 0;
    return QStringLiteral("You own %1 of %2 catalogue games (%3%)").arg(owned).arg(games).arg(percent);
}

} // namespace tallyvault
