// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WebPanes.h"

#include "Folders.h"
#include "Links.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace tallyvault::webpanes {

namespace {

const QString schemeName = QStringLiteral("tallyvault");
const QString schemeHost = QStringLiteral("site");
constexpr qint64 largestFile = 8 * 1024 * 1024; // our pages and pictures are far smaller

bool bundled()
{
    return QUrl(siteBase()).isLocalFile();
}

} // namespace

QUrl pageUrl(const QString& page)
{
    if (!bundled())
        return sitePage(page);
    QUrl url;
    url.setScheme(schemeName);
    url.setHost(schemeHost);
    url.setPath(QLatin1Char('/') + page);
    return url;
}

QString localisedPage(const QString& page, const QString& language)
{
    const qsizetype dot = page.lastIndexOf(QLatin1Char('.'));
    // Only a plain language tag becomes part of a file name.
    static const QRegularExpression tag(QStringLiteral("^[a-z]{2,3}(-[A-Za-z0-9]{2,8})*$"));
    if (dot <= 0 || language == QLatin1String("en") || !tag.match(language).hasMatch())
        return page;
    const QString translated = page.left(dot) + QLatin1Char('.') + language + page.mid(dot);
    return QFileInfo(installPath(QStringLiteral("site/")) + translated).isFile() ? translated : page;
}

bool mayLoad(const QUrl& url)
{
    if (bundled())
        return url.scheme() == schemeName && url.host() == schemeHost;
    const QUrl base(siteBase());
    return url.scheme() == QLatin1String("https") && url.host().compare(base.host(), Qt::CaseInsensitive) == 0
        && url.port(443) == base.port(443);
}

QUrl browserUrl(const QUrl& url)
{
    if (url.scheme() != schemeName)
        return url;
    // The browser cannot read our scheme: it gets the same page from the site folder.
    QUrl page = sitePage(url.path().mid(1));
    page.setQuery(url.query());
    page.setFragment(url.fragment());
    return page;
}

std::optional<QByteArray> bundledFile(const QUrl& url)
{
    if (!bundled() || !mayLoad(url))
        return std::nullopt;
    const QString root = QDir::cleanPath(installPath(QStringLiteral("site")));
    const QString path = QDir::cleanPath(root + QLatin1Char('/') + url.path());
    if (!path.startsWith(root + QLatin1Char('/')))
        return std::nullopt;
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > largestFile)
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

} // namespace tallyvault::webpanes
