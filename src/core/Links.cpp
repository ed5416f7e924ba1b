#include "Links.h"

#include "Folders.h"

#ifndef TALLYVAULT_SITE_BASE
#define TALLYVAULT_SITE_BASE ""
#endif

namespace tallyvault {

namespace {

const QString bullet = QString::fromUtf8("\u2022  ");

// Outside sites. Each is a long-standing public site that a Sega collector would use.
const QString priceGuideDomain = QStringLiteral("pricecharting.com");
const QString auctionName = QStringLiteral("eBay");
const QString fanSiteDomain = QStringLiteral("sega-16.com");
const QString reviewChannelName = QStringLiteral("Game Sack");
const QString reviewChannelUser = QStringLiteral("GameSack");
const QString authorName = QStringLiteral("the Tallyvault developers");

QUrl priceGuide(const QString& console)
{
    QUrl url(QStringLiteral("https://www.") + priceGuideDomain + QStringLiteral("/console/") + console);
    url.setQuery(QStringLiteral("sort-by=name"));
    return url;
}

QUrl auctionSearch()
{
    QUrl url(QStringLiteral("https://www.ebay.com/sch/i.html"));
    url.setQuery(QStringLiteral("_from=R40&_trksid=p2050601.m570.l1313.TR3.TRC2.A0.H0.XSega+Pico.TRS0"
                                "&_nkw=Sega+Pico&_sacat=0"));
    return url;
}

Link consoleLink(const ConsoleProfile& profile)
{
    struct Row {
        const char* code;
        const char* name;
        const char* path;
    };
    static const Row rows[] = {
        {"SMS", "Sega Master System", "sega-master-system"}, {"GEN", "Sega Genesis", "sega-genesis"},
        {"SAT", "Sega Saturn", "sega-saturn"},               {"DC", "Sega Dreamcast", "sega-dreamcast"},
        {"GG", "Sega Game Gear", "sega-game-gear"},
    };
    const QString name = profile.elements.consoleLink;
    for (const Row& row : rows)
        if (profile.code == QLatin1String(row.code))
            return {name,
                    bullet + QLatin1String(row.name) + QStringLiteral(" - Price guide from ") + priceGuideDomain
                        + u' ',
                    priceGuide(QLatin1String(row.path))};
    // The Pico has no price guide of its own there: its label searches the auctions instead.
    return {name, bullet + QStringLiteral("Sega PICO - ") + auctionName + QStringLiteral(" Search "), auctionSearch()};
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
        {QStringLiteral("lblNintendoAge"), bullet + QStringLiteral("Sega Age - Home Page from ") + fanSiteDomain,
         QUrl(QStringLiteral("https://www.") + fanSiteDomain)},
        {QStringLiteral("lblHomePage"), bullet + QStringLiteral("Tallyvault - Home Page"), homePageUrl()},
        {QStringLiteral("lblDownloadOther"), bullet + QStringLiteral("Download Other Programs by: ") + authorName,
         sitePage(QStringLiteral("other.html"))},
        {QStringLiteral("lblReviewChannel"),
         bullet + reviewChannelName + QStringLiteral(" - Video Game Reviews and Much More."),
         QUrl(QStringLiteral("https://www.youtube.com/user/") + reviewChannelUser + u'/')},
    };
}

} // namespace tallyvault
