// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QHash>
#include <QPointer>
#include <QSet>
#include <QTextBrowser>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

namespace tallyvault {

// A pane of the About tab: one of the program's own pages as a light HTML view (the subset
// of HTML and CSS that Qt's rich text reads: tables, simple styles, pictures; no scripts).
// Bundled pages are read from the site folder at once; a page of the web site is fetched
// over https, and its style sheet and pictures after it. Only the program's own pages load
// (webpanes::mayLoad); a clicked link opens in the user's browser. No scroll bars, as the
// pages are made to fit their panes (the wheel and the keys still scroll).
class PageView : public QTextBrowser
{
    Q_OBJECT
public:
    explicit PageView(QWidget* parent = nullptr);

    // Shows the page at this address; one the panes may not load leaves the page as it is.
    void setUrl(const QUrl& url);
    QUrl url() const { return m_url; }

signals:
    // The page is shown (true), or could not be had (false: a short notice shows instead).
    void loadFinished(bool ok);

protected:
    QVariant loadResource(int type, const QUrl& name) override;

private:
    void showPage(const QString& html, bool ok);
    void fetchPage(const QUrl& url);
    void fetchResource(const QUrl& url);
    QNetworkReply* get(const QUrl& url);
    void followLink(const QUrl& link);

    QUrl m_url;
    QString m_html;
    QNetworkAccessManager* m_network = nullptr; // made for the first page of the web site
    QPointer<QNetworkReply> m_pageReply;
    QHash<QUrl, QByteArray> m_fetched; // style sheets and pictures of the page shown
    QSet<QUrl> m_asked;
};

} // namespace tallyvault
