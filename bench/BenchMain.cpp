// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Measures what a user waits for: an add, a hand-edit save and the colouring pass at
// 1,000, 10,000 and 100,000 entries; start-up to the main window's first paint with six lists
// of 10,000 entries (or --entries N); peak memory; the rebuild after a restore. Prints medians.
//
//   tallyvault_bench [--runs N] [--entries N] [--startup-only] [--in-order] [--screenshots DIR]
//   tallyvault_bench --launch [--runs N] [--entries N] [--in-order]   (under X)
//
// --launch starts the real program on generated data folders of six lists of 10, 10,000 and
// 100,000 entries (or N) and polls the display over an X connection of its own: the time from
// the launch until the splash and until the main window are visible, and the program's peak
// memory (VmHWM) then.
// Also the search over all six lists at 1,000, 10,000 and 100,000 entries each (or N), and the
// same queries in the Genesis picker and Missing filter:
//   tallyvault_bench --search [--entries N] [--search-shots DIR]
// Box art: the pick figures alone (--box-art-only), or what public thumbnail sets laid out as
// RetroArch keeps them give each console:
//   tallyvault_bench --box-art-sets DIR [--box-art-report FILE]

#include "AppSettings.h"
#include "BoxArtLookup.h"
#include "BoxArtViewer.h"
#include "ConsoleProfile.h"
#include "CollectionHighlighter.h"
#include "CollectionImport.h"
#include "CollectionList.h"
#include "ConsoleTab.h"
#include "ConsoleSearch.h"
#include "Dialogs.h"
#include "Folders.h"
#include "FindBar.h"
#include "GlobalSearch.h"
#include "GameCatalogue.h"
#include "TextEncoding.h"
#include "TextFile.h"
#include "MainWindow.h"
#include "MissingPage.h"
#include "PickerSearch.h"
#include "SaveFeedback.h"
#include "SplashWindow.h"
#include "Sounds.h"

#include <QApplication>
#include <QDateTime>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QMap>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QStyleFactory>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <QTimer>
#include <QKeyEvent>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <vector>

#include <QtEndian>

#include <xcb/xcb.h>

#ifdef Q_OS_UNIX
#include <sys/resource.h>
#include <unistd.h>
#endif

using namespace tallyvault;

namespace {

QElapsedTimer sinceLaunch;

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// About 60 bytes an entry, a condition on most lines, in no particular order.
QByteArray makeList(int entries, quint32 seed)
{
    static const char* conditions[] = {" | Cart Only", " | Cart & Manual", " | Cart & Case", " | * Complete *",
                                       " | * Sealed *", ""};
    QByteArray out;
    out.reserve(entries * 62);
    quint32 x = seed;
    for (int i = 0; i < entries; ++i) {
        x = x * 1664525u + 1013904223u;
        QByteArray title = "\x95 Game " + QByteArray::number(x % 100000) + " Adventure Edition";
        title += " | Publisher " + QByteArray::number((x >> 8) % 50);
        title += conditions[(x >> 16) % 6];
        title = title.leftJustified(58, ' ');
        out += title + "\r\n";
    }
    return out;
}

// --in-order: the lists as the program itself writes them, sorted (a start-up then only
// checks the order); without it, in no particular order (every start-up sorts).
bool listsInOrder = false;

QByteArray makeListFile(int entries, quint32 seed)
{
    const QByteArray bytes = makeList(entries, seed);
    if (!listsInOrder)
        return bytes;
    CollectionList list;
    list.fill(splitEntries(decodeCp1252(bytes)));
    return encodeCp1252(joinEntries(list.entries())).bytes;
}

// Most entries picked from the console's catalogue with a note and a condition, the rest
// games of the user's own: what a search has to go through in a real collection.
QByteArray makeCollectorList(const QString& code, int entries, quint32 seed)
{
    const QStringList rows = GameCatalogue::forConsole(code).texts();
    static const char* notes[] = {" | Mint | Cart Only", " | Cart & Manual", " | boxed, $25 | * Complete *", "",
                                  " | * Sealed *"};
    QByteArray out;
    quint32 x = seed;
    for (int i = 0; i < entries; ++i) {
        x = x * 1664525u + 1013904223u;
        QString entry = (x >> 4) % 10 < 7 ? rows.at(1 + qsizetype((x >> 8) % quint32(rows.size() - 1)))
                                          : QStringLiteral("\u2022 Homebrew %1 Deluxe | Publisher %2").arg(x % 100000).arg((x >> 8) % 50);
        entry += QString::fromLatin1(notes[(x >> 16) % 5]);
        out += encodeCp1252(entry + QStringLiteral("\r\n")).bytes;
    }
    return out;
}

// A collection that looks like a user's: every ninth catalogue game, most with a condition.
QByteArray demoGenesisList()
{
    const QStringList games = GameCatalogue::forConsole("GEN").texts();
    const QStringList labels{"Cart Only", "Cart & Manual", "Cart & Box", "* Complete *", "* Sealed *", ""};
    QByteArray demo;
    for (qsizetype i = 32; i < games.size(); i += 9) {
        if (games.at(i).size() <= 2)
            continue;
        const QString label = labels.at((i / 9) % labels.size());
        demo += encodeCp1252(games.at(i) + (label.isEmpty() ? QString() : " | " + label) + "\r\n").bytes;
    }
    return demo;
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    // Dated an hour back, as a user's lists are when the program starts: a file changed a moment
    // ago is waited for until its writer is surely done, which no start of a real user's lists
    // meets.
    f.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime);
}

// Milliseconds since the kernel started this process (Linux), so start-up figures include
// loading the libraries before main().
double msSinceProcessStart()
{
#ifdef Q_OS_LINUX
    QFile stat(QStringLiteral("/proc/self/stat"));
    QFile uptime(QStringLiteral("/proc/uptime"));
    if (stat.open(QIODevice::ReadOnly) && uptime.open(QIODevice::ReadOnly)) {
        const QByteArray s = stat.readAll();
        const QList<QByteArray> fields = s.mid(s.lastIndexOf(')') + 2).split(' ');
        const double startTicks = fields.value(19).toDouble(); // field 22 of the whole line
        const double up = uptime.readAll().split(' ').value(0).toDouble();
        return (up - startTicks / double(sysconf(_SC_CLK_TCK))) * 1000.0;
    }
#endif
    return -1;
}

long peakRssKb()
{
#ifdef Q_OS_UNIX
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
#else
    return 0;
#endif
}

class FirstPaint : public QObject
{
public:
    bool painted = false;
    qint64 at = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint && !painted) {
            painted = true;
            at = sinceLaunch.nsecsElapsed();
        }
        return false;
    }
};

// Box art with 9,000 pictures in the Master System folder: half the rows under their mapped
// names, the other half (and the placeholder rows) under other names of the same title, and
// filler names for the rest, half of them with a subtitle. Reports the first pick (which lists
// the folder, indexes it and matches it against the catalogue), the lookup alone (median and
// slowest pick) and the whole pick (lookup, decode, fit) per row, and the Resources page's
// count.
void benchBoxArt(QTextStream& out, int runs)
{
    static const QByteArray onePixel = QByteArray::fromHex(
        "89504e470d0a1a0a0000000d4948445200000001000000010802000000907753de0000000c4944415478"
        "9c63109a65030001aa00e97938d34e0000000049454e44ae426082");
    QTemporaryDir install;
    setInstallFolderOverride(install.path());
    const QString folder = install.path() + "/Box-Art/sms/";
    QDir().mkpath(folder);
    const QStringList paths = BoxArtMap::forConsole("SMS").paths();
    const QStringList texts = GameCatalogue::forConsole("SMS").texts();
    int files = 0;
    for (int row = 1; row < paths.size(); ++row) {
        const QString name = QFileInfo(paths.at(row)).fileName();
        if (row % 2 == 0 && name != "no.png")
            writeFile(folder + name, onePixel);
        else
            writeFile(folder + texts.at(row).mid(2).section(" | ", 0, 0).remove(':') + " (USA) (Rev 1).png", onePixel);
        ++files;
    }
    for (int i = files; i < 9000; ++i)
        writeFile(folder
                      + (i % 2 ? QStringLiteral("Filler Game %1 (Europe) (En,Fr).png")
                               : QStringLiteral("Filler Game %1 - The Quest (Japan) (Rev 1).png"))
                            .arg(i),
                  onePixel);

    // A set copied in a moment ago is listed once more when it has settled; the figures are
    // those of a set that was there before the program looked.
    QThread::msleep(2100);
    const ConsoleProfile& sms = *profileByCode("SMS");
    QElapsedTimer t;
    // CPU time beside the wall clock: on a shared machine the wall clock mostly measures the
    // wait for a core.
    const auto cpuMs = [] {
#ifdef Q_OS_UNIX
        timespec ts {};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
        return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
#else
        return 0.0;
#endif
    };
    std::vector<double> firstPicks, firstCpu, lookups, slowest, picks;
    for (int r = 0; r < runs; ++r) {
        BoxArtLookup::forgetFolders(); // the folder listed, indexed and matched again
        const double cpu = cpuMs();
        t.start();
        BoxArtLookup::candidates("SMS", 1);
        firstPicks.push_back(t.nsecsElapsed() / 1e6);
        firstCpu.push_back(cpuMs() - cpu);
        double worst = 0;
        QElapsedTimer all;
        all.start();
        for (int row = 1; row < paths.size(); ++row) {
            t.start();
            BoxArtLookup::candidates("SMS", row);
            worst = std::max(worst, t.nsecsElapsed() / 1e6);
        }
        lookups.push_back(all.nsecsElapsed() / 1e6 / double(paths.size() - 1));
        slowest.push_back(worst);
        t.start();
        for (int row = 1; row < paths.size(); ++row)
            boxArtPicture(sms, row);
        picks.push_back(t.nsecsElapsed() / 1e6 / double(paths.size() - 1));
    }
    t.start();
    const int real = BoxArtLookup::realPictureCount("SMS");
    const double count = t.nsecsElapsed() / 1e6;
    out << "Box art, 9,000 pictures in Box-Art/sms (median of " << runs << " runs)\n";
    out << QString("  first pick (folder listed, indexed, matched) %1 ms (CPU %2 ms)\n")
               .arg(median(firstPicks), 0, 'f', 1)
               .arg(median(firstCpu), 0, 'f', 1);
    out << QString("  later pick, lookup alone                     %1 ms (slowest %2 ms)\n")
               .arg(median(lookups), 0, 'f', 2)
               .arg(median(slowest), 0, 'f', 2);
    out << QString("  later pick, whole (lookup, decode, fit)      %1 ms\n").arg(median(picks), 0, 'f', 2);
    out << QString("  \"Box art: %1 of %2 games\" counted in %3 ms\n\n")
               .arg(real)
               .arg(paths.size() - 1)
               .arg(count, 0, 'f', 1);
    out.flush();
    setInstallFolderOverride(QString());
}

// Box art from thumbnail sets laid out as RetroArch keeps them (DIR/<system>/Named_Boxarts):
// per console, how many game rows show a real picture, and the rows that show a box of
// another region while the set holds a US box whose title shares the row's title or the
// shown box's. With --box-art-report FILE, every row and what it shows.
bool usRegion(const QStringList& tags)
{
    for (const QString& tag : tags)
        for (const QString& part : tag.split(QLatin1Char(',')))
            if (const QString r = part.trimmed().toLower(); r == "usa" || r == "us" || r == "world")
                return true;
    return false;
}

void benchBoxArtSets(QTextStream& out, const QString& sets, const QString& reportPath)
{
    QTemporaryDir install;
    QTemporaryDir config;
    setInstallFolderOverride(install.path());
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    BoxArtLookup::setNamedThumbnailRoot(sets);
    QFile reportFile(reportPath);
    QTextStream report(&reportFile);
    if (!reportPath.isEmpty())
        reportFile.open(QIODevice::WriteOnly | QIODevice::Truncate);

    // The US boxes of each folder by title key, to tell whether a foreign pick had a US choice.
    QHash<QString, QList<std::pair<QString, QString>>> usFiles; // folder → (key, name)
    const auto usOf = [&](const QString& folder) -> const QList<std::pair<QString, QString>>& {
        auto it = usFiles.find(folder);
        if (it == usFiles.end()) {
            QList<std::pair<QString, QString>> list;
            for (const QString& name : QDir(folder).entryList(QDir::Files)) {
                const QString base = QFileInfo(name).completeBaseName();
                if (usRegion(BoxArtLookup::tagsOf(base)))
                    list.append({ BoxArtLookup::titleKey(BoxArtLookup::titleOf(base)), name });
            }
            it = usFiles.insert(folder, list);
        }
        return *it;
    };

    out << "Box art from the thumbnail sets in " << sets << "\n";
    for (const QString code : { "SMS", "GEN", "SAT", "DC", "GG", "PICO" }) {
        const QStringList texts = GameCatalogue::forConsole(code).texts();
        const QStringList paths = BoxArtMap::forConsole(code).paths();
        int found = 0;
        int foreign = 0;
        QMap<QString, std::pair<int, int>> byFolder; // Box-Art folder → (found, rows)
        QElapsedTimer t;
        t.start();
        for (int row = 1; row < texts.size(); ++row) {
            QString shown;
            for (const BoxArtCandidate& c : BoxArtLookup::candidates(code, row)) {
                if (!c.isReal())
                    break;
                if (BoxArtLookup::hasPictureSignature(c.path)) {
                    shown = c.path;
                    break;
                }
            }
            const QString boxFolder = QFileInfo(paths.at(row)).path();
            auto& tally = byFolder[boxFolder];
            ++tally.second;
            QString note;
            if (!shown.isEmpty()) {
                ++found;
                ++tally.first;
                const QString base = QFileInfo(shown).completeBaseName();
                if (!usRegion(BoxArtLookup::tagsOf(base))) {
                    QString title = texts.at(row).mid(2).section(" | ", 0, 0);
                    for (const QString prefix : { "Sega CD 32x ", "Sega CD ", "32x " })
                        if (title.startsWith(prefix)) {
                            title = title.mid(prefix.size());
                            break;
                        }
                    const QString rowKey = BoxArtLookup::titleKey(title);
                    const QString shownKey = BoxArtLookup::titleKey(BoxArtLookup::titleOf(base));
                    QStringList us;
                    for (const auto& [key, name] : usOf(QFileInfo(shown).path()))
                        if (key.startsWith(rowKey) || rowKey.startsWith(key) || key.startsWith(shownKey)
                            || shownKey.startsWith(key) || key.endsWith(rowKey))
                            us << name;
                    if (!us.isEmpty()) {
                        ++foreign;
                        note = "  FOREIGN; US: " + us.join(" | ");
                    }
                }
            }
            if (!reportPath.isEmpty())
                report << code << '\t' << row << '\t' << texts.at(row) << '\t'
                       << (shown.isEmpty() ? QStringLiteral("-") : QFileInfo(shown).fileName()) << note << '\n';
        }
        const double ms = t.nsecsElapsed() / 1e6;
        out << QString("  %1: %2 of %3 game rows with a real picture, %4 foreign where a US box exists (%5 ms)")
                   .arg(code, 4).arg(found).arg(texts.size() - 1).arg(foreign).arg(ms, 0, 'f', 0);
        if (byFolder.size() > 1) {
            QStringList parts;
            for (auto it = byFolder.cbegin(); it != byFolder.cend(); ++it)
                parts << QString("%1 %2/%3").arg(it.key()).arg(it->first).arg(it->second);
            out << " [" << parts.join(", ") << "]";
        }
        out << "\n";
    }
    out.flush();
    BoxArtLookup::setNamedThumbnailRoot(QString());
    setInstallFolderOverride(QString());
}

// The program's own title cards: a pick of a row with no picture anywhere draws its card and
// keeps it in the cache folder; a later pick (another run of the program) reads it back.
void benchTitleCards(QTextStream& out)
{
    QTemporaryDir install;
    QTemporaryDir cache;
    setInstallFolderOverride(install.path());
    const QByteArray oldCache = qgetenv("XDG_CACHE_HOME");
    qputenv("XDG_CACHE_HOME", cache.path().toLocal8Bit());
    std::vector<double> drawn, readBack;
    for (const char* code : {"SMS", "GEN", "SAT", "DC", "GG", "PICO"}) {
        const ConsoleProfile& profile = *profileByCode(QLatin1String(code));
        const QStringList paths = BoxArtMap::forConsole(profile.code).paths();
        for (int row = 1; row < paths.size(); row += 7) {
            QElapsedTimer t;
            t.start();
            boxArtPicture(profile, row);
            drawn.push_back(t.nsecsElapsed() / 1e6);
            t.start();
            boxArtPicture(profile, row);
            readBack.push_back(t.nsecsElapsed() / 1e6);
        }
    }
    std::sort(drawn.begin(), drawn.end());
    std::sort(readBack.begin(), readBack.end());
    out << "Title cards, " << drawn.size() << " picks over six consoles (no picture anywhere, ms)\n";
    out << QString("  first pick, card drawn and kept    median %1, 95th percentile %2, worst %3\n")
               .arg(median(drawn), 0, 'f', 2)
               .arg(drawn[drawn.size() * 95 / 100], 0, 'f', 2)
               .arg(drawn.back(), 0, 'f', 2);
    out << QString("  later pick, card read back         median %1, 95th percentile %2, worst %3\n\n")
               .arg(median(readBack), 0, 'f', 2)
               .arg(readBack[readBack.size() * 95 / 100], 0, 'f', 2)
               .arg(readBack.back(), 0, 'f', 2);
    out.flush();
    if (oldCache.isNull())
        qunsetenv("XDG_CACHE_HOME");
    else
        qputenv("XDG_CACHE_HOME", oldCache);
    setInstallFolderOverride(QString());
}

void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The top-level windows of the display, asked over one X connection of the bench's own: a
// poll costs a few round trips, where running xdotool took about 80 ms and a share of the
// cores the program was starting on.
class WindowWatch
{
public:
    WindowWatch()
        : m_c(xcb_connect(nullptr, nullptr))
    {
        if (xcb_connection_has_error(m_c))
            qFatal("cannot connect to the X display");
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_c)).data->root;
        m_pid = atom("_NET_WM_PID");
        m_name = atom("_NET_WM_NAME");
        m_utf8 = atom("UTF8_STRING");
    }
    ~WindowWatch() { xcb_disconnect(m_c); }

    // Whether a mapped top-level window of the process shows; with a name, one whose title
    // starts with it.
    bool visible(qint64 pid, const QByteArray& titleStart = {})
    {
        xcb_query_tree_reply_t* tree = xcb_query_tree_reply(m_c, xcb_query_tree(m_c, m_root), nullptr);
        if (!tree)
            return false;
        bool found = false;
        const xcb_window_t* children = xcb_query_tree_children(tree);
        for (int i = 0; i < xcb_query_tree_children_length(tree) && !found; ++i) {
            const xcb_window_t w = children[i];
            xcb_get_window_attributes_reply_t* a =
                xcb_get_window_attributes_reply(m_c, xcb_get_window_attributes(m_c, w), nullptr);
            const bool mapped = a && a->map_state == XCB_MAP_STATE_VIEWABLE;
            free(a);
            if (!mapped)
                continue;
            const QByteArray owner = property(w, m_pid, XCB_ATOM_CARDINAL);
            if (owner.size() != 4 || qFromUnaligned<quint32>(owner.constData()) != quint32(pid))
                continue;
            found = titleStart.isEmpty() || property(w, m_name, m_utf8).startsWith(titleStart);
        }
        free(tree);
        return found;
    }

private:
    xcb_atom_t atom(const char* name)
    {
        xcb_intern_atom_reply_t* r =
            xcb_intern_atom_reply(m_c, xcb_intern_atom(m_c, 0, uint16_t(strlen(name)), name), nullptr);
        const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
        free(r);
        return a;
    }
    QByteArray property(xcb_window_t w, xcb_atom_t name, xcb_atom_t type)
    {
        xcb_get_property_reply_t* r =
            xcb_get_property_reply(m_c, xcb_get_property(m_c, 0, w, name, type, 0, 256), nullptr);
        QByteArray value;
        if (r)
            value = QByteArray(static_cast<const char*>(xcb_get_property_value(r)), xcb_get_property_value_length(r));
        free(r);
        return value;
    }

    xcb_connection_t* m_c;
    xcb_window_t m_root = 0;
    xcb_atom_t m_pid = 0, m_name = 0, m_utf8 = 0;
};

long statusKb(qint64 pid, const char* field)
{
    QFile f(QStringLiteral("/proc/%1/status").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').value(0).toLong();
    return -1;
}

// User and system CPU time the process has used so far: on a shared machine the wall clock
// also counts what the other processes took.
double cpuSeconds(qint64 pid)
{
    QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray stat = f.readAll();
    // The fields after the command name, which is in parentheses and may hold blanks.
    const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    const double ticks = double(sysconf(_SC_CLK_TCK));
    return (fields.value(11).toDouble() + fields.value(12).toDouble()) / ticks;
}

void launchFigures(QTextStream& out, int runs, const QList<int>& sizes, bool splashOn)
{
    const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/tallyvault");
    // Settings of the bench's own, so the user's do not count: the splash as asked, no sounds.
    QTemporaryDir config;
    QDir(config.path()).mkpath(QStringLiteral("Tallyvault"));
    writeFile(config.path() + "/Tallyvault/Tallyvault.conf",
              QByteArray("[sounds]\nenabled=false\n[splash]\nenabled=") + (splashOn ? "true" : "false") + "\n");
    out << "Launch of the real program under X, splash " << (splashOn ? "on" : "off") << " (median of " << runs
        << " runs; the display polled every 5 ms)\n";
    WindowWatch watch;
    out << QString("  %1 %2 %3 %4 %5\n").arg("entries", 14).arg("splash", 9).arg("main window", 12).arg("its CPU", 9).arg("peak RSS", 10);
    for (int entries : sizes) {
        QTemporaryDir home;
        const QString data = home.path() + "/Tallyvault/";
        QDir().mkpath(data);
        quint32 seed = 1;
        for (const char* code : {"SMS", "GEN", "SAT", "DC", "GG", "PICO"}) {
            writeFile(data + code + ".txt", makeListFile(entries, seed++));
            writeFile(data + code + "stuff.txt", "Console, two pads\r\n");
        }
        std::vector<double> splash, main, cpu, rss;
        for (int r = 0; r < runs; ++r) {
            QProcess p;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("XDG_DATA_HOME"), home.path());
            env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
            p.setProcessEnvironment(env);
            p.setProgram(program);
            QElapsedTimer t;
            t.start();
            p.start();
            if (!p.waitForStarted())
                qFatal("cannot start %s", qPrintable(program));
            double splashAt = -1, mainAt = -1;
            while (t.elapsed() < 60000 && mainAt < 0) {
                // The first window of the program is the splash; the main window bears its title.
                if (splashAt < 0 && watch.visible(p.processId()))
                    splashAt = t.nsecsElapsed() / 1e6;
                if (watch.visible(p.processId(), "Tallyvault v"))
                    mainAt = t.nsecsElapsed() / 1e6;
                else
                    QThread::msleep(5);
            }
            cpu.push_back(cpuSeconds(p.processId()));
            rss.push_back(statusKb(p.processId(), "VmHWM:") / 1024.0);
            p.kill();
            p.waitForFinished();
            splash.push_back(splashAt);
            main.push_back(mainAt);
        }
        out << QString("  %1 %2 %3 %4 %5\n")
                   .arg(QString("6 x %1").arg(entries), 14)
                   .arg(splashOn ? QString::number(median(splash) / 1000, 'f', 2) + " s" : QString("-"), 9)
                   .arg(QString::number(median(main) / 1000, 'f', 2) + " s", 12)
                   .arg(QString::number(median(cpu), 'f', 2) + " s", 9)
                   .arg(QString::number(median(rss), 'f', 0) + " MB", 10);
        out.flush();
    }
}

} // namespace

// CPU time of this thread: on a shared machine the wall clock also counts the time the
// other processes held the cores.
static double threadCpuMs()
{
#ifdef Q_OS_UNIX
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
#else
    return 0;
#endif
}

// Ctrl+F on a console tab with a list of 10,000 entries: the first letter typed, until the
// view has painted its shaded matches; then the next letter.
static void benchCollection(QTextStream& out, const QString& data, int runs, const QList<int>& sizes = {1000, 10000, 100000})
{
    // Collection operations at three sizes, on the Master System tab.
    out << "Collection operations (median of " << runs << " runs, ms)\n";
    out << QString("  %1 %2 %3 %4 %5\n").arg("entries", 9).arg("add", 9).arg("add CPU", 9).arg("hand save", 10).arg("colouring", 10);
    for (int size : sizes) {
        writeFile(data + "SMS.txt", makeList(size, 42));
        MainWindow w;
        w.load();
        ConsoleTab* tab = w.consoleTab("SMS");
        auto* add = w.findChild<QPushButton*>("Command1");
        auto* save = w.findChild<QPushButton*>("Command2");
        auto* picker = w.findChild<QComboBox*>("Combo1");
        auto* view = w.findChild<QPlainTextEdit*>("RichTextBox1");
        auto* highlighter = view->document()->findChild<CollectionHighlighter*>();
        std::vector<double> adds, addsCpu, saves, colours;
        // Adds one after another, as a user adds games; then hand-edit saves; then colouring.
        QElapsedTimer t;
        for (int r = 0; r < runs; ++r) {
            picker->setEditText(QString::fromUtf8("\u2022 Benchmark Game %1 | Sega").arg(r));
            const double cpu = threadCpuMs();
            t.start();
            add->click();
            adds.push_back(t.nsecsElapsed() / 1e6);
            addsCpu.push_back(threadCpuMs() - cpu);
            settle();
        }
        for (int r = 0; r < runs; ++r) {
            view->appendPlainText(QStringLiteral("Typed by hand %1 | Cart Only").arg(r));
            t.start();
            save->click();
            saves.push_back(t.nsecsElapsed() / 1e6);
            settle();
        }
        for (int r = 0; r < runs; ++r) {
            t.start();
            highlighter->rehighlight();
            colours.push_back(t.nsecsElapsed() / 1e6);
        }
        while (w.saveFeedback()->isRunning())
            w.saveFeedback()->tick();
        out << QString("  %1 %2 %3 %4 %5\n")
                   .arg(size, 9)
                   .arg(median(adds), 9, 'f', 1)
                   .arg(median(addsCpu), 9, 'f', 1)
                   .arg(median(saves), 10, 'f', 1)
                   .arg(median(colours), 10, 'f', 1);
        out.flush();
        Q_UNUSED(tab);
    }

}

static void benchFind(QTextStream& out, const QString& data, int runs)
{
    writeFile(data + "SMS.txt", makeList(10000, 42));
    MainWindow w;
    w.load();
    w.show();
    ConsoleTab* tab = w.consoleTab("SMS");
    w.tabs()->setCurrentWidget(tab);
    settle();
    FindBar* bar = tab->search()->gamesFind();
    std::vector<double> opening, first, firstCpu, second;
    qsizetype matches = 0;
    for (int r = 0; r < runs; ++r) {
        QElapsedTimer t;
        t.start();
        tab->search()->openFind();
        bar->field()->clear();
        QCoreApplication::processEvents();
        opening.push_back(t.nsecsElapsed() / 1e6);
        settle();
        const double cpu = threadCpuMs();
        t.start();
        bar->field()->setText(QStringLiteral("a"));
        QCoreApplication::processEvents(); // the view's repaint with the shading
        first.push_back(t.nsecsElapsed() / 1e6);
        firstCpu.push_back(threadCpuMs() - cpu);
        matches = bar->matchCount();
        t.start();
        bar->field()->setText(QStringLiteral("ad"));
        QCoreApplication::processEvents();
        second.push_back(t.nsecsElapsed() / 1e6);
        bar->close();
        settle();
    }
    out << QString("Find in a list of 10,000 entries (median of %1 runs): Ctrl+F %2 ms; first letter %3 ms wall, "
                   "%4 ms CPU (%5 matches); second letter %6 ms\n")
               .arg(runs)
               .arg(median(opening), 0, 'f', 1)
               .arg(median(first), 0, 'f', 1)
               .arg(median(firstCpu), 0, 'f', 1)
               .arg(matches)
               .arg(median(second), 0, 'f', 1);
    out.flush();
}

// Search over everything: six lists of N entries each; each keystroke of a few typed
// queries runs the whole search and fills the result list. The same queries typed into the
// Genesis picker and its Missing filter. Also the ownership rebuild that follows every change
// of one list.
// The picker of one console with the catalogue of the regions chosen (--regions): the first
// load of its tables, and each keystroke's filtering, as a user types a title or a serial.
static void benchPicker(QTextStream& out, const QString& code, int runs)
{
    out << "\nPicker of " << code << " with the regions " << chosenRegions().names() << "\n";
    QElapsedTimer load;
    double loadCpu = threadCpuMs();
    load.start();
    const qsizetype rows = GameCatalogue::forConsole(code).size();
    const double loadWall = load.nsecsElapsed() / 1e6;
    loadCpu = threadCpuMs() - loadCpu;
    MainWindow w;
    w.load();
    ConsoleTab* tab = w.consoleTab(code);
    auto* picker = tab->search()->findChild<PickerSearch*>();
    QElapsedTimer first;
    first.start();
    picker->updateFor(QStringLiteral("\u2022 s"));
    const double firstOpen = first.nsecsElapsed() / 1e6;
    std::vector<double> wall, cpu;
    const QStringList queries{QStringLiteral("sonic"), QStringLiteral("panzer dragoon"), QStringLiteral("T-8101G"),
                              QStringLiteral("sakura taisen"), QStringLiteral("virtua fighter 2")};
    for (int r = 0; r < runs; ++r)
        for (const QString& q : queries)
            for (qsizetype n = 1; n <= q.size(); ++n) {
                QElapsedTimer t;
                const double c = threadCpuMs();
                t.start();
                picker->updateFor(QStringLiteral("\u2022 ") + q.left(n));
                wall.push_back(t.nsecsElapsed() / 1e6);
                cpu.push_back(threadCpuMs() - c);
            }
    out << QString("  %1 rows: tables loaded in %2 ms (%3 ms CPU); first filter %4 ms; keystroke %5 / %6 ms "
                   "wall (median / worst), %7 ms CPU median\n")
               .arg(rows)
               .arg(loadWall, 0, 'f', 1)
               .arg(loadCpu, 0, 'f', 1)
               .arg(firstOpen, 0, 'f', 1)
               .arg(median(wall), 0, 'f', 2)
               .arg(*std::max_element(wall.begin(), wall.end()), 0, 'f', 2)
               .arg(median(cpu), 0, 'f', 2);
}

static void benchSearch(QTextStream& out, const QString& data, int runs, const QList<int>& sizes)
{
    out << "\nSearch all consoles, six lists (ms per keystroke, median / worst; wall clock and CPU)\n";
    const QStringList queries{QStringLiteral("sonic"),           QStringLiteral("street fighter"),
                              QStringLiteral("mint cart"),       QStringLiteral("homebrew 123"),
                              QStringLiteral("mortal kombat 2"), QStringLiteral("gunstr heroes")};
    const auto typeEach = [&](const std::function<void(const QString&)>& type, std::vector<double>& wall,
                              std::vector<double>& cpu, QString& worstKey) {
        double worst = -1;
        for (const QString& query : queries) {
            for (int r = 0; r < runs; ++r) {
                for (qsizetype n = 1; n <= query.size(); ++n) {
                    QElapsedTimer t;
                    const double c = threadCpuMs();
                    t.start();
                    type(query.left(n));
                    wall.push_back(t.nsecsElapsed() / 1e6);
                    cpu.push_back(threadCpuMs() - c);
                    if (cpu.back() > worst) {
                        worst = cpu.back();
                        worstKey = query.left(n);
                    }
                }
                type(QString());
            }
        }
    };
    for (int size : sizes) {
        quint32 seed = 7;
        for (const char* code : {"SMS", "GEN", "SAT", "DC", "GG", "PICO"})
            writeFile(data + code + ".txt", makeCollectorList(QLatin1String(code), size, seed++));
        MainWindow w;
        w.load();
        auto* search = w.findChild<GlobalSearch*>("GlobalSearch");
        std::vector<double> keys, cpu, pickerKeys, pickerCpu, filterKeys, filterCpu, rebuilds, rebuildsCpu;
        QString worstKey, worstPicker, worstFilter;
        // What the field does when it takes the focus: each list readied for search once.
        double prepareCpu = threadCpuMs();
        search->prepare();
        prepareCpu = threadCpuMs() - prepareCpu;
        typeEach([&](const QString& text) { search->field()->setText(text); }, keys, cpu, worstKey);
        ConsoleTab* gen = w.consoleTab("GEN");
        auto* picker = gen->search()->findChild<PickerSearch*>();
        typeEach([&](const QString& text) { picker->updateFor(QStringLiteral("\u2022 ") + text); }, pickerKeys,
                 pickerCpu, worstPicker);
        auto* missing = gen->findChild<MissingPage*>();
        // The page's lists are filled once when it is first shown (not per keystroke).
        double fillCpu = threadCpuMs();
        missing->notInCatalogueList();
        fillCpu = threadCpuMs() - fillCpu;
        typeEach([&](const QString& text) { missing->filterBox()->setText(text); }, filterKeys, filterCpu,
                 worstFilter);
        for (int r = 0; r < runs; ++r) {
            QElapsedTimer t;
            const double c = threadCpuMs();
            t.start();
            gen->search()->refresh();
            rebuilds.push_back(t.nsecsElapsed() / 1e6);
            rebuildsCpu.push_back(threadCpuMs() - c);
        }
        const auto figures = [](const std::vector<double>& wall, const std::vector<double>& cpu) {
            return QString("%1 / %2 wall, %3 / %4 CPU")
                .arg(median(wall), 0, 'f', 1)
                .arg(*std::max_element(wall.begin(), wall.end()), 0, 'f', 1)
                .arg(median(cpu), 0, 'f', 1)
                .arg(*std::max_element(cpu.begin(), cpu.end()), 0, 'f', 1);
        };
        out << QString("  %1 entries each: keystroke %2 (worst CPU at \"%3\"); ownership of one list rebuilt "
                       "%4 wall, %5 CPU\n")
                   .arg(size, 6)
                   .arg(figures(keys, cpu), worstKey)
                   .arg(median(rebuilds), 0, 'f', 1)
                   .arg(median(rebuildsCpu), 0, 'f', 1);
        out << QString("      lists readied for search on focus: %1 ms CPU\n").arg(prepareCpu, 0, 'f', 1);
        out << QString("      Genesis picker: %1 (worst CPU at \"%2\"); Missing filter: %3 (worst CPU at \"%4\"; "
                       "the page's lists filled once: %5 ms CPU)\n")
                   .arg(figures(pickerKeys, pickerCpu), worstPicker, figures(filterKeys, filterCpu), worstFilter)
                   .arg(fillCpu, 0, 'f', 1);
        out.flush();
    }
}

// A collector's spreadsheet of 20,000 rows: catalogue games of every console in the spellings
// other tools use, the collector's own games, and other makers' platforms.
QByteArray makeCollectionCsv(int rows, quint32 seed)
{
    static const char* platforms[][2] = {{"SMS", "Sega Master System"}, {"GEN", "Sega Genesis"}, {"SAT", "Sega Saturn"},
                                         {"DC", "Dreamcast"},           {"GG", "Game Gear"},     {"PICO", "Sega Pico"}};
    static const char* conditions[] = {"CIB", "Loose", "cart and manual", "New", "Good", ""};
    QByteArray out = "Game Name,Platform,Publisher,Condition,Notes,Purchase Price\r\n";
    quint32 x = seed;
    for (int i = 0; i < rows; ++i) {
        x = x * 1664525u + 1013904223u;
        const int kind = int((x >> 4) % 10);
        QString title;
        QString platform;
        if (kind < 7) {
            const auto& p = platforms[(x >> 8) % 6];
            const QStringList texts = GameCatalogue::forConsole(QLatin1String(p[0])).texts();
            title = texts.at(1 + qsizetype((x >> 12) % quint32(texts.size() - 1))).mid(2).section(" | ", 0, 0);
            if (kind == 6)
                title = title.toLower().remove(QLatin1Char(':')); // spelt otherwise
            platform = QLatin1String(p[1]);
        } else if (kind < 9) {
            title = QStringLiteral("Homebrew %1 Deluxe").arg(x % 100000);
            platform = QStringLiteral("Sega Genesis");
        } else {
            title = QStringLiteral("Other Game %1").arg(x % 100000);
            platform = QStringLiteral("PS2");
        }
        QString quoted = title;
        quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
        out += QStringLiteral("\"%1\",%2,Publisher %3,%4,note %5,%6.00\r\n")
                   .arg(quoted, platform)
                   .arg((x >> 16) % 50)
                   .arg(QLatin1String(conditions[(x >> 20) % 6]))
                   .arg(i)
                   .arg((x >> 24) % 90)
                   .toUtf8();
    }
    return out;
}

void benchImport(QTextStream& out, const QString& data, int runs)
{
    QTemporaryDir dir;
    const QString csv = dir.filePath("collection.csv");
    writeFile(csv, makeCollectionCsv(20000, 7));
    std::vector<double> plans, writes, planCpu, writeCpu;
    CollectionImportPlan plan;
    for (int r = 0; r < runs; ++r) {
        for (const ConsoleProfile& p : consoleProfiles())
            QFile::remove(data + p.collectionFileName());
        QElapsedTimer t;
        t.start();
        double cpu = threadCpuMs();
        plan = planCollectionImportFile(csv, {});
        plans.push_back(t.nsecsElapsed() / 1e6);
        planCpu.push_back(threadCpuMs() - cpu);
        t.start();
        cpu = threadCpuMs();
        const ImportWriteResult written = writeCollectionImport(plan);
        writes.push_back(t.nsecsElapsed() / 1e6);
        writeCpu.push_back(threadCpuMs() - cpu);
        if (!written.ok)
            out << "  write failed: " << written.error << "\n";
    }
    // Again over the lists it wrote: every row is a game the lists hold.
    QElapsedTimer t;
    t.start();
    const CollectionImportPlan again = planCollectionImportFile(csv, {});
    const double againMs = t.nsecsElapsed() / 1e6;
    out << "Import, 20,000-row collection file (median of " << runs << " runs)\n";
    out << QString("  plan (read, decode, match, count)   %1 ms wall, %2 ms CPU  (%3 to add, %4 skipped)\n")
               .arg(median(plans), 0, 'f', 1)
               .arg(median(planCpu), 0, 'f', 1)
               .arg(plan.toAdd())
               .arg(plan.skippedCount());
    out << QString("  write (six lists, sorted, atomic)   %1 ms wall, %2 ms CPU\n")
               .arg(median(writes), 0, 'f', 1)
               .arg(median(writeCpu), 0, 'f', 1);
    out << QString("  plan again over the written lists   %1 ms  (%2 to add)\n\n").arg(againMs, 0, 'f', 1).arg(again.toAdd());
    out.flush();
    for (const ConsoleProfile& p : consoleProfiles())
        QFile::remove(data + p.collectionFileName());
}

int main(int argc, char* argv[])
{
    sinceLaunch.start();
    QCoreApplication::setApplicationName(QStringLiteral("Tallyvault"));
    QApplication app(argc, argv);
    app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    const qint64 appReady = sinceLaunch.nsecsElapsed();
    const QStringList args = app.arguments();
    int runs = 7;
    QString shots;
    QString pickerShot; // under a real display: the Genesis tab with its picker open
    bool boxArtOnly = false;
    int startupEntries = 10000;
    bool entriesGiven = false;
    bool startupOnly = false;
    bool launch = false;
    QString searchShots; // under a real display: the finding tools at work, then stop
    QString regions;    // --regions USA,Europe,Japan: the catalogues of those regions
    QString pickerCode; // --picker SAT: that console's picker alone
    bool searchOnly = false;
    QString boxArtSets; // thumbnail sets laid out as RetroArch keeps them: coverage, then stop
    QString boxArtReport;
    bool importOnly = false;
    bool findOnly = false; // Ctrl+F's first letter in a long list
    bool collectionOnly = false; // add, hand save and colouring at three sizes
    bool splashOn = true; // --no-splash: launch with the splash switched off in the settings
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == "--box-art-only")
            boxArtOnly = true;
        else if (args[i] == "--runs" && i + 1 < args.size())
            runs = args[++i].toInt();
        else if (args[i] == "--entries" && i + 1 < args.size()) {
            startupEntries = args[++i].toInt();
            entriesGiven = true;
        }
        else if (args[i] == "--startup-only")
            startupOnly = true;
        else if (args[i] == "--launch")
            launch = true;
        else if (args[i] == "--in-order")
            listsInOrder = true;
        else if (args[i] == "--screenshots" && i + 1 < args.size())
            shots = args[++i];
        else if (args[i] == "--picker-shot" && i + 1 < args.size())
            pickerShot = args[++i];
        else if (args[i] == "--search")
            searchOnly = true;
        else if (args[i] == "--box-art-sets" && i + 1 < args.size())
            boxArtSets = args[++i];
        else if (args[i] == "--box-art-report" && i + 1 < args.size())
            boxArtReport = args[++i];
        else if (args[i] == "--import")
            importOnly = true;
        else if (args[i] == "--find")
            findOnly = true;
        else if (args[i] == "--collection")
            collectionOnly = true;
        else if (args[i] == "--no-splash")
            splashOn = false;
        else if (args[i] == "--search-shots" && i + 1 < args.size())
            searchShots = args[++i];
        else if (args[i] == "--regions" && i + 1 < args.size())
            regions = args[++i];
        else if (args[i] == "--picker" && i + 1 < args.size())
            pickerCode = args[++i];
    }

    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", home.path().toLocal8Bit());
    if (!regions.isEmpty()) {
        // The choice of regions in settings of the bench's own.
        qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/config")).toLocal8Bit());
        AppSettings::setCatalogueRegions(regions.split(QLatin1Char(',')));
        reloadChosenRegions();
    }
    Dialogs::setNonInteractive(true);
    Sounds::setMuted(true);
    const QString data = home.path() + "/Tallyvault/";
    QDir().mkpath(data);

    QTextStream out(stdout);
    if (!pickerCode.isEmpty()) {
        benchPicker(out, pickerCode, runs);
        return 0;
    }
    if (launch) {
        launchFigures(out, runs, entriesGiven ? QList<int>{startupEntries} : QList<int>{10, 10000, 100000}, splashOn);
        return 0;
    }
    if (!boxArtSets.isEmpty()) {
        benchBoxArtSets(out, boxArtSets, boxArtReport);
        return 0;
    }
    if (importOnly) {
        benchImport(out, data, runs);
        return 0;
    }
    if (collectionOnly) {
        benchCollection(out, data, runs, entriesGiven ? QList<int>{startupEntries} : QList<int>{1000, 10000, 100000});
        return 0;
    }
    benchBoxArt(out, runs);
    benchTitleCards(out);
    if (boxArtOnly)
        return 0;
    if (findOnly) {
        benchFind(out, data, runs);
        return 0;
    }
    benchImport(out, data, runs);

    if (searchOnly) {
        benchSearch(out, data, runs, entriesGiven ? QList<int>{startupEntries} : QList<int>{1000, 10000, 100000});
        return 0;
    }
    if (!searchShots.isEmpty()) {
        QDir().mkpath(searchShots);
        writeFile(data + "GEN.txt", demoGenesisList() + encodeCp1252(QStringLiteral("\u2022 Sonic 3D Blast | Sega | Cart Only\r\n\u2022 Homebrew Hero | Me\r\n")).bytes);
        MainWindow w;
        w.load();
        w.show();
        settle();
        const auto shot = [&](const QString& name) {
            QElapsedTimer wait;
            wait.start();
            while (wait.elapsed() < 800)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            w.screen()->grabWindow(0).copy(w.frameGeometry().adjusted(0, 0, 420, 200)).save(searchShots + "/" + name);
        };
        const auto type = [](QWidget* to, const QString& text) {
            for (const QChar c : text) {
                QKeyEvent press(QEvent::KeyPress, c == ' ' ? Qt::Key_Space : Qt::Key_A, Qt::NoModifier, QString(c));
                QCoreApplication::sendEvent(to, &press);
            }
        };
        const auto key = [](QWidget* to, Qt::Key k) {
            QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
            QCoreApplication::sendEvent(to, &press);
        };
        ConsoleTab* gen = w.consoleTab("GEN");
        w.tabs()->setCurrentWidget(gen);
        auto* strip = gen->findChild<QTabWidget*>("ListStrip");
        strip->setCurrentIndex(3);
        settle();
        strip->grab().save(searchShots + "/missing.png");
        shot("missing-window.png");
        auto* picker = w.findChild<QComboBox*>("Combo3");
        picker->setFocus();
        picker->lineEdit()->setCursorPosition(2);
        type(picker, "sonic");
        key(picker, Qt::Key_Down);
        shot("picker-search.png");
        key(picker, Qt::Key_Escape);
        gen->search()->pickRow(GameCatalogue::forConsole("GEN").texts().indexOf(QStringLiteral("\u2022 Sonic 3D Blast | Sega")));
        strip->setCurrentIndex(0);
        gen->search()->openFind();
        type(gen->search()->gamesFind()->field(), "cart only");
        shot("find-bar.png");
        picker->showPopup();
        shot("picker-list.png");
        picker->hidePopup();
        w.tabs()->setCurrentIndex(0);
        auto* global = w.findChild<GlobalSearch*>("GlobalSearch");
        global->focusField();
        type(global->field(), "sonic");
        shot("global-search.png");
        return 0;
    }

    // Start-up: six lists of 10,000 entries, launch to the main window's first paint.
    {
        const char* codes[] = {"SMS", "GEN", "SAT", "DC", "GG", "PICO"};
        quint32 seed = 1;
        for (const char* code : codes) {
            writeFile(data + code + ".txt", makeListFile(startupEntries, seed++));
            writeFile(data + code + "stuff.txt", "Console, two pads\r\n");
        }
        // As the program starts: the splash first, the main window loading behind it. The
        // kernel's start of the process, on the same clock as sinceLaunch:
        const double kernelToMain = msSinceProcessStart() - sinceLaunch.nsecsElapsed() / 1e6;
        FirstPaint splashPaint;
        FirstPaint paint;
        MainWindow w;
        w.setFillViewsWhenShown(true); // as the program starts
        w.installEventFilter(&paint);
        SplashWindow splash(&w);
        splash.installEventFilter(&splashPaint);
        const qint64 start = sinceLaunch.nsecsElapsed();
        splash.start();
        while (!splash.mainWindowLoaded())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        const qint64 loaded = sinceLaunch.nsecsElapsed();
        // Hand over at once rather than at the bar's end, to time the main window's paint.
        splash.timer()->stop();
        splash.close();
        w.show();
        while (!paint.painted)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        const double launchToPaint = kernelToMain + paint.at / 1e6;
        const double launchToSplash = kernelToMain + splashPaint.at / 1e6;
        const long rss = peakRssKb();
        // The first show of a console tab fills its view: until the list has painted.
        double firstTabShow = 0;
        {
            ConsoleTab* tab = w.consoleTab("SMS");
            auto* view = tab->findChild<QPlainTextEdit*>(tab->profile().elements.collectionView);
            FirstPaint viewPaint;
            view->viewport()->installEventFilter(&viewPaint);
            const qint64 from = sinceLaunch.nsecsElapsed();
            w.tabs()->setCurrentWidget(tab);
            while (!viewPaint.painted)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            firstTabShow = (viewPaint.at - from) / 1e6;
            view->viewport()->removeEventFilter(&viewPaint);
            w.tabs()->setCurrentIndex(0);
        }

        std::vector<double> rebuild;
        for (int r = 0; r < std::max(3, runs / 2); ++r) {
            QElapsedTimer t;
            t.start();
            w.load(); // what a restore does after copying the files
            rebuild.push_back(t.nsecsElapsed() / 1e6);
            settle();
        }

        out << "Start-up with six lists of " << startupEntries << " entries\n";
        out << QString("  process start to window loaded   %1 ms\n").arg(loaded / 1e6, 0, 'f', 1);
        out << QString("  process start to first paint    %1 ms  (load sequence alone %2 ms)\n")
                   .arg(paint.at / 1e6, 0, 'f', 1)
                   .arg((loaded - start) / 1e6, 0, 'f', 1);
        out << QString("  launch (kernel) to splash paint   %1 ms  (10 ms resolution; to main() %2 ms, "
                       "application object %3 ms, test lists written %4 ms, splash start to paint %5 ms)\n")
                   .arg(launchToSplash, 0, 'f', 0)
                   .arg(kernelToMain, 0, 'f', 0)
                   .arg(appReady / 1e6, 0, 'f', 0)
                   .arg(start / 1e6, 0, 'f', 0)
                   .arg((splashPaint.at - start) / 1e6, 0, 'f', 0);
        out << QString("  launch (kernel) to first paint    %1 ms  (10 ms resolution)\n").arg(launchToPaint, 0, 'f', 0);
        out << QString("  peak memory (RSS) at first paint %1 MB\n").arg(rss / 1024.0, 0, 'f', 1);
        out << QString("  first show of a console tab      %1 ms  (its view filled and painted; peak RSS then %2 MB)\n")
                   .arg(firstTabShow, 0, 'f', 1)
                   .arg(peakRssKb() / 1024.0, 0, 'f', 1);
        out << QString("  rebuild after a restore (median) %1 ms\n\n").arg(median(rebuild), 0, 'f', 1);
        out.flush();
        // Where a load's time goes, step by step, for the six tabs together.
        {
            QElapsedTimer t;
            auto step = [&](const char* name, auto&& fn) {
                t.start();
                for (ConsoleTab* tab : w.consoleTabs())
                    fn(tab);
                out << QString("  %1 %2 ms\n").arg(name, -34).arg(t.nsecsElapsed() / 1e6, 0, 'f', 1);
            };
            out << "Load steps, six tabs\n";
            step("games files into views", [](ConsoleTab* tab) { tab->loadView(); });
            step("notes", [](ConsoleTab* tab) { tab->loadAccessories(); });
            step("sorted lists", [](ConsoleTab* tab) { tab->fillList(); });
            step("totals", [](ConsoleTab* tab) { tab->updateTotal(); });
            out << "\n";
        }

        if (!pickerShot.isEmpty()) {
            writeFile(data + "GEN.txt", demoGenesisList());
            w.load();
            settle();
            w.tabs()->setCurrentIndex(2);
            auto* picker = w.findChild<QComboBox*>("Combo3");
            picker->setCurrentIndex(820);
            w.consoleTab("GEN")->showBoxArt(820);
            settle();
            picker->showPopup();
            QElapsedTimer wait;
            wait.start();
            while (wait.elapsed() < 1500)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            w.screen()->grabWindow(0).save(pickerShot);
            picker->hidePopup();
        }
        if (!shots.isEmpty()) {
            QDir().mkpath(shots);
            for (int i = 0; i < w.tabs()->count(); ++i) {
                w.tabs()->setCurrentIndex(i);
                settle();
                w.grab().save(QStringLiteral("%1/tab%2.png").arg(shots).arg(i));
            }
        }
    }

    if (startupOnly)
        return 0;

    // The window alone, every list empty.
    {
        for (const char* code : {"SMS", "GEN", "SAT", "DC", "GG", "PICO"})
            writeFile(data + code + ".txt", QByteArray());
        QElapsedTimer t;
        t.start();
        MainWindow w;
        w.load();
        out << QString("Window with empty lists: built and loaded in %1 ms\n").arg(t.nsecsElapsed() / 1e6, 0, 'f', 1);
        t.start();
        w.load();
        out << QString("  and again (a rebuild) in %1 ms\n\n").arg(t.nsecsElapsed() / 1e6, 0, 'f', 1);
        settle();
    }

    benchCollection(out, data, runs);
    benchSearch(out, data, runs, {1000, 10000});
    return 0;
}
