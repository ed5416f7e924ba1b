#include "Journal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <utility>
#include <system_error>

namespace tallyvault {

namespace {
const QByteArray header = QByteArrayLiteral("Tallyvault journal 1");
int stopAfter = 0;

// True when a test asks to stop here, leaving the files as a killed program would.
bool stopsAt(int step)
{
    return stopAfter == step;
}

std::filesystem::path fsPath(const QString& path)
{
    return std::filesystem::path(path.toStdU16String());
}

// A journal: the header, the sentence for the user, then one "pending<TAB>target" per line.
QByteArray journalText(const QString& what, const QList<std::pair<QString, QString>>& names)
{
    QByteArray text = header + '\n' + what.toUtf8() + '\n';
    for (const auto& [pending, target] : names)
        text += pending.toUtf8() + '\t' + target.toUtf8() + '\n';
    return text;
}
} // namespace

Journal::Journal(const QString& folder)
    : m_folder(folder)
{
}

WriteResult Journal::copyFiles(const QString& name, const QString& what,
                               const QList<std::pair<QString, QString>>& fromTo) const
{
    const QString journalName = name + journalSuffix();
    if (QFileInfo::exists(m_folder + journalName))
        return {false, QStringLiteral("Could not save \"%1\": an earlier change to these files is not finished yet; "
                                      "start Tallyvault again to finish it.")
                           .arg(QDir::toNativeSeparators(m_folder + journalName))};

    QList<FileBytes> pending;
    QList<Replacement> replacements;
    QList<std::pair<QString, QString>> names;
    for (const auto& [from, to] : fromTo) {
        // A folder in the way would let the first rename through and stop the second.
        if (QFileInfo(to).isDir())
            return {false, QStringLiteral("Could not save \"%1\": it is a folder").arg(QDir::toNativeSeparators(to))};
        QString error;
        const std::optional<QByteArray> bytes = readFileBytes(from, error);
        if (!bytes)
            return {false, error};
        const QString target = QFileInfo(to).fileName();
        pending.append({m_folder + target + pendingSuffix(), *bytes});
        replacements.append({target + pendingSuffix(), target});
        names.append({target + pendingSuffix(), target});
    }
    // Each new file complete and on disk before the journal announces it; then the journal.
    WriteResult w = writeFilesAtomic(pending);
    if (w.ok && stopsAt(1))
        return w;
    if (w.ok)
        w = writeBytesAtomic(m_folder + journalName, journalText(what, names));
    if (!w.ok) {
        for (const FileBytes& f : std::as_const(pending)) {
            QFile::remove(f.path);
            // The user knows the file by its own name, not by the one it was written under.
            w.error.replace(QDir::toNativeSeparators(f.path), QDir::toNativeSeparators(f.path.chopped(pendingSuffix().size())));
        }
        return w;
    }
    w = finish(journalName, replacements);
    if (!w.ok)
        w.error += QStringLiteral(" The change will be finished at the next start of Tallyvault.");
    return w;
}

WriteResult Journal::finish(const QString& journalName, const QList<Replacement>& replacements) const
{
    int step = 2;
    if (stopsAt(step))
        return WriteResult::success();
    for (const Replacement& r : replacements) {
        const QString pending = m_folder + r.pending;
        if (!QFileInfo::exists(pending))
            continue; // renamed before the stop
        std::error_code ec;
        // A rename within one folder replaces the target in one step and needs no disk space.
        std::filesystem::rename(fsPath(pending), fsPath(m_folder + r.target), ec);
        if (ec)
            return {false, QStringLiteral("Could not save \"%1\": %2")
                               .arg(QDir::toNativeSeparators(m_folder + r.target), QString::fromStdString(ec.message()))};
        if (stopsAt(++step))
            return WriteResult::success();
    }
    QFile journal(m_folder + journalName);
    if (!journal.remove())
        return {false, QStringLiteral("Could not remove \"%1\": %2")
                           .arg(QDir::toNativeSeparators(journal.fileName()), journal.errorString())};
    return WriteResult::success();
}

void Journal::stopAfterStepForTests(int step)
{
    stopAfter = step;
}

QStringList Journal::recover() const
{
    const int stopFor = std::exchange(stopAfter, 0); // recovery runs to the end

    QStringList said;
    QStringList announced;
    bool damaged = false;
    const QDir dir(m_folder);
    for (const QString& journalName : dir.entryList({QLatin1Char('*') + journalSuffix()}, QDir::Files, QDir::Name)) {
        QString error;
        const std::optional<QByteArray> bytes = readFileBytes(m_folder + journalName, error);
        QList<QByteArray> lines = bytes ? bytes->split('\n') : QList<QByteArray>();
        if (!lines.isEmpty() && lines.constLast().isEmpty())
            lines.removeLast();
        QList<Replacement> replacements;
        bool valid = lines.size() >= 2 && lines.constFirst() == header;
        for (qsizetype i = 2; valid && i < lines.size(); ++i) {
            const QList<QByteArray> pair = lines.at(i).split('\t');
            valid = pair.size() == 2 && !pair.at(0).contains('/') && !pair.at(1).contains('/')
                    && !pair.at(0).contains('\\') && !pair.at(1).contains('\\');
            if (valid)
                replacements.append({QString::fromUtf8(pair.at(0)), QString::fromUtf8(pair.at(1))});
        }
        if (!valid) {
            damaged = true;
            if (error.isEmpty())
                error = QStringLiteral("\"%1\" is damaged").arg(QDir::toNativeSeparators(m_folder + journalName));
            said.append(QStringLiteral("An unfinished change to your lists could not be checked: %1. "
                                       "The files it names were left as they are.").arg(error));
            continue;
        }
        for (const Replacement& r : std::as_const(replacements))
            announced.append(r.pending);
        const QString what = QString::fromUtf8(lines.at(1));
        const WriteResult w = finish(journalName, replacements);
        if (w.ok)
            said.append(QStringLiteral("%1 was interrupted when Tallyvault stopped; it has now been finished.").arg(what));
        else
            said.append(QStringLiteral("%1 was interrupted when Tallyvault stopped and could not be finished: %2. "
                                       "It will be tried again at the next start.").arg(what, w.error));
    }
    // New files written before their journal: the stop came before any target was touched.
    // With a damaged journal there is no telling, so nothing is removed.
    for (const QString& pending : dir.entryList({QLatin1Char('*') + pendingSuffix()}, QDir::Files | QDir::Hidden)) {
        if (!damaged && !announced.contains(pending))
            QFile::remove(m_folder + pending);
    }
    stopAfter = stopFor;
    return said;
}

} // namespace tallyvault
