// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Journal.h"

#include "ConsoleProfile.h"
#include "DataFileNames.h"
#include "UserFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#include <filesystem>
#include <system_error>
#include <utility>

namespace tallyvault {

namespace {
const QByteArray replacingHeader = QByteArrayLiteral("Tallyvault journal 1");
const QByteArray preparingHeader = QByteArrayLiteral("Tallyvault journal 1 preparing");
// A journal names a few dozen files at most; anything bigger is not one.
constexpr qint64 maxJournalBytes = 1024 * 1024;
// A pending file put in place through a symbolic link is copied, so it is read whole.
constexpr qint64 maxPendingBytes = 128LL * 1024 * 1024;
int stopAfter = 0;

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Journal)
};

// True when a test asks to stop here, leaving the files as a killed program would.
bool stopsAt(int step)
{
    return stopAfter == step;
}

std::filesystem::path fsPath(const QString& path)
{
    return std::filesystem::path(path.toStdU16String());
}

QString native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

// Whether a journal of this name (without ".journal") may replace target, a name relative to
// the data folder. Only the program's own groups of files exist.
bool mayReplace(const QString& journal, const QString& target)
{
    if (journal == Journal::wholeRestoreName())
        return isInsideFolder(target) && isDataFileName(target);
    for (const ConsoleProfile& p : consoleProfiles()) {
        if (journal == p.code + QStringLiteral("-restore"))
            return target == p.collectionFileName() || target == p.accessoriesFileName();
        if (journal == p.code + QStringLiteral("-backup"))
            return target == p.collectionBackupFileName() || target == p.accessoriesBackupFileName();
    }
    return false;
}

bool isKnownJournal(const QString& journal)
{
    if (journal == Journal::wholeRestoreName())
        return true;
    for (const ConsoleProfile& p : consoleProfiles())
        if (journal == p.code + QStringLiteral("-restore") || journal == p.code + QStringLiteral("-backup"))
            return true;
    return false;
}

// What the user is told a journal was doing, from its name alone: the text inside a journal is
// never shown, so a planted one cannot put words in the program's mouth.
QString subject(const QString& journal)
{
    if (journal == Journal::wholeRestoreName())
        return Texts::tr("The restore of everything from an archive");
    const qsizetype dash = journal.lastIndexOf(QLatin1Char('-'));
    const QString code = journal.left(dash);
    if (journal.endsWith(QStringLiteral("-backup")))
        return Texts::tr("The backup of your %1 files").arg(code);
    return Texts::tr("The restore of your %1 backup").arg(code);
}

// A journal: the header, a line for a person reading it, then one "pending<TAB>target" a line.
QByteArray journalText(const QString& what, const QStringList& targets, bool preparing)
{
    QByteArray text = (preparing ? preparingHeader : replacingHeader) + '\n';
    QString line = what;
    line.remove(QLatin1Char('\n'));
    text += line.toUtf8() + '\n';
    for (const QString& target : targets)
        text += (target + Journal::pendingSuffix()).toUtf8() + '\t' + target.toUtf8() + '\n';
    return text;
}

struct Parsed {
    bool ok = false;
    bool preparing = false;
    QStringList targets;
    QString problem; // why it is not obeyed, for the user
};

Parsed parseJournal(const QString& journal, const QByteArray& bytes, const QString& path)
{
    Parsed out;
    const QString damaged = Texts::tr("\"%1\" is damaged").arg(native(path));
    if (!isKnownJournal(journal)) {
        out.problem = Texts::tr("\"%1\" is not one of Tallyvault's journals").arg(native(path));
        return out;
    }
    QList<QByteArray> lines = bytes.split('\n');
    if (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();
    if (lines.size() < 3 || (lines.constFirst() != replacingHeader && lines.constFirst() != preparingHeader)) {
        out.problem = damaged;
        return out;
    }
    out.preparing = lines.constFirst() == preparingHeader;
    for (qsizetype i = 2; i < lines.size(); ++i) {
        const QList<QByteArray> pair = lines.at(i).split('\t');
        if (pair.size() != 2) {
            out.problem = damaged;
            return out;
        }
        const QString pending = QString::fromUtf8(pair.at(0));
        const QString target = QString::fromUtf8(pair.at(1));
        if (pending != target + Journal::pendingSuffix() || !mayReplace(journal, target)
            || out.targets.contains(target)) {
            out.problem
                = Texts::tr("\"%1\" names files that are not its own (\"%2\")")
                      .arg(native(path),
                          QString::fromUtf8(lines.at(i)).replace(QLatin1Char('\t'), QStringLiteral(" -> ")));
            return out;
        }
        out.targets.append(target);
    }
    out.ok = true;
    return out;
}

// A file the system left behind when the program stopped inside a save, "<name>.XXXXXX", where
// no user's file can be: a pending file's or a journal's, or one inside the backup history. Beside
// a list or notes file such a name might be the user's own ("GEN.txt.backup") and stays.
bool isSaveLeftover(const QString& relative)
{
    static const QRegularExpression re(QStringLiteral("^(.+)\\.[A-Za-z0-9]{6}$"));
    const QRegularExpressionMatch m = re.match(relative);
    if (!m.hasMatch())
        return false;
    const QString of = m.captured(1);
    if (of.endsWith(Journal::pendingSuffix()))
        return isDataFileName(of.chopped(Journal::pendingSuffix().size()));
    if (of.endsWith(Journal::journalSuffix()) && !of.contains(QLatin1Char('/')))
        return isKnownJournal(of.chopped(Journal::journalSuffix().size()));
    return of.startsWith(QStringLiteral("Backups/")) && isDataFileName(of);
}
} // namespace

Journal::Journal(const QString& folder)
    : m_folder(folder)
{
}

WriteResult Journal::refuseTargets(const QString& journalName, const QStringList& targets) const
{
    if (QFileInfo::exists(m_folder + journalName) || QFileInfo(m_folder + journalName).isSymLink())
        return { false,
            Texts::tr("Could not save \"%1\": an earlier change to these files is not finished yet; "
                      "start Tallyvault again to finish it.")
                .arg(native(m_folder + journalName)) };
    for (const QString& target : targets) {
        // A folder or a FIFO in the way would let the first rename through and stop the next.
        const QString problem = writeTargetProblem(m_folder + target);
        if (!problem.isEmpty())
            return {false, problem};
    }
    return WriteResult::success();
}

WriteResult Journal::writeJournal(const QString& journalName, const QString& what, const QStringList& targets,
                                  bool preparing) const
{
    return writeBytesAtomic(m_folder + journalName, journalText(what, targets, preparing));
}

WriteResult Journal::copyFiles(const QString& name, const QString& what,
                               const QList<std::pair<QString, QString>>& fromTo) const
{
    const QString journalName = name + journalSuffix();
    QStringList targets;
    for (const auto& pair : fromTo)
        targets.append(QFileInfo(pair.second).fileName());
    WriteResult w = refuseTargets(journalName, targets);
    if (!w.ok)
        return w;

    QList<FileBytes> pending;
    for (qsizetype i = 0; i < fromTo.size(); ++i) {
        QString error;
        const std::optional<QByteArray> bytes = readUserFile(fromTo.at(i).first, maxListFileSize, error);
        if (!bytes)
            return {false, error};
        pending.append({m_folder + targets.at(i) + pendingSuffix(), *bytes});
    }
    // Each new file complete and on disk before the journal announces it; then the journal.
    w = writeFilesAtomic(pending);
    if (w.ok && stopsAt(1))
        return w;
    if (w.ok)
        w = writeJournal(journalName, what, targets, false);
    if (!w.ok) {
        for (const FileBytes& f : std::as_const(pending)) {
            QFile::remove(f.path);
            // The user knows the file by its own name, not by the one it was written under.
            w.error.replace(native(f.path), native(f.path.chopped(pendingSuffix().size())));
        }
        return w;
    }
    w = finish(journalName, targets);
    if (!w.ok)
        w.error += Texts::tr(" The change will be finished at the next start of Tallyvault.");
    return w;
}

WriteResult Journal::replaceFiles(const QString& name, const QString& what, const QStringList& targets,
                                  const FileWriter& write) const
{
    const QString journalName = name + journalSuffix();
    WriteResult w = refuseTargets(journalName, targets);
    if (!w.ok)
        return w;
    // Announced before the first new file: a stop while they are written is undone at the next
    // start, wherever they lie.
    w = writeJournal(journalName, what, targets, true);
    if (!w.ok)
        return w;
    for (qsizetype i = 0; i < targets.size() && w.ok; ++i) {
        const QString pending = m_folder + targets.at(i) + pendingSuffix();
        const QString folder = QFileInfo(pending).absolutePath();
        if (!QDir().mkpath(folder)) {
            w = { false, Texts::tr("Could not create the folder \"%1\".").arg(native(folder)) };
            break;
        }
        w = write(i, pending);
        if (!w.ok)
            w.error.replace(native(pending), native(m_folder + targets.at(i)));
    }
    if (w.ok && stopsAt(1))
        return w;
    if (w.ok)
        w = writeJournal(journalName, what, targets, false);
    if (!w.ok) {
        rollBack(journalName, targets);
        return w;
    }
    w = finish(journalName, targets);
    if (!w.ok)
        w.error += Texts::tr(" The change will be finished at the next start of Tallyvault.");
    return w;
}

WriteResult Journal::finish(const QString& journalName, const QStringList& targets) const
{
    int step = 2;
    if (stopsAt(step))
        return WriteResult::success();
    for (const QString& t : targets) {
        const QString pending = m_folder + t + pendingSuffix();
        const QString target = m_folder + t;
        if (!QFileInfo::exists(pending))
            continue; // put in place before the stop
        if (QFileInfo(target).isSymLink()) {
            // Through the link: the file it points to is replaced, all or nothing, in its own
            // folder (a rename there), and the link stays.
            QString error;
            const std::optional<QByteArray> bytes = readUserFile(pending, maxPendingBytes, error, Settle::No);
            if (!bytes)
                return {false, error};
            const WriteResult w = writeBytesAtomic(target, *bytes);
            if (!w.ok)
                return w;
            QFile::remove(pending);
        } else {
            std::error_code ec;
            // A rename within one folder replaces the target in one step and needs no disk space.
            std::filesystem::rename(fsPath(pending), fsPath(target), ec);
            if (ec)
                return { false,
                    Texts::tr("Could not save \"%1\": %2")
                        .arg(native(target), QString::fromStdString(ec.message())) };
            rememberOwnWrite(target);
        }
        if (stopsAt(++step))
            return WriteResult::success();
    }
    QFile journal(m_folder + journalName);
    if (!journal.remove())
        return { false,
            Texts::tr("Could not remove \"%1\": %2").arg(native(journal.fileName()), journal.errorString()) };
    return WriteResult::success();
}

void Journal::rollBack(const QString& journalName, const QStringList& targets) const
{
    const QString root = QDir::cleanPath(m_folder);
    for (const QString& t : targets) {
        QFile::remove(m_folder + t + pendingSuffix());
        // Folders made for new history generations go again once empty; rmdir leaves any other.
        QString folder = QFileInfo(m_folder + t).absolutePath();
        while (QDir::cleanPath(folder) != root && folder.startsWith(root) && QDir().rmdir(folder))
            folder = QFileInfo(folder).absolutePath();
    }
    QFile::remove(m_folder + journalName);
}

QString Journal::setAside(const QString& name) const
{
    QString aside = name + rejectedSuffix();
    for (int n = 2; QFileInfo::exists(m_folder + aside) || QFileInfo(m_folder + aside).isSymLink(); ++n)
        aside = name + rejectedSuffix() + QLatin1Char(' ') + QString::number(n);
    std::error_code ec;
    std::filesystem::rename(fsPath(m_folder + name), fsPath(m_folder + aside), ec);
    return ec ? QString() : aside;
}

void Journal::stopAfterStepForTests(int step)
{
    stopAfter = step;
}

QStringList Journal::recover() const
{
    const int stopFor = std::exchange(stopAfter, 0); // recovery runs to the end

    QStringList said;
    QSet<QString> announced; // pending files a journal being finished still needs
    bool rejected = false;
    const QDir dir(m_folder);
    const QStringList journals =
        dir.entryList({QLatin1Char('*') + journalSuffix()}, QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString& journalName : journals) {
        const QString path = m_folder + journalName;
        const QString journal = journalName.chopped(journalSuffix().size());
        QString error;
        const std::optional<QByteArray> bytes = readUserFile(path, maxJournalBytes, error, Settle::No);
        Parsed parsed;
        if (bytes)
            parsed = parseJournal(journal, *bytes, path);
        else
            parsed.problem = error;
        if (!parsed.ok) {
            // Never obeyed, and out of the way of every later change.
            rejected = true;
            const QString aside = setAside(journalName);
            said.append(aside.isEmpty()
                    ? Texts::tr(
                        "An unfinished change to your lists could not be checked: %1. The files it names "
                        "were left as they are.")
                          .arg(parsed.problem)
                    : Texts::tr(
                        "An unfinished change to your lists could not be checked: %1. It was set aside as "
                        "\"%2\"; the files it names were left as they are.")
                          .arg(parsed.problem, native(m_folder + aside)));
            continue;
        }
        if (parsed.preparing) {
            rollBack(journalName, parsed.targets);
            said.append(Texts::tr(
                "%1 was interrupted when Tallyvault stopped, before any file was replaced; it has been "
                "undone and your files are as they were.")
                            .arg(subject(journal)));
            continue;
        }
        for (const QString& t : std::as_const(parsed.targets))
            announced.insert(t + pendingSuffix());
        const WriteResult w = finish(journalName, parsed.targets);
        if (w.ok)
            said.append(Texts::tr("%1 was interrupted when Tallyvault stopped; it has now been finished.")
                            .arg(subject(journal)));
        else
            said.append(Texts::tr("%1 was interrupted when Tallyvault stopped and could not be finished: %2. "
                                  "It will be tried again at the next start.")
                            .arg(subject(journal), w.error));
    }

    // New files written before their journal (the stop came before any target was touched),
    // and the halves of saves the system was writing when the program stopped. Beside a
    // journal that was set aside they are kept, set aside as well: there is no telling then.
    QDirIterator it(m_folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    QStringList leftovers;
    while (it.hasNext()) {
        const QString relative = it.next().mid(m_folder.size());
        const bool pending = relative.endsWith(pendingSuffix()) && isDataFileName(relative.chopped(pendingSuffix().size()));
        if ((pending && !announced.contains(relative)) || isSaveLeftover(relative))
            leftovers.append(relative);
    }
    for (const QString& relative : std::as_const(leftovers)) {
        if (rejected && relative.endsWith(pendingSuffix()))
            setAside(relative);
        else
            QFile::remove(m_folder + relative);
    }
    stopAfter = stopFor;
    return said;
}

} // namespace tallyvault
