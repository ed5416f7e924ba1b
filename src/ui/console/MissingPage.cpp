#include "MissingPage.h"

#include "ConsoleLayout.h"
#include "ConsoleSearch.h"
#include "DesignedGeometry.h"
#include "ConsoleTab.h"
#include "TextFold.h"
#include "TitleMatcher.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>

namespace tallyvault {

namespace {
constexpr int rowRole = Qt::UserRole + 42;
} // namespace

MissingPage::MissingPage(ConsoleSearch* search, QTabWidget* strip)
    : m_search(search)
    , m_strip(strip)
{
    setObjectName(QStringLiteral("MissingPage"));
    const QList<CatalogueBlock>& blocks = search->catalogue().blocks();
    const consolelayout::MissingLayout place = consolelayout::missingLayout(int(blocks.size()));
    for (qsizetype b = 0; b < blocks.size(); ++b) {
        if (!place.blockNames.isEmpty()) {
            auto* name = new QLabel(blocks.at(b).name, this);
            name->setObjectName(QStringLiteral("BlockName%1").arg(b));
            design::place(name, place.blockNames.at(b));
            QFont f = name->font();
            f.setBold(true);
            name->setFont(f);
        }
        auto* line = new QLabel(this);
        line->setObjectName(QStringLiteral("OwnedLine%1").arg(b));
        design::place(line, place.ownedLines.at(b), design::growsWide);
        m_lines.append(line);
    }
    m_filter = new QLineEdit(this);
    m_filter->setObjectName(QStringLiteral("MissingFilter"));
    m_filter->setAccessibleName(QStringLiteral("Filter missing games"));
    m_filter->setPlaceholderText(QStringLiteral("Filter missing games"));
    m_filter->setClearButtonEnabled(true);
    design::place(m_filter, place.filter, design::growsWide);

    m_missing = new QListWidget(this);
    m_missing->setObjectName(QStringLiteral("MissingList"));
    m_missing->setAccessibleName(QStringLiteral("Missing games"));
    m_missing->setUniformItemSizes(true);
    // The two lists share the height the page gains, two parts to one, as they share the
    // designed one.
    design::place(m_missing, place.missingList, {0, 0, 1, 2.0 / 3});

    m_notInCatalogueLabel = new QLabel(this);
    m_notInCatalogueLabel->setObjectName(QStringLiteral("NotInCatalogueLabel"));
    design::place(m_notInCatalogueLabel, place.notInCatalogueLabel, {0, 2.0 / 3, 1, 2.0 / 3});
    m_notInCatalogue = new QListWidget(this);
    m_notInCatalogue->setObjectName(QStringLiteral("NotInCatalogueList"));
    m_notInCatalogue->setAccessibleName(QStringLiteral("Not in the catalogue"));
    m_notInCatalogue->setUniformItemSizes(true);
    design::place(m_notInCatalogue, place.notInCatalogueList, {0, 2.0 / 3, 1, 1});

    connect(m_filter, &QLineEdit::textChanged, this, [this] {
        if (m_listsStale)
            fillLists();
        else
            fillMissing();
    });
    connect(m_missing, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { m_search->pickRow(item->data(rowRole).toLongLong()); });
    connect(m_notInCatalogue, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { m_search->showEntry(item->data(rowRole).toLongLong()); });
    connect(search, &ConsoleSearch::ownershipChanged, this, &MissingPage::refresh);

    strip->addTab(this, QString());
    refresh();
}

QString MissingPage::caption() const
{
    return QStringLiteral("Missing (%1)").arg(m_search->ownership().missingCount());
}

QStringList MissingPage::ownedLines() const
{
    QStringList lines;
    for (const QLabel* l : m_lines)
        lines << l->text();
    return lines;
}

void MissingPage::refresh()
{
    const Ownership& owned = m_search->ownership();
    m_strip->setTabText(m_strip->indexOf(this), caption());
    for (qsizetype b = 0; b < m_lines.size(); ++b)
        m_lines.at(b)->setText(ownedLine(owned.ownedGames(int(b)), owned.gamesInBlock(int(b))));
    const qsizetype own = owned.entriesNotInCatalogue().size();
    m_notInCatalogueLabel->setText(QStringLiteral("Not in the catalogue: %1 entries").arg(own));
    m_listsStale = true;
    if (isVisible())
        fillLists();
}

void MissingPage::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_listsStale)
        fillLists();
}

QListWidget* MissingPage::missingList()
{
    if (m_listsStale)
        fillLists();
    return m_missing;
}

QListWidget* MissingPage::notInCatalogueList()
{
    if (m_listsStale)
        fillLists();
    return m_notInCatalogue;
}

void MissingPage::fillLists()
{
    m_listsStale = false;
    fillMissing();
    const QStringList& entries = m_search->tab()->collectionList().entries();
    m_notInCatalogue->setUpdatesEnabled(false);
    m_notInCatalogue->clear();
    for (qsizetype i : m_search->ownership().entriesNotInCatalogue()) {
        auto* item = new QListWidgetItem(entries.at(i), m_notInCatalogue);
        item->setData(rowRole, i);
    }
    m_notInCatalogue->setUpdatesEnabled(true);
}

void MissingPage::fillMissing()
{
    const CatalogueIndex& catalogue = m_search->catalogue();
    const Ownership& owned = m_search->ownership();
    const QString filter = m_filter->text();
    // Unfiltered, the games in list order; filtered, best match first, as the picker lists
    // them, over the whole row so that a publisher's name finds its games.
    QList<qsizetype> rows;
    if (searchWords(filter).isEmpty()) {
        rows = owned.missingRows();
    } else {
        for (qsizetype row : catalogue.matcher().findInText(filter))
            if (owned.copies(row) == 0)
                rows.append(row);
    }
    m_missing->setUpdatesEnabled(false);
    m_missing->clear();
    for (qsizetype row : rows) {
        auto* item = new QListWidgetItem(catalogue.text(row), m_missing);
        item->setData(rowRole, row);
    }
    m_missing->setUpdatesEnabled(true);
}

} // namespace tallyvault
