// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Links.h"

#include "Folders.h"

#include <QCoreApplication>

#ifndef TALLYVAULT_SITE_BASE
#define TALLYVAULT_SITE_BASE ""
#endif

namespace tallyvault {

namespace {
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Links)
};

const QString bullet = QString::fromUtf8("\u2022  ");

// Outside sites. Each is a long-standing public site that a Sega collector would use.
const QString priceGuideDomain = QStringLiteral("pricecharting.com");
const QString auctionName = QStringLiteral("eBay");
const QString fanSiteDomain = QStringLiteral("sega-16.com");
const QString reviewChannelName = QStringLiteral("Game Sack");
const QString reviewChannelUser = QStringLiteral("GameSack");
QString authorName() { return Texts::tr("the Tallyvault developers"); }

QUrl priceGuide(const QString& console)
{
    QUrl url(QStringLiteral("https://www.") + priceGuideDomain + QStringLiteral("/console/") + console);
    url.setQuery(QStringLiteral("sort-by=name"));
    return url;
}

QUrl auctionSearch(const QString& what)
{
    QUrl url(QStringLiteral("https://www.ebay.com/sch/i.html"));
    const QString words = QString::fromLatin1(QUrl::toPercentEncoding(what)).replace(QStringLiteral("%20"), QStringLiteral("+"));
    url.setQuery(QStringLiteral("_from=R40&_trksid=p2050601.m570.l1313.TR3.TRC2.A0.H0.X") + words
                 + QStringLiteral(".TRS0&_nkw=") + words + QStringLiteral("&_sacat=0"));
    return url;
}

Link consoleLink(const ConsoleProfile& profile)
{
    const QString name = profile.elements.consoleLink;
    if (!profile.priceGuidePath.isEmpty())
        return { name,
            bullet + profile.linkName + Texts::tr(" - Price guide from ") + priceGuideDomain + u' ',
            priceGuide(profile.priceGuidePath) };
    // A console without a price guide of its own there (the Pico) searches the auctions.
    return { name, bullet + profile.linkName + QStringLiteral(" - ") + auctionName + Texts::tr(" Search "),
        auctionSearch(profile.auctionWords) };
}

} // namespace

namespace {
QString& siteBaseOverride()
{
    static QString base;
    return base;
}
} // namespace

void setSiteBaseOverride(const QString& base)
{
    siteBaseOverride() = base;
}

QString siteBase()
{
    QString base = siteBaseOverride().isEmpty() ? QStringLiteral(TALLYVAULT_SITE_BASE) : siteBaseOverride();
    if (base.isEmpty())
        return QUrl::fromLocalFile(installFolder() + QStringLiteral("/site/")).toString();
    // Our own pages go over https like every other link, whatever the build was told.
    if (base.startsWith(QLatin1String("http://"), Qt::CaseInsensitive))
        base.replace(0, 4, QStringLiteral("https"));
    if (!base.endsWith(u'/'))
        base += u'/';
    return base;
}

QUrl sitePage(const QString& page)
{
    return QUrl(siteBase() + page);
}

QUrl homePageUrl()
{
    return sitePage(QStringLiteral("home.html"));
}

QUrl donateUrl()
{
    // The project's own donate page rather than a payment provider's button: the page can
    // change how support is given without a new release of the program.
    return sitePage(QStringLiteral("donate.html"));
}

QList<Link> resourceLinks(const ConsoleProfile& profile)
{
    return {
        consoleLink(profile),
        { QStringLiteral("lblNintendoAge"), bullet + Texts::tr("Sega Age - Home Page from ") + fanSiteDomain,
            QUrl(QStringLiteral("https://www.") + fanSiteDomain) },
        { QStringLiteral("lblHomePage"), bullet + Texts::tr("Tallyvault - Home Page"), homePageUrl() },
        { QStringLiteral("lblDownloadOther"),
            bullet + Texts::tr("Download Other Programs by: ") + authorName(),
            sitePage(QStringLiteral("other.html")) },
        { QStringLiteral("lblReviewChannel"),
            bullet + reviewChannelName + Texts::tr(" - Video Game Reviews and Much More."),
            QUrl(QStringLiteral("https://www.youtube.com/user/") + reviewChannelUser + u'/') },
    };
}

} // namespace tallyvault
