// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GlobalSearch.h"

#include "Announcer.h"
#include "ConsoleSearch.h"
#include "ConsoleTab.h"
#include "ConsoleWants.h"
#include "DesignedGeometry.h"
#include "HomeLayout.h"
#include "ShortcutText.h"
#include "Look.h"
#include "TextFold.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QShortcut>
#include <QTabWidget>

#include <algorithm>

namespace tallyvault {

namespace {
constexpr int consoleRole = Qt::UserRole + 43;
constexpr int entryRole = Qt::UserRole + 44;
constexpr int rowRole = Qt::UserRole + 45;

// Each line also says its console to assistive tools, which read one line at a time and never
// see the heading above it.
QListWidgetItem* addLine(QListWidget* list, const QString& console, const QString& text, Qt::ItemFlags flags)
{
    auto* item = new QListWidgetItem(text, list);
    item->setFlags(flags);
    if (!console.isEmpty())
        item->setData(Qt::AccessibleTextRole,
                      QCoreApplication::translate("GlobalSearch", "%1: %2").arg(console, text.trimmed()));
    return item;
}
} // namespace

GlobalSearch::GlobalSearch(QWidget* home, QTabWidget* tabs, const QList<ConsoleTab*>& consoles)
    : QObject(home)
    , m_home(home)
    , m_tabs(tabs)
    , m_consoles(consoles)
    , m_field(new QLineEdit(home))
    , m_results(new QListWidget(home))
{
    setObjectName(QStringLiteral("GlobalSearch"));
    m_field->setObjectName(QStringLiteral("SearchAllConsoles"));
    m_field->setAccessibleName(tr("Search all consoles"));
    m_field->setPlaceholderText(tr("Search all consoles (Ctrl+K)"));
    makePlaceholderReadable(m_field);
    m_field->setToolTip(withShortcut(tr("Search all consoles"), QKeySequence(Qt::CTRL | Qt::Key_K)) + QLatin1Char('\n')
                        + tr("Up and Down choose a result, Enter goes to it, Esc clears the field"));
    m_field->setClearButtonEnabled(true);
    // At the bottom left, as wide as the room left of the transfer buttons; its results
    // above it reach up to the same line in any window.
    design::place(m_field, homelayout::searchField, design::spansBottom);
    m_results->setObjectName(QStringLiteral("SearchAllConsolesResults"));
    m_results->setAccessibleName(tr("Search results"));
    m_results->setUniformItemSizes(true);
    m_results->setFocusPolicy(Qt::NoFocus);
    m_results->hide();

    connect(m_field, &QLineEdit::textChanged, this, &GlobalSearch::search);
    connect(m_results, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) { activate(item); });
    m_field->installEventFilter(this);

    // On the tab strip, which every tab lies in: Ctrl+K works wherever the focus is.
    auto* shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_K), tabs, this, &GlobalSearch::focusField,
                                   Qt::WindowShortcut);
    Q_UNUSED(shortcut)
    // Text boxes claim Ctrl+K for themselves ("delete to the end of the line" on many
    // systems); in this window the key belongs to the search.
    qApp->installEventFilter(this);
}

void GlobalSearch::focusField()
{
    m_tabs->setCurrentWidget(m_home);
    m_field->setFocus(Qt::ShortcutFocusReason);
    m_field->selectAll();
}

void GlobalSearch::search(const QString& text)
{
    const QStringList words = searchWords(text);
    m_results->setUpdatesEnabled(false);
    m_results->clear();
    const Qt::ItemFlags heading = Qt::ItemIsEnabled;
    const Qt::ItemFlags result = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // The designed shades, made to read on this desktop's list: a grey band under each
    // console's name, green for what the user owns, red for what is missing.
    const QPalette& pal = m_results->palette();
    const QColor base = pal.color(QPalette::Base);
    const QColor headingShade = readableOn(QColor(0xE4, 0xE4, 0xE4), {pal.color(QPalette::Text)});
    const QColor ownedInk = readableOn(QColor(0, 100, 0), {base});
    const QColor missingInk = readableOn(QColor(150, 0, 0), {base});
    const QColor moreInk = readableOn(QColor(Qt::darkGray), {base});
    const QColor wantedInk = readableOn(QColor(150, 70, 0), {base});
    // Each console's matches, the console whose best match answers the text best first ("nights":
    // the Saturn's NiGHTS before another console's "Knights"); equally good ones in tab order.
    QList<std::pair<qsizetype, SearchMatches>> consoles;
    qsizetype results = 0; // results the user can choose, for the count said aloud
    for (qsizetype c = 0; c < m_consoles.size() && !words.isEmpty(); ++c) {
        ConsoleTab* tab = m_consoles.at(c);
        SearchMatches found = searchCollection(text, tab->collectionList().entries(), tab->search()->ownership(),
                                               perKindLimit);
        if (found.entryCount > 0 || found.missingCount > 0)
            consoles.append({c, std::move(found)});
    }
    std::stable_sort(consoles.begin(), consoles.end(),
                     [](const auto& a, const auto& b) { return a.second.bestQuality < b.second.bestQuality; });
    for (const auto& [c, found] : std::as_const(consoles)) {
        ConsoleTab* tab = m_consoles.at(c);
        const QStringList& entries = tab->collectionList().entries();
        const QString console = tab->profile().tabCaption;
        QListWidgetItem* title = addLine(m_results, {}, console, heading);
        QFont bold = m_results->font();
        bold.setBold(true);
        title->setFont(bold);
        title->setBackground(headingShade);
        for (qsizetype i : found.entries) {
            QListWidgetItem* item = addLine(m_results, console, tr("owned  ") + entries.at(i), result);
            item->setData(consoleRole, c);
            item->setData(entryRole, i);
            item->setForeground(ownedInk);
        }
        const CatalogueIndex& catalogue = tab->search()->catalogue();
        const ConsoleWants* wants = tab->search()->wants();
        for (qsizetype row : found.missingRows) {
            // A missing game on the want list says so: it is the one being hunted for.
            const bool wanted = wants->isWanted(row);
            QListWidgetItem* item = addLine(m_results, console, (wanted ? tr("wanted") : QStringLiteral("missing"))
                                                           + QStringLiteral("  ") + catalogue.text(row),
                                            result);
            item->setData(consoleRole, c);
            item->setData(rowRole, row);
            item->setForeground(wanted ? wantedInk : missingInk);
        }
        const qsizetype more = found.entryCount - found.entries.size() + found.missingCount - found.missingRows.size();
        results += found.entries.size() + found.missingRows.size();
        if (more > 0)
            addLine(m_results, console, tr("   … %1 more: type more words to narrow").arg(more), heading)
                ->setForeground(moreInk);
    }
    m_results->setUpdatesEnabled(true);
    placeResults();
    // The results open below the field, which keeps the focus: their number is spoken.
    if (!words.isEmpty()) {
        Announcer::announce(m_results, results == 0   ? tr("Nothing found")
                                      : results == 1 ? tr("1 result")
                                                     : tr("%1 results").arg(results));
    }
}

void GlobalSearch::placeResults()
{
    if (m_results->count() == 0) {
        m_results->hide();
        return;
    }
    // As tall as its lines need, up to the room above the field.
    const int wanted = m_results->count() * m_results->sizeHintForRow(0) + 2 * m_results->frameWidth();
    const QRect field = m_field->geometry();
    const int bottom = field.top() - design::scaled(homelayout::searchField.top() - homelayout::resultsBottom);
    const int height = std::min(wanted, bottom - design::scaled(homelayout::resultsTop));
    m_results->setGeometry(field.left(), bottom - height, field.width(), height);
    m_results->show();
    m_results->raise();
}

bool GlobalSearch::activate(QListWidgetItem* item)
{
    if (!item || !item->data(consoleRole).isValid())
        return false;
    ConsoleTab* tab = m_consoles.value(item->data(consoleRole).toInt());
    if (!tab)
        return false;
    m_tabs->setCurrentWidget(tab);
    if (item->data(entryRole).isValid())
        return tab->search()->showEntry(item->data(entryRole).toLongLong());
    tab->search()->pickRow(item->data(rowRole).toLongLong());
    // On in the picker it filled: a note, a condition and Enter add the game.
    tab->search()->picker()->setFocus(Qt::OtherFocusReason);
    return true;
}

void GlobalSearch::prepare()
{
    for (ConsoleTab* tab : m_consoles)
        tab->search()->ownership().searchIndex();
}

bool GlobalSearch::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_field && event->type() == QEvent::FocusIn) {
        prepare();
        return false;
    }
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        auto* widget = qobject_cast<QWidget*>(watched);
        if (key->keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_K) && widget
            && widget->window() == m_tabs->window()) {
            event->ignore(); // not taken by the text box: the shortcut runs
            return true;
        }
        return false;
    }
    if (watched == m_field && (event->type() == QEvent::Move || event->type() == QEvent::Resize)) {
        if (m_results->isVisible())
            placeResults();
        return false;
    }
    if (watched != m_field || event->type() != QEvent::KeyPress)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    const auto selectable = [this](int row) {
        QListWidgetItem* item = m_results->item(row);
        return item && (item->flags() & Qt::ItemIsSelectable);
    };
    const int count = m_results->count();
    switch (key->key()) {
    case Qt::Key_Down:
    case Qt::Key_Up: {
        const int step = key->key() == Qt::Key_Down ? 1 : -1;
        int row = m_results->currentRow();
        do
            row += step;
        while (row >= 0 && row < count && !selectable(row));
        if (row >= 0 && row < count) {
            m_results->setCurrentRow(row);
            // The list never has the focus: the field, which has, says which line is chosen.
            m_field->setAccessibleDescription(m_results->item(row)->data(Qt::AccessibleTextRole).toString());
        }
        return true;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        // Enter with nothing chosen goes to the first result.
        int row = m_results->currentRow();
        if (!selectable(row))
            for (row = 0; row < count && !selectable(row); ++row) {
            }
        if (row < count)
            activate(m_results->item(row));
        return true;
    }
    case Qt::Key_Escape:
        m_field->clear();
        return true;
    default:
        return false;
    }
}

} // namespace tallyvault
