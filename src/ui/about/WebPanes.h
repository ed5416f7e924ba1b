#pragma once

#include <QUrl>
#include <QWebEnginePage>

class QWebEngineProfile;

namespace tallyvault {

// The About tab's two web panes show the program's own pages and nothing else. The bundled
// pages are served through the "tallyvault:" scheme from the site/ folder (never as file:
// URLs, which would open the whole disk to them); with a web-site base set (https), only that
// origin loads. JavaScript and local-file access are off, and a link clicked in a pane opens
// in the user's browser.
namespace webpanes {

// Before the QApplication exists: registers the scheme, asks for shared OpenGL contexts (the
// engine hands its pictures to the window through them) and, when running as root (where the
// web engine's sandbox refuses to start), switches the sandbox off and says so on stderr.
// The context everything shares is only reserved here; the first use of profile() makes it.
void prepare();

// The address a pane shows for one of the program's pages ("index.html").
QUrl pageUrl(const QString& page);
// Whether a pane may load this address (page, style sheet, picture, redirect, anything).
bool mayLoad(const QUrl& url);
// The address the user's browser gets for a link clicked in a pane.
QUrl browserUrl(const QUrl& url);

// The profile every pane uses: in memory only, with the scheme handler, the address filter
// and the settings above. Made once, owned by the application, together with the shared
// OpenGL context: making that starts the OpenGL driver (56 MB and about a tenth of a second
// with a software renderer), which a user who never opens the About tab does not pay.
QWebEngineProfile* profile();

} // namespace webpanes

// The page of one pane.
class PanePage : public QWebEnginePage
{
    Q_OBJECT
public:
    explicit PanePage(QObject* parent = nullptr);

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
    QWebEnginePage* createWindow(WebWindowType type) override;

private:
    bool m_forwardOnly = false; // a page made for a new window: hands its address to the browser
};

} // namespace tallyvault
