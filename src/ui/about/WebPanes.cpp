#include "WebPanes.h"

#include "Folders.h"
#include "LinkOpener.h"
#include "Links.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QOpenGLContext>
#include <QScreen>
#include <QSurfaceFormat>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>
#include <QWebEngineUrlSchemeHandler>

#include <cstdio>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

// Qt's application object and the web engine each make the context all others share at start-up,
// unless one is already set. Qt's own modules reach it through these two exported functions.
QT_BEGIN_NAMESPACE
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);
Q_GUI_EXPORT QOpenGLContext* qt_gl_global_share_context();
QT_END_NAMESPACE

namespace tallyvault {

namespace {

const QByteArray schemeName = QByteArrayLiteral("tallyvault");
const QString schemeHost = QStringLiteral("site");

bool bundled()
{
    return QUrl(siteBase()).isLocalFile();
}

QByteArray mimeType(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("html") || suffix == QLatin1String("htm"))
        return QByteArrayLiteral("text/html");
    if (suffix == QLatin1String("css"))
        return QByteArrayLiteral("text/css");
    if (suffix == QLatin1String("png"))
        return QByteArrayLiteral("image/png");
    if (suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg"))
        return QByteArrayLiteral("image/jpeg");
    if (suffix == QLatin1String("svg"))
        return QByteArrayLiteral("image/svg+xml");
    return QByteArrayLiteral("application/octet-stream");
}

// Serves tallyvault://site/<page> from the site/ folder of the install folder, nothing above it.
class SiteHandler : public QWebEngineUrlSchemeHandler
{
public:
    using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;

    void requestStarted(QWebEngineUrlRequestJob* job) override
    {
        const QUrl url = job->requestUrl();
        if (job->requestMethod() != "GET" || url.host() != schemeHost) {
            job->fail(QWebEngineUrlRequestJob::RequestDenied);
            return;
        }
        const QString root = QDir::cleanPath(installPath(QStringLiteral("site")));
        const QString path = QDir::cleanPath(root + QLatin1Char('/') + url.path());
        if (!path.startsWith(root + QLatin1Char('/'))) {
            job->fail(QWebEngineUrlRequestJob::RequestDenied);
            return;
        }
        QFile file(path);
        if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
            job->fail(QWebEngineUrlRequestJob::UrlNotFound);
            return;
        }
        auto* body = new QBuffer(job);
        body->setData(file.readAll());
        job->reply(mimeType(path), body);
    }
};

// Made for the first pane; prepare() only set it aside.
void makeSharedContext()
{
    QOpenGLContext* shared = qt_gl_global_share_context();
    if (!shared || shared->isValid())
        return;
    shared->setScreen(QGuiApplication::primaryScreen());
    shared->setFormat(QSurfaceFormat::defaultFormat());
    // Without OpenGL the engine draws in software and the panes still show.
    shared->create();
}

// Every request a pane makes, sub-resources and redirects included.
class OwnSiteOnly : public QWebEngineUrlRequestInterceptor
{
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;

    void interceptRequest(QWebEngineUrlRequestInfo& info) override
    {
        if (!webpanes::mayLoad(info.requestUrl()))
            info.block(true);
    }
};

} // namespace

namespace webpanes {

void prepare()
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // Set, not yet made: the application object then leaves the making to start().
    if (!qt_gl_global_share_context()) {
        qt_gl_set_global_share_context(new QOpenGLContext);
        // Once the engine has shut down, while the windowing system is still there.
        qAddPostRoutine([] {
            QOpenGLContext* shared = qt_gl_global_share_context();
            qt_gl_set_global_share_context(nullptr);
            delete shared;
        });
    }

    QWebEngineUrlScheme scheme(schemeName);
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Host);
    scheme.setDefaultPort(QWebEngineUrlScheme::PortUnspecified);
    scheme.setFlags(QWebEngineUrlScheme::SecureScheme);
    QWebEngineUrlScheme::registerScheme(scheme);

#ifdef Q_OS_UNIX
    // The engine's sandbox refuses to run as root and takes the whole program down with it.
    // Containers and some kiosks run everything as root; the panes show only the program's
    // own pages with JavaScript off, so they start without the sandbox there.
    if (geteuid() == 0) {
        QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
        if (!flags.contains("--no-sandbox"))
            qputenv("QTWEBENGINE_CHROMIUM_FLAGS", (flags + " --no-sandbox").trimmed());
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
        std::fprintf(stderr, "Tallyvault: running as root; the About tab's web panes start without the web "
                             "engine's sandbox.\n");
    }
#endif
}

QUrl pageUrl(const QString& page)
{
    if (!bundled())
        return sitePage(page);
    QUrl url;
    url.setScheme(QString::fromLatin1(schemeName));
    url.setHost(schemeHost);
    url.setPath(QLatin1Char('/') + page);
    return url;
}

bool mayLoad(const QUrl& url)
{
    if (bundled())
        return url.scheme() == QLatin1String(schemeName) && url.host() == schemeHost;
    const QUrl base(siteBase());
    return url.scheme() == QLatin1String("https") && url.host().compare(base.host(), Qt::CaseInsensitive) == 0
        && url.port(443) == base.port(443);
}

QUrl browserUrl(const QUrl& url)
{
    if (url.scheme() != QLatin1String(schemeName))
        return url;
    // The browser cannot read our scheme: it gets the same page from the site folder.
    QUrl page = sitePage(url.path().mid(1));
    page.setQuery(url.query());
    page.setFragment(url.fragment());
    return page;
}

QWebEngineProfile* profile()
{
    static QWebEngineProfile* shared = nullptr;
    if (shared)
        return shared;
    makeSharedContext();
    shared = new QWebEngineProfile(QCoreApplication::instance()); // no storage name: in memory only
    shared->installUrlSchemeHandler(schemeName, new SiteHandler(shared));
    shared->setUrlRequestInterceptor(new OwnSiteOnly(shared));
    QWebEngineSettings* s = shared->settings();
    s->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
    s->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    s->setAttribute(QWebEngineSettings::JavascriptCanAccessClipboard, false);
    s->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
    s->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    s->setAttribute(QWebEngineSettings::LocalStorageEnabled, false);
    s->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    s->setAttribute(QWebEngineSettings::AllowRunningInsecureContent, false);
    return shared;
}

} // namespace webpanes

PanePage::PanePage(QObject* parent)
    : QWebEnginePage(webpanes::profile(), parent)
{
}

bool PanePage::acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame)
{
    if (m_forwardOnly) {
        LinkOpener::open(webpanes::browserUrl(url));
        deleteLater();
        return false;
    }
    // A link the user follows leaves the pane for the browser, like every other link.
    if (type == NavigationTypeLinkClicked && isMainFrame) {
        LinkOpener::open(webpanes::browserUrl(url));
        return false;
    }
    return webpanes::mayLoad(url);
}

QWebEnginePage* PanePage::createWindow(WebWindowType)
{
    auto* forward = new PanePage(this);
    forward->m_forwardOnly = true;
    return forward;
}

} // namespace tallyvault
