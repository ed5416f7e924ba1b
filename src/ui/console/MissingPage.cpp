// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MissingPage.h"

#include "ConsoleLayout.h"
#include "ConsoleSearch.h"
#include "ConsoleTab.h"
#include "ConsoleWants.h"
#include "DesignedGeometry.h"
#include "Dialogs.h"
#include "FitText.h"
#include "GameCatalogue.h"
#include "HuntPrint.h"
#include "Look.h"
#include "PriceBook.h"
#include "ReleaseAge.h"
#include "TextFold.h"
#include "TitleMatcher.h"
#include "Valuation.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>

namespace tallyvault {

namespace {
constexpr int rowRole = Qt::UserRole + 42;
// The hunt's row at the foot of the page: the value and what completing would cost, with
// print and export beside it. The list of entries of the user's own gives up the room.
constexpr int huntRows = 42;
constexpr int wantedOnlyWidth = 96;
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
    m_filter->setAccessibleName(tr("Filter missing games"));
    m_filter->setPlaceholderText(tr("Filter missing games"));
    makePlaceholderReadable(m_filter);
    m_filter->setClearButtonEnabled(true);
    m_filter->setToolTip(tr("Words of a title or a publisher; or a region you collect (\"Europe\", \"Japan\"…) "
                            "for its games you hold no copy of from there."));
    QRect filter = place.filter;
    filter.setWidth(filter.width() - wantedOnlyWidth - 4);
    design::place(m_filter, filter, design::growsWide);
    m_wantedOnly = new QCheckBox(tr("Wanted only"), this);
    m_wantedOnly->setObjectName(QStringLiteral("WantedOnly"));
    m_wantedOnly->setToolTip(tr("Show only the games on your want list"));
    design::place(m_wantedOnly, QRect(consolelayout::missingRight - wantedOnlyWidth, filter.y(), wantedOnlyWidth, 22),
                  design::movesRight);

    m_missing = new QListWidget(this);
    m_missing->setObjectName(QStringLiteral("MissingList"));
    m_missing->setAccessibleName(tr("Missing games"));
    m_missing->setUniformItemSizes(true);
    m_missing->setToolTip(tr("Tick a game (or press Space) to put it on your want list"));
    m_missing->setContextMenuPolicy(Qt::CustomContextMenu);
    // The two lists share the height the page gains, two parts to one, as they share the
    // designed one.
    design::place(m_missing, place.missingList, {0, 0, 1, 2.0 / 3});

    m_notInCatalogueLabel = new QLabel(this);
    m_notInCatalogueLabel->setObjectName(QStringLiteral("NotInCatalogueLabel"));
    design::place(m_notInCatalogueLabel, place.notInCatalogueLabel, {0, 2.0 / 3, 1, 2.0 / 3});
    m_notInCatalogue = new QListWidget(this);
    m_notInCatalogue->setObjectName(QStringLiteral("NotInCatalogueList"));
    m_notInCatalogue->setAccessibleName(tr("Not in the catalogue"));
    m_notInCatalogue->setUniformItemSizes(true);
    QRect own = place.notInCatalogueList;
    own.setHeight(own.height() - huntRows);
    design::place(m_notInCatalogue, own, {0, 2.0 / 3, 1, 1});

    int y = consolelayout::missingBottom - huntRows + 2;
    m_value = new QLabel(this);
    m_value->setObjectName(QStringLiteral("CollectionValue"));
    design::place(m_value, QRect(consolelayout::missingLeft, y, consolelayout::missingRight - consolelayout::missingLeft, consolelayout::missingLineHeight), design::spansBottom);
    y += consolelayout::missingLineHeight + 1;
    m_toComplete = new QLabel(this);
    m_toComplete->setObjectName(QStringLiteral("ToComplete"));
    design::place(m_toComplete, QRect(consolelayout::missingLeft, y, 210, 22), design::movesDown);
    m_print = new QPushButton(tr("Print"), this);
    m_print->setObjectName(QStringLiteral("PrintHunt"));
    m_print->setAccessibleName(tr("Print the want list"));
    m_print->setToolTip(tr("Print your want list as a checklist (every missing game when nothing is wanted)"));
    design::place(m_print, QRect(consolelayout::missingRight - 196, y, 96, 22), design::movesWithCorner);
    m_export = new QPushButton(tr("Export\u2026"), this);
    m_export->setObjectName(QStringLiteral("ExportHunt"));
    m_export->setAccessibleName(tr("Export the want list"));
    m_export->setToolTip(tr("Save your want list as a spreadsheet (every missing game when nothing is wanted)"));
    design::place(m_export, QRect(consolelayout::missingRight - 96, y, 96, 22), design::movesWithCorner);

    connect(m_filter, &QLineEdit::textChanged, this, [this] {
        if (m_listsStale)
            fillLists();
        else
            fillMissing();
    });
    connect(m_missing, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { m_search->pickRow(item->data(rowRole).toLongLong()); });
    connect(m_missing, &QListWidget::itemChanged, this, &MissingPage::toggleWanted);
    connect(m_missing, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        QListWidgetItem* item = m_missing->itemAt(at);
        if (!item)
            item = m_missing->currentItem();
        if (!item)
            return;
        QMenu menu(m_missing);
        QAction* wanted = menu.addAction(tr("Wanted"));
        wanted->setCheckable(true);
        wanted->setChecked(item->checkState() == Qt::Checked);
        QAction* pick = menu.addAction(tr("Pick in the picker"));
        const QAction* chosen = menu.exec(m_missing->viewport()->mapToGlobal(at));
        if (chosen == wanted)
            item->setCheckState(wanted->isChecked() ? Qt::Checked : Qt::Unchecked);
        else if (chosen == pick)
            m_search->pickRow(item->data(rowRole).toLongLong());
    });
    connect(m_wantedOnly, &QCheckBox::toggled, this, [this] {
        if (m_listsStale)
            fillLists();
        else
            fillMissing();
    });
    connect(m_print, &QPushButton::clicked, this, &MissingPage::printHunt);
    connect(m_export, &QPushButton::clicked, this, &MissingPage::exportHunt);
    connect(&PriceBook::instance(), &PriceBook::changed, this, &MissingPage::updateValue);
    PriceBook::instance().refreshIfChanged();
    connect(m_notInCatalogue, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { m_search->showEntry(item->data(rowRole).toLongLong()); });
    connect(search, &ConsoleSearch::ownershipChanged, this, &MissingPage::refresh);

    strip->addTab(this, QString());
    refresh();
}

QString MissingPage::caption() const { return tr("Missing (%1)").arg(m_search->ownership().missingCount()); }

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
    m_notInCatalogueLabel->setText(tr("Not in the catalogue: %1 entries").arg(own));
    updateValue();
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
    const ConsoleWants& wants = *m_search->wants();
    const bool wantedOnly = m_wantedOnly->isChecked();
    const Ownership& owned = m_search->ownership();
    const QString filter = m_filter->text();
    // Unfiltered, the games in list order; filtered, best match first, as the picker lists
    // them, over the whole row so that a publisher's name finds its games.
    QList<qsizetype> rows;
    const std::optional<Region> region = chosenRegions() == RegionSet::of(Region::USA)
        ? std::nullopt
        : regionOfWord(filter.trimmed());
    if (region && !filter.trimmed().contains(QLatin1Char(' '))) {
        // A region's word alone ("Europe", "PAL", "Japan"): the games of that region with no
        // copy from there.
        rows = missingInRegion(owned, GameCatalogue::forConsole(m_search->tab()->profile().code), *region);
    } else if (searchWords(filter).isEmpty()) {
        rows = owned.missingRows();
    } else {
        for (qsizetype row : catalogue.matcher().findInText(filter))
            if (owned.copies(row) == 0)
                rows.append(row);
    }
    const QSignalBlocker quiet(m_missing); // ticks set here are no user's
    m_missing->setUpdatesEnabled(false);
    m_missing->clear();
    for (qsizetype row : rows) {
        const bool wanted = wants.isWanted(row);
        if (wantedOnly && !wanted)
            continue;
        auto* item = new QListWidgetItem(catalogue.text(row), m_missing);
        item->setData(rowRole, row);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(wanted ? Qt::Checked : Qt::Unchecked);
    }
    m_missing->setUpdatesEnabled(true);
}

void MissingPage::toggleWanted(QListWidgetItem* item)
{
    if (!item)
        return;
    const qsizetype row = item->data(rowRole).toLongLong();
    const bool wanted = item->checkState() == Qt::Checked;
    if (wanted == m_search->wants()->isWanted(row))
        return;
    const WriteResult written = m_search->wants()->setWanted(row, wanted);
    if (!written.ok) {
        {
            const QSignalBlocker quiet(m_missing);
            item->setCheckState(wanted ? Qt::Unchecked : Qt::Checked);
        }
        Dialogs::message(window(), written.error, Dialogs::Icon::Warning);
        return;
    }
    // A game no longer wanted leaves the "Wanted only" list; not from inside its own signal.
    if (!wanted && m_wantedOnly->isChecked())
        QMetaObject::invokeMethod(this, &MissingPage::fillMissing, Qt::QueuedConnection);
}

void MissingPage::updateValue()
{
    const PriceBook& book = PriceBook::instance();
    if (!book.error().isEmpty()) {
        m_value->setText(tr("The price guide cannot be read."));
        m_value->setToolTip(book.error());
        m_toComplete->clear();
        return;
    }
    if (!book.hasGuide()) {
        m_value->setText(tr("No price guide loaded (\"Load price guide\u2026\" on the home tab)."));
        m_value->setToolTip(QString());
        m_toComplete->clear();
        return;
    }
    const ConsoleProfile& profile = m_search->tab()->profile();
    const CollectionValue v = valueCollection(profile, m_search->tab()->collectionList().entries(),
                                              m_search->ownership(), book.table());
    m_value->setText(valueLine(v, book.currency()));
    m_value->setToolTip(book.table().date.isEmpty()
                            ? QString()
                            : tr("Prices of the guide of %1").arg(shownIsoDate(book.table().date, QLocale())));
    const QString toComplete = toCompleteLine(v, book.currency());
    m_toComplete->setText(toComplete);
    fitFontToWidth(m_toComplete, toComplete, m_toComplete->width());
    m_toComplete->setToolTip(tr("The loose prices of the %1 missing games the guide prices (of %2)")
                                 .arg(v.missingPriced)
                                 .arg(v.missing));
}

QList<HuntGame> MissingPage::huntGames() const
{
    return tallyvault::huntGames(m_search->tab()->profile(), m_search->ownership(), m_search->wants()->rows(),
                                 PriceBook::instance().table());
}

void MissingPage::printHunt()
{
    tallyvault::printHunt(window(), m_search->tab()->profile(), huntGames(), PriceBook::instance().currency());
}

void MissingPage::exportHunt()
{
    tallyvault::exportHunt(window(), m_search->tab()->profile(), huntGames());
}

} // namespace tallyvault
