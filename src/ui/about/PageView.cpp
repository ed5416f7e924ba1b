// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PageView.h"

#include "LinkOpener.h"
#include "WebPanes.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QScrollBar>
#include <QTextDocument>

namespace tallyvault {

namespace {

constexpr qint64 largestDownload = 4 * 1024 * 1024;
constexpr int mostResources = 32; // a page of ours has a style sheet and a few pictures
constexpr int timeoutMs = 20000;

QString notice(const QString& text)
{
    return QStringLiteral("<p style=\"color:#555555\">") + text.toHtmlEscaped() + QStringLiteral("</p>");
}

} // namespace

PageView::PageView(QWidget* parent)
    : QTextBrowser(parent)
{
    setOpenLinks(false);
    setOpenExternalLinks(false);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::NoFrame);
    connect(this, &QTextBrowser::anchorClicked, this, &PageView::followLink);
}

void PageView::setUrl(const QUrl& url)
{
    if (!webpanes::mayLoad(url)) {
        emit loadFinished(false);
        return;
    }
    if (m_pageReply)
        m_pageReply->abort();
    m_url = url;
    m_fetched.clear();
    m_asked.clear();
    if (const std::optional<QByteArray> bytes = webpanes::bundledFile(url)) {
        showPage(QString::fromUtf8(*bytes), true);
        return;
    }
    if (url.scheme() == QLatin1String("https")) {
        fetchPage(url);
        return;
    }
    showPage(notice(tr("This page is not part of the program.")), false);
}

void PageView::showPage(const QString& html, bool ok)
{
    m_html = html;
    const int scrolled = verticalScrollBar()->value();
    setHtml(html);
    verticalScrollBar()->setValue(scrolled);
    emit loadFinished(ok);
}

QNetworkReply* PageView::get(const QUrl& url)
{
    if (!m_network)
        m_network = new QNetworkAccessManager(this);
    QNetworkRequest request(url);
    // A redirect is followed only to the program's own site, over https.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setTransferTimeout(timeoutMs);
    QNetworkReply* reply = m_network->get(request);
    connect(reply, &QNetworkReply::redirected, reply, [reply](const QUrl& to) {
        if (webpanes::mayLoad(to))
            emit reply->redirectAllowed();
        else
            reply->abort();
    });
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64) {
        if (received > largestDownload)
            reply->abort();
    });
    return reply;
}

void PageView::fetchPage(const QUrl& url)
{
    setHtml(notice(tr("Loading %1…").arg(url.host())));
    QNetworkReply* reply = get(url);
    m_pageReply = reply;
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        reply->deleteLater();
        if (reply != m_pageReply)
            return; // another page was asked for since
        if (reply->error() != QNetworkReply::NoError) {
            showPage(notice(tr("The page could not be loaded: %1").arg(reply->errorString())), false);
            return;
        }
        showPage(QString::fromUtf8(reply->readAll()), true);
    });
}

void PageView::fetchResource(const QUrl& url)
{
    if (m_asked.contains(url) || m_asked.size() >= mostResources)
        return;
    m_asked.insert(url);
    QNetworkReply* reply = get(url);
    const QUrl page = m_url;
    connect(reply, &QNetworkReply::finished, this, [this, reply, url, page] {
        reply->deleteLater();
        if (page != m_url || reply->error() != QNetworkReply::NoError)
            return;
        m_fetched.insert(url, reply->readAll());
        // Laid out again with what has come; the page itself is not fetched again.
        const int scrolled = verticalScrollBar()->value();
        setHtml(m_html);
        verticalScrollBar()->setValue(scrolled);
    });
}

QVariant PageView::loadResource(int type, const QUrl& name)
{
    const QUrl url = m_url.resolved(name);
    if (!webpanes::mayLoad(url))
        return {};
    QByteArray bytes;
    if (const std::optional<QByteArray> bundled = webpanes::bundledFile(url)) {
        bytes = *bundled;
    } else if (url.scheme() == QLatin1String("https")) {
        const auto fetched = m_fetched.constFind(url);
        if (fetched == m_fetched.constEnd()) {
            fetchResource(url);
            return {};
        }
        bytes = *fetched;
    } else {
        return {};
    }
    if (type == QTextDocument::StyleSheetResource || type == QTextDocument::HtmlResource)
        return QString::fromUtf8(bytes);
    return bytes;
}

void PageView::followLink(const QUrl& link)
{
    const QUrl target = m_url.resolved(link);
    // A link to a place on the same page scrolls there; every other one leaves for the browser.
    if (target.adjusted(QUrl::RemoveFragment) == m_url.adjusted(QUrl::RemoveFragment) && target.hasFragment()) {
        scrollToAnchor(target.fragment());
        return;
    }
    LinkOpener::open(webpanes::browserUrl(target));
}

} // namespace tallyvault
