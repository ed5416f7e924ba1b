// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "HomePrices.h"

#include "Clock.h"
#include "CollectionState.h"
#include "CollectionStore.h"
#include "ConsoleSearch.h"
#include "ConsoleTab.h"
#include "DesignedGeometry.h"
#include "Dialogs.h"
#include "HomeLayout.h"
#include "Look.h"
#include "PhonePage.h"
#include "PriceBook.h"
#include "PriceGuide.h"
#include "PrintExport.h"
#include "ReleaseAge.h"
#include "StatisticsDialog.h"
#include "Valuation.h"
#include "ValueHistory.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>

namespace tallyvault {

HomePrices::HomePrices(QWidget* home, const QList<ConsoleTab*>& consoles)
    : QObject(home)
    , m_home(home)
    , m_consoles(consoles)
{
    setObjectName(QStringLiteral("HomePrices"));
    m_value = new QLabel(home);
    m_value->setObjectName(QStringLiteral("CollectionValueAll"));
    m_value->setWordWrap(true);
    m_value->setAlignment(Qt::AlignCenter);
    m_value->setAutoFillBackground(true);
    m_value->setFrameStyle(QFrame::Box | QFrame::Plain);
    setBackground(m_value, lightGrey());
    // Scaled with the buttons of its column, so that under a larger font it stays over them, and
    // like all of the column at the bottom right in a larger window.
    design::place(m_value, homelayout::collectionValue, design::movesWithCorner);
    m_value->hide();

    QPushButton* load = makeButton(home, QStringLiteral("LoadPriceGuide"), tr("Load price guide\u2026"),
                                   homelayout::loadPriceGuide, lightGrey());
    design::place(load, homelayout::loadPriceGuide, design::movesWithCorner);
    load->setToolTip(tr("Read a price guide (a CSV from a price site) to value your games"));
    connect(load, &QPushButton::clicked, this, &HomePrices::loadPriceGuide);
    QPushButton* phone = makeButton(home, QStringLiteral("SaveForPhone"), tr("Save for phone\u2026"),
                                    homelayout::saveForPhone, lightGrey());
    design::place(phone, homelayout::saveForPhone, design::movesWithCorner);
    phone->setToolTip(tr("One web page with your games, your want list and what is missing, to open on a phone "
                         "without a network"));
    connect(phone, &QPushButton::clicked, this, &HomePrices::saveForPhone);
    QPushButton* statistics = makeButton(home, QStringLiteral("StatisticsButton"), tr("Statistics\u2026"),
                                         homelayout::statistics, lightGrey());
    design::place(statistics, homelayout::statistics, design::movesWithCorner);
    statistics->setToolTip(tr("Your collection in pictures: owned and missing, value, value over time, what you "
                              "paid, games bought per year, conditions"));
    connect(statistics, &QPushButton::clicked, this, &HomePrices::showStatistics);

    for (ConsoleTab* tab : consoles)
        connect(tab->search(), &ConsoleSearch::ownershipChanged, this, &HomePrices::updateValue);
    connect(&PriceBook::instance(), &PriceBook::changed, this, &HomePrices::updateValue);
    PriceBook::instance().refreshIfChanged();
    updateValue();
}

void HomePrices::updateValue()
{
    const PriceBook& book = PriceBook::instance();
    if (!book.hasGuide()) {
        m_value->hide();
        return;
    }
    CollectionValue total;
    for (ConsoleTab* tab : std::as_const(m_consoles))
        total += valueCollection(tab->profile(), tab->collectionList().entries(), tab->search()->ownership(),
                                 book.table());
    m_value->setText(valueLine(total, book.currency()));
    m_value->setToolTip(book.table().date.isEmpty() ? QString() : tr("Prices of the guide of %1").arg(shownIsoDate(book.table().date, QLocale())));
    m_value->show();
}

void HomePrices::loadPriceGuide()
{
    const QString path = Dialogs::openFileName(m_home, tr("Load price guide"), exportStartFolder(),
                                               {tr("Price guides (*.csv *.tsv *.txt)"), tr("All files (*)")});
    if (path.isEmpty())
        return;
    const PriceGuideLoad guide = readPriceGuideFile(path);
    if (!guide.ok) {
        Dialogs::message(m_home, guide.error, Dialogs::Icon::Warning);
        return;
    }
    // The new guide replaces the kept one whole, or not at all.
    const WriteResult kept = keepPriceGuide(guide);
    if (!kept.ok) {
        Dialogs::message(m_home, kept.error, Dialogs::Icon::Warning);
        return;
    }
    PriceBook::instance().take(guide.table);
    // The collection's worth by this guide joins the value history; the guide stands either way.
    const WriteResult recorded = recordValueHistory();
    QStringList lines;
    lines << (guide.table.date.isEmpty() ? tr("The price guide is loaded.")
                                         : tr("The price guide of %1 is loaded.").arg(shownIsoDate(guide.table.date, QLocale())))
          << QString();
    for (const ConsolePricing& c : guide.consoles)
        lines << profileByCode(c.code)->tabCaption + QStringLiteral(": ") + PriceGuideLoad::pricedLine(c);
    const QStringList notes = guide.notes();
    if (!notes.isEmpty())
        lines << QString() << notes;
    if (!recorded.ok)
        lines << QString()
              << tr("Its values could not be added to the value history: %1").arg(recorded.error);
    Dialogs::message(m_home, lines.join(QStringLiteral("\r\n")),
                     recorded.ok ? Dialogs::Icon::Information : Dialogs::Icon::Warning);
}

void HomePrices::showStatistics()
{
    // The lists as the window holds them, valued by the loaded guide, as the value above is.
    const PriceBook& book = PriceBook::instance();
    CollectionState state;
    state.prices = book.table();
    state.hasGuide = book.hasGuide();
    for (ConsoleTab* tab : std::as_const(m_consoles)) {
        ConsoleState c;
        c.profile = &tab->profile();
        c.entries = tab->collectionList().entries();
        c.owned = tab->search()->ownership();
        c.value = valueCollection(tab->profile(), c.entries, c.owned, state.prices);
        state.consoles << c;
    }
    const ValueHistoryRead history = readValueHistory();
    if (!history.ok)
        Dialogs::message(m_home, history.error, Dialogs::Icon::Warning);
    StatisticsDialog dialog(collectionStatistics(state, history.rows), m_home);
    dialog.exec();
}

void HomePrices::saveForPhone()
{
    const QString path = Dialogs::saveFileName(m_home, tr("Save for phone"), exportStartFolder(),
                                               tr("Tallyvault games.html"), {tr("Web page (*.html)")});
    if (path.isEmpty())
        return;
    if (const QString problem = exportTargetProblem(path); !problem.isEmpty()) {
        Dialogs::message(m_home, problem, Dialogs::Icon::Warning);
        return;
    }
    const WriteResult written = writePhonePage(path, Clock::now());
    if (!written.ok) {
        Dialogs::message(m_home, written.error, Dialogs::Icon::Warning);
        return;
    }
    Dialogs::message(m_home,
                     tr("Your games are saved in \"%1\". Copy the file to your phone and open it in its browser: "
                        "it needs no network.")
                         .arg(QDir::toNativeSeparators(path)),
                     Dialogs::Icon::Information);
}

} // namespace tallyvault
