// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CollectionState.h"
#include "ConsoleProfile.h"
#include "PhonePage.h"
#include "PriceTable.h"
#include "TestEnvironment.h"
#include "WantList.h"

#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>
#endif

using namespace tallyvault;
using tallyvault::test::TestEnvironment;

namespace {
const QString b = QString::fromUtf8("\u2022 ");
const QDateTime made(QDate(2026, 3, 14), QTime(15, 9));

using tallyvault::test::cp1252;

QString browserProgram()
{
    for (const char* name : {"chromium", "chromium-browser", "google-chrome"}) {
        const QString path = QStandardPaths::findExecutable(QString::fromLatin1(name));
        if (!path.isEmpty())
            return path;
    }
    return {};
}

// The flags of a browser that starts clean and talks to no server of its own.
QStringList quietFlags(const QString& profile)
{
    return {"--headless", "--disable-gpu", "--no-first-run", "--no-default-browser-check",
            "--disable-background-networking", "--disable-component-update", "--disable-sync",
            "--disable-breakpad", "--no-proxy-server", "--no-sandbox", "--user-data-dir=" + profile};
}

// A fresh browser profile, removed afterwards even where the browser left files read-only.
struct Profile {
    ~Profile()
    {
        QDirIterator it(dir.path(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            QFile::setPermissions(it.next(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    QString path() const { return dir.path(); }
    QTemporaryDir dir;
};

#ifdef Q_OS_UNIX
// A headless browser driven over its debugging pipe (file descriptors 3 and 4 of the child,
// one JSON message per NUL-terminated record): what a user's typing does, in a real engine.
class Browser
{
public:
    ~Browser()
    {
        for (int fd : {m_to[1], m_from[0]})
            if (fd >= 0)
                ::close(fd);
        m_process.kill();
        m_process.waitForFinished(10000);
    }

    bool start(const QString& program, const QString& profile)
    {
        if (::pipe(m_to) != 0 || ::pipe(m_from) != 0)
            return false;
        m_process.setChildProcessModifier([this] {
            ::dup2(m_to[0], 3);
            ::dup2(m_from[1], 4);
        });
        m_process.setStandardOutputFile(QProcess::nullDevice());
        m_process.setStandardErrorFile(QProcess::nullDevice()); // its complaints about a missing D-Bus
        m_process.start(program, quietFlags(profile) << "--remote-debugging-pipe" << "about:blank");
        ::close(m_to[0]);
        ::close(m_from[1]);
        m_to[0] = m_from[1] = -1;
        return m_process.waitForStarted(30000);
    }

    // Sends a command and waits for its answer; events that arrive meanwhile are kept.
    QJsonObject call(const QString& method, const QJsonObject& params = {}, const QString& session = {})
    {
        const int id = m_nextId++;
        QJsonObject message{{"id", id}, {"method", method}, {"params", params}};
        if (!session.isEmpty())
            message["sessionId"] = session;
        const QByteArray bytes = QJsonDocument(message).toJson(QJsonDocument::Compact) + '\0';
        if (::write(m_to[1], bytes.constData(), size_t(bytes.size())) != bytes.size())
            return {{"error", "the browser's pipe is closed"}};
        for (;;) {
            const QJsonObject m = next(60000);
            if (m.isEmpty())
                return {{"error", "no answer to " + method}};
            if (m.value("id").toInt() == id)
                return m;
            events.append(m);
        }
    }

    // Waits for an event of a kind (one that came already counts).
    bool waitFor(const QString& method)
    {
        for (const QJsonObject& e : std::as_const(events))
            if (e.value("method").toString() == method)
                return true;
        for (;;) {
            const QJsonObject m = next(60000);
            if (m.isEmpty())
                return false;
            events.append(m);
            if (m.value("method").toString() == method)
                return true;
        }
    }

    // The value of an expression evaluated in the page, as JSON text.
    QString evaluate(const QString& session, const QString& expression)
    {
        const QJsonObject r = call("Runtime.evaluate", {{"expression", expression}, {"returnByValue", true}}, session);
        const QJsonValue v = r.value("result").toObject().value("result").toObject().value("value");
        return QString::fromUtf8(QJsonDocument(QJsonArray{v}).toJson(QJsonDocument::Compact)).mid(1).chopped(1);
    }

    // A new tab with every domain the checks read; its session.
    QString openTab()
    {
        const QString targetId =
            call("Target.createTarget", {{"url", "about:blank"}}).value("result").toObject().value("targetId").toString();
        if (targetId.isEmpty())
            return {};
        const QString session = call("Target.attachToTarget", {{"targetId", targetId}, {"flatten", true}})
                                    .value("result").toObject().value("sessionId").toString();
        for (const char* domain : {"Page.enable", "Network.enable", "Log.enable", "Runtime.enable", "DOM.enable"})
            call(QString::fromLatin1(domain), {}, session);
        return session;
    }

    bool navigate(const QString& session, const QString& url)
    {
        events.clear();
        call("Page.navigate", {{"url", url}}, session);
        return waitFor("Page.loadEventFired");
    }

    // How many elements a selector finds, read from the document itself, no script involved.
    int count(const QString& session, const QString& selector)
    {
        const int root = call("DOM.getDocument", {}, session).value("result").toObject().value("root").toObject()
                             .value("nodeId").toInt();
        return int(call("DOM.querySelectorAll", {{"nodeId", root}, {"selector", selector}}, session)
                       .value("result").toObject().value("nodeIds").toArray().size());
    }

    QList<QJsonObject> events;

private:
    QJsonObject next(int timeoutMs)
    {
        for (;;) {
            const qsizetype end = m_buffer.indexOf('\0');
            if (end >= 0) {
                const QJsonObject m = QJsonDocument::fromJson(m_buffer.left(end)).object();
                m_buffer.remove(0, end + 1);
                return m;
            }
            pollfd p{m_from[0], POLLIN, 0};
            if (::poll(&p, 1, timeoutMs) <= 0)
                return {};
            char chunk[65536];
            const ssize_t n = ::read(m_from[0], chunk, sizeof chunk);
            if (n <= 0)
                return {};
            m_buffer.append(chunk, n);
        }
    }

    QProcess m_process;
    int m_to[2] = {-1, -1};
    int m_from[2] = {-1, -1};
    QByteArray m_buffer;
    int m_nextId = 1;
};
#endif
} // namespace

// The phone page in a real browser engine: it shows every list with scripting off, filters as
// you type with scripting on, reads on a 360 px screen, and asks the network for nothing.
class TestPhonePageBrowser : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void withoutScripting();
    void typingFiltersAndNothingIsFetched();

private:
    QString m_browser;
    QTemporaryDir m_out;
    QString m_page;
    int m_items = 0;
    TestEnvironment m_env;
};

void TestPhonePageBrowser::initTestCase()
{
    m_browser = browserProgram();
    if (m_browser.isEmpty())
        QSKIP("no headless browser (chromium) is installed");
    TestEnvironment::writeBytes(m_env.path("SMS.txt"), cp1252(b + "ALF | Sega | <script>alert(1)</script> | * Complete *\r\n"
                                                          + b + "Zillion | Sega | Cart Only\r\n"));
    TestEnvironment::writeBytes(m_env.path("GEN.txt"), cp1252(b + QString::fromUtf8("Crüe Ball | Electronic Arts\r\n")));
    QVERIFY(writeWantList(*profileByCode("SMS"), {b + "Black Belt | Sega"}).ok);
    PriceTable guide;
    guide.currency = "$";
    GamePrices alf;
    alf.set(PriceKind::Cib, 2000);
    guide.add("SMS", b + "ALF | Sega", alf);
    QVERIFY(writePriceTable(guide).ok);
    m_page = m_out.filePath("games.html");
    QVERIFY(writePhonePage(m_page, made).ok);
    m_items = int(TestEnvironment::readBytes(m_page).count("<li>"));
    QVERIFY(m_items > 1000);
}

void TestPhonePageBrowser::withoutScripting()
{
#ifndef Q_OS_UNIX
    QSKIP("the browser is driven over a pipe on Unix systems only");
#else
    Profile profile;
    Browser browser;
    QVERIFY(browser.start(m_browser, profile.path()));
    const QString s = browser.openTab();
    QVERIFY(!s.isEmpty());
    browser.call("Emulation.setScriptExecutionDisabled", {{"value", true}}, s);
    QVERIFY(browser.navigate(s, QUrl::fromLocalFile(m_page).toString()));
    // Every list is there as it was written, none hidden; the search field, which could do
    // nothing, stays hidden; the note's markup is text.
    QCOMPARE(browser.count(s, "li"), m_items);
    QCOMPARE(browser.count(s, "[hidden]"), 2); // the search field and its "No game matches."
    QCOMPARE(browser.count(s, "#q[hidden]"), 1);
    QCOMPARE(browser.count(s, "script"), 1); // the page's own, which did not run
    QCOMPARE(browser.count(s, "section"), 6);
#endif
}

void TestPhonePageBrowser::typingFiltersAndNothingIsFetched()
{
#ifndef Q_OS_UNIX
    QSKIP("the browser is driven over a pipe on Unix systems only");
#else
    Profile profile;
    Browser browser;
    QVERIFY(browser.start(m_browser, profile.path()));
    const QString s = browser.openTab();
    QVERIFY(!s.isEmpty());
    // A phone's screen.
    browser.call("Emulation.setDeviceMetricsOverride",
                 {{"width", 360}, {"height", 640}, {"deviceScaleFactor", 2}, {"mobile", true}}, s);
    const QString url = QUrl::fromLocalFile(m_page).toString();
    QVERIFY(browser.navigate(s, url));

    // The page's own script runs (its policy allows it by its digest) and shows the field.
    QCOMPARE(browser.evaluate(s, "document.getElementById('q').hidden"), QStringLiteral("false"));
    QCOMPARE(browser.evaluate(s, "document.querySelectorAll('li:not([hidden])').length"), QString::number(m_items));
    // Readable on 360 px: nothing wider than the screen, text at least 16 px.
    QCOMPARE(browser.evaluate(s, "document.documentElement.scrollWidth <= 360"), QStringLiteral("true"));
    QCOMPARE(browser.evaluate(s, "parseFloat(getComputedStyle(document.body).fontSize) >= 16"), QStringLiteral("true"));

    // Typing, key by key, into the field.
    browser.evaluate(s, "document.getElementById('q').focus()");
    for (const QChar c : QStringLiteral("crue b")) {
        const QString key(c);
        browser.call("Input.dispatchKeyEvent", {{"type", "keyDown"}, {"text", key}, {"key", key}}, s);
        browser.call("Input.dispatchKeyEvent", {{"type", "keyUp"}, {"key", key}}, s);
    }
    QCOMPARE(browser.evaluate(s, "document.getElementById('q').value"), QStringLiteral("\"crue b\""));
    // Accents and case do not matter: the owned game is the one line left, and only its
    // console and list still show.
    QCOMPARE(browser.evaluate(s, "[...document.querySelectorAll('li')].filter(l => !l.hidden).map(l => l.textContent)"),
             QString::fromUtf8("[\"Crüe Ball | Electronic Arts\"]"));
    QCOMPARE(browser.evaluate(s, "[...document.querySelectorAll('section')].filter(x => !x.hidden).map(x => x.id)"),
             QStringLiteral("[\"GEN\"]"));
    // A word nothing holds says so.
    for (const QChar c : QStringLiteral("zzq")) {
        const QString key(c);
        browser.call("Input.dispatchKeyEvent", {{"type", "keyDown"}, {"text", key}, {"key", key}}, s);
        browser.call("Input.dispatchKeyEvent", {{"type", "keyUp"}, {"key", key}}, s);
    }
    QCOMPARE(browser.evaluate(s, "document.querySelectorAll('li:not([hidden])').length"), QStringLiteral("0"));
    QCOMPARE(browser.evaluate(s, "document.getElementById('none').hidden"), QStringLiteral("false"));

    // The one request was the page itself; nothing was refused or failed on the way.
    QStringList requests;
    QStringList complaints;
    for (const QJsonObject& e : std::as_const(browser.events)) {
        const QString method = e.value("method").toString();
        const QJsonObject params = e.value("params").toObject();
        if (method == "Network.requestWillBeSent")
            requests << params.value("request").toObject().value("url").toString();
        else if (method == "Log.entryAdded")
            complaints << params.value("entry").toObject().value("text").toString();
        else if (method == "Runtime.exceptionThrown" || method == "Network.loadingFailed")
            complaints << QString::fromUtf8(QJsonDocument(params).toJson(QJsonDocument::Compact));
    }
    QCOMPARE(requests, QStringList{url});
    QCOMPARE(complaints, QStringList());
#endif
}

QTEST_GUILESS_MAIN(TestPhonePageBrowser)
#include "tst_phonepagebrowser.moc"
