// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DataArchive.h"

#include "BackupHistory.h"
#include "Clock.h"
#include "CollectionStore.h"
#include "ConsoleProfile.h"
#include "Folders.h"
#include "Journal.h"
#include "UserFile.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>

#include <zip.h>

#include <memory>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <unistd.h>
#endif

namespace tallyvault {

namespace {
// Lists compress well, but a few times to a few dozen times; a bomb's runs of one byte a
// thousand times. Small files say little about their ratio and are not held to it.
constexpr qint64 ratioCheckedFrom = 1024 * 1024;
constexpr qsizetype chunkBytes = 64 * 1024;

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(DataArchive)
};

QString zipError(zip_error_t* error)
{
    return QString::fromLocal8Bit(zip_error_strerror(error));
}

QString refuse(const QString& path, const QString& why)
{
    return Texts::tr("\"%1\" cannot be restored: %2 Nothing was changed.")
        .arg(QDir::toNativeSeparators(path), why);
}

QString mbText(qint64 bytes) { return Texts::tr("%1 MB").arg(bytes / (1024 * 1024)); }

struct ZipCloser {
    void operator()(zip_t* z) const { zip_discard(z); }
};
using ZipHandle = std::unique_ptr<zip_t, ZipCloser>;

struct EntryCloser {
    void operator()(zip_file_t* f) const { zip_fclose(f); }
};

// Opens an archive through the guard for user files (a regular file, not too big, no blocking
// open), then hands the open file to the zip library, which reads it as it goes.
ZipHandle openArchive(const QString& path, QString& error)
{
    const std::unique_ptr<QFile> file = openUserFile(path, maxArchiveTotalBytes, error);
    if (!file)
        return nullptr;
#ifdef Q_OS_WIN
    const int fd = _dup(file->handle());
#else
    const int fd = ::dup(file->handle());
#endif
    int code = 0;
    zip_t* zip = fd >= 0 ? zip_fdopen(fd, ZIP_RDONLY | ZIP_CHECKCONS, &code) : nullptr;
    if (!zip) {
        if (fd >= 0) {
#ifdef Q_OS_WIN
            _close(fd);
#else
            ::close(fd);
#endif
        }
        zip_error_t e;
        zip_error_init_with_code(&e, code);
        error = refuse(path, Texts::tr("it is not a readable zip archive (%1).").arg(zipError(&e)));
        zip_error_fini(&e);
        return nullptr;
    }
    return ZipHandle(zip);
}

// Counts entries as splitEntries does, across chunk boundaries.
class EntryCounter
{
public:
    void add(const char* data, qint64 n)
    {
        for (qint64 i = 0; i < n; ++i) {
            const char c = data[i];
            if (c == '\n') {
                if (!m_afterCr)
                    ++m_count;
                m_afterCr = false;
            } else if (c == '\r') {
                ++m_count;
                m_afterCr = true;
            } else {
                m_afterCr = false;
            }
            m_open = c != '\n' && c != '\r';
        }
    }
    qsizetype count() const { return m_count + (m_open ? 1 : 0); }

private:
    qsizetype m_count = 0;
    bool m_afterCr = false;
    bool m_open = false;
};

// Checks and streams every file entry of an open archive; `sink` receives each checked file's
// bytes chunk by chunk (nullptr: only checked). On a fault, the reason for the user.
struct Checked {
    QList<ArchiveEntry> files;
    QList<zip_uint64_t> indexes;
};

std::optional<Checked> checkEntries(zip_t* zip, const QString& path, QString& error)
{
    const zip_int64_t count = zip_get_num_entries(zip, 0);
    // Folders may have entries of their own: a generous allowance beside the files.
    if (count < 0 || count > 2 * qint64(maxArchiveFiles())) {
        error = refuse(path, Texts::tr("it holds far more files than a data folder."));
        return std::nullopt;
    }
    Checked out;
    QSet<QString> seen;
    QHash<QString, QSet<QString>> historyFolders;
    qint64 total = 0;
    QByteArray chunk(chunkBytes, Qt::Uninitialized);
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t st;
        if (zip_stat_index(zip, zip_uint64_t(i), ZIP_FL_ENC_GUESS, &st) != 0 || !(st.valid & ZIP_STAT_NAME)) {
            error = refuse(path,
                Texts::tr("an entry cannot be read (%1).").arg(QString::fromLocal8Bit(zip_strerror(zip))));
            return std::nullopt;
        }
        const QString name = QString::fromUtf8(st.name);
        if (!isInsideFolder(name)) {
            error = refuse(path, Texts::tr("it holds \"%1\", a path outside the data folder.").arg(name));
            return std::nullopt;
        }
        if (isDataFolderName(name))
            continue;
        if (!isDataFileName(name)) {
            error = refuse(path, Texts::tr("it holds \"%1\", which is not a Tallyvault file.").arg(name));
            return std::nullopt;
        }
        if (seen.contains(name)) {
            error = refuse(path, Texts::tr("it holds \"%1\" twice.").arg(name));
            return std::nullopt;
        }
        seen.insert(name);
        if (seen.size() > maxArchiveFiles()) {
            error = refuse(path, Texts::tr("it holds far more files than a data folder."));
            return std::nullopt;
        }
        if (name.startsWith(QStringLiteral("Backups/"))) {
            // Each console's history: its generations and those kept before restores and saves.
            const QString code = name.section(QLatin1Char('/'), 1, 1);
            // Counted by generation, whatever files each holds: as many copies kept before
            // restores and saves may stand beside the user's own.
            QSet<QString>& generations = historyFolders[code];
            generations.insert(name.section(QLatin1Char('/'), 2, 2));
            if (generations.size() > 2 * keptGenerations) {
                error = refuse(
                    path, Texts::tr("it holds more older backups of %1 than Tallyvault keeps.").arg(code));
                return std::nullopt;
            }
        }
        const qint64 size = (st.valid & ZIP_STAT_SIZE) ? qint64(st.size) : -1;
        if (size > maxArchiveEntryBytes) {
            error = refuse(
                path, Texts::tr("\"%1\" is larger than %2.").arg(name, mbText(maxArchiveEntryBytes)));
            return std::nullopt;
        }
        if (size < 0 || total + size > maxArchiveTotalBytes) {
            error = refuse(
                path, Texts::tr("its files together are larger than %1.").arg(mbText(maxArchiveTotalBytes)));
            return std::nullopt;
        }
        const qint64 compressed = (st.valid & ZIP_STAT_COMP_SIZE) ? qint64(st.comp_size) : 0;
        if (size > ratioCheckedFrom && size > maxCompressionRatio * qMax<qint64>(compressed, 1)) {
            error = refuse(path, Texts::tr("\"%1\" is compressed far more than any list can be.").arg(name));
            return std::nullopt;
        }
        // Read through once, counting what really comes out: a size the directory understates
        // shows here. Nothing is kept; the entry is closed before the next one is opened.
        const std::unique_ptr<zip_file_t, EntryCloser> entry(zip_fopen_index(zip, zip_uint64_t(i), 0));
        if (!entry) {
            error = refuse(path,
                Texts::tr("\"%1\" cannot be read (%2).")
                    .arg(name, QString::fromLocal8Bit(zip_strerror(zip))));
            return std::nullopt;
        }
        EntryCounter lines;
        QCryptographicHash hash(QCryptographicHash::Blake2b_256);
        qint64 got = 0;
        zip_int64_t n = 0;
        while ((n = zip_fread(entry.get(), chunk.data(), zip_uint64_t(chunk.size()))) > 0) {
            got += n;
            if (got > size)
                break;
            lines.add(chunk.constData(), n);
            hash.addData(QByteArrayView(chunk.constData(), n));
        }
        if (n < 0 || got != size) {
            error = refuse(path, Texts::tr("\"%1\" is damaged or larger than it claims.").arg(name));
            return std::nullopt;
        }
        total += size;
        ArchiveEntry f{name, size, {}, lines.count(), hash.result()};
        if (st.valid & ZIP_STAT_MTIME)
            f.modified = QDateTime::fromSecsSinceEpoch(qint64(st.mtime));
        out.files.append(f);
        out.indexes.append(zip_uint64_t(i));
    }
    return out;
}

// Writes one checked entry to a new file, streaming, all or nothing.
WriteResult extractEntry(zip_t* zip, zip_uint64_t index, const ArchiveEntry& f, const QString& to)
{
    const std::unique_ptr<zip_file_t, EntryCloser> entry(zip_fopen_index(zip, index, 0));
    if (!entry)
        return { false,
            Texts::tr("Could not read \"%1\" from the archive: %2")
                .arg(f.name, QString::fromLocal8Bit(zip_strerror(zip))) };
    QSaveFile out(to);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return { false,
            Texts::tr("Could not save \"%1\": %2").arg(QDir::toNativeSeparators(to), out.errorString()) };
    QByteArray chunk(chunkBytes, Qt::Uninitialized);
    qint64 got = 0;
    zip_int64_t n = 0;
    while ((n = zip_fread(entry.get(), chunk.data(), zip_uint64_t(chunk.size()))) > 0) {
        got += n;
        if (got > f.size)
            break;
        qint64 done = 0;
        while (done < n) {
            const qint64 w = out.write(chunk.constData() + done, n - done);
            if (w <= 0) {
                const QString reason
                    = out.errorString().isEmpty() ? Texts::tr("the disk may be full") : out.errorString();
                return { false,
                    Texts::tr("Could not save \"%1\": %2").arg(QDir::toNativeSeparators(to), reason) };
            }
            done += w;
        }
    }
    if (n < 0 || got != f.size)
        return { false, Texts::tr("\"%1\" changed in the archive while it was restored.").arg(f.name) };
    if (!out.commit())
        return { false,
            Texts::tr("Could not save \"%1\": %2").arg(QDir::toNativeSeparators(to), out.errorString()) };
    // Backups keep the date they were made, which the restore question names; a rename keeps it.
    if (f.modified.isValid()) {
        QFile file(to);
        if (file.open(QIODevice::ReadWrite))
            file.setFileTime(f.modified, QFileDevice::FileModificationTime);
    }
    return WriteResult::success();
}
} // namespace

int maxArchiveFiles()
{
    // Per console: the six live files (list, notes, want list and their backups), and up to five
    // files (list, notes, want list, price guide, value history) for each of the kept generations
    // and as many copies kept before restores and saves; the price guide, the value history and
    // their backups once.
    return int(consoleProfiles().size()) * (6 + 5 * 2 * keptGenerations) + 4;
}

QStringList dataFolderFileNames()
{
    QStringList names;
    const QString root = dataFolder();
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString rel = path.mid(root.size());
        if (isDataFileName(rel) && fileStamp(path).regular)
            names.append(rel);
    }
    names.sort();
    return names;
}

ZipBytes zipFiles(const QList<ArchiveFile>& files)
{
    // The library writes nothing at all for an archive without entries; an empty data folder
    // is still backed up, as the zip that holds nothing (its end record alone).
    if (files.isEmpty())
        return {true, QByteArray("PK\x05\x06", 4) + QByteArray(18, '\0'), {}};
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    if (!buffer) {
        const QString why = zipError(&error);
        zip_error_fini(&error);
        return {false, {}, why};
    }
    zip_t* zip = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
    if (!zip) {
        const QString why = zipError(&error);
        zip_source_free(buffer);
        zip_error_fini(&error);
        return {false, {}, why};
    }
    zip_error_fini(&error);
    zip_source_keep(buffer); // outlives the archive, which writes into it on close
    auto fail = [&](const QString& why) {
        zip_discard(zip);
        zip_source_free(buffer);
        return ZipBytes{false, {}, why};
    };
    for (const ArchiveFile& f : files) {
        // The bytes stay in `files` until zip_close has read them.
        zip_source_t* source = zip_source_buffer(zip, f.bytes.constData(), zip_uint64_t(f.bytes.size()), 0);
        if (!source)
            return fail(QString::fromLocal8Bit(zip_strerror(zip)));
        const zip_int64_t index = zip_file_add(zip, f.name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            zip_source_free(source);
            return fail(QString::fromLocal8Bit(zip_strerror(zip)));
        }
        if (f.modified.isValid())
            zip_file_set_mtime(zip, zip_uint64_t(index), time_t(f.modified.toSecsSinceEpoch()), 0);
    }
    if (zip_close(zip) != 0)
        return fail(QString::fromLocal8Bit(zip_strerror(zip)));

    ZipBytes out;
    if (zip_source_open(buffer) == 0) {
        zip_source_seek(buffer, 0, SEEK_END);
        const zip_int64_t size = zip_source_tell(buffer);
        zip_source_seek(buffer, 0, SEEK_SET);
        out.bytes.resize(qsizetype(size));
        out.ok = size >= 0 && zip_source_read(buffer, out.bytes.data(), zip_uint64_t(size)) == size;
        zip_source_close(buffer);
    }
    if (!out.ok)
        out.error = Texts::tr("the archive could not be made in memory");
    zip_source_free(buffer);
    return out;
}

WriteResult writeDataArchive(const QString& path)
{
    if (const QString problem = exportTargetProblem(path); !problem.isEmpty())
        return {false, problem};
    QList<ArchiveFile> files;
    const QString root = dataFolder();
    for (const QString& name : dataFolderFileNames()) {
        QString error;
        const std::optional<QByteArray> bytes = readUserFile(root + name, maxArchiveEntryBytes, error);
        if (!bytes)
            return {false, error};
        files.append({name, *bytes, QFileInfo(root + name).lastModified()});
    }
    const ZipBytes zip = zipFiles(files);
    if (!zip.ok)
        return {
            false,
            Texts::tr("Could not make the archive \"%1\": %2").arg(QDir::toNativeSeparators(path), zip.error)
        };
    return writeBytesAtomic(path, zip.bytes);
}

DataArchive readDataArchive(const QString& path)
{
    DataArchive out;
    out.path = path;
    const ZipHandle zip = openArchive(path, out.error);
    if (!zip)
        return out;
    std::optional<Checked> checked = checkEntries(zip.get(), path, out.error);
    if (!checked)
        return out;
    out.files = std::move(checked->files);
    out.ok = true;
    return out;
}

std::optional<QByteArray> readArchiveFile(const QString& archivePath, const QString& name, QString& error)
{
    const ZipHandle zip = openArchive(archivePath, error);
    if (!zip)
        return std::nullopt;
    const std::optional<Checked> checked = checkEntries(zip.get(), archivePath, error);
    if (!checked)
        return std::nullopt;
    for (qsizetype i = 0; i < checked->files.size(); ++i) {
        if (checked->files.at(i).name != name)
            continue;
        const std::unique_ptr<zip_file_t, EntryCloser> entry(zip_fopen_index(zip.get(), checked->indexes.at(i), 0));
        QByteArray bytes(qsizetype(checked->files.at(i).size), Qt::Uninitialized);
        if (!entry || zip_fread(entry.get(), bytes.data(), zip_uint64_t(bytes.size())) != bytes.size()) {
            error = Texts::tr("\"%1\" cannot be read from the archive.").arg(name);
            return std::nullopt;
        }
        return bytes;
    }
    error = Texts::tr("The archive holds no \"%1\".").arg(name);
    return std::nullopt;
}

QStringList DataArchive::consoleSummary() const
{
    QStringList lines;
    for (const ConsoleProfile& p : consoleProfiles()) {
        QString games;
        bool notes = false;
        bool backup = false;
        int history = 0;
        for (const ArchiveEntry& f : files) {
            if (f.name == p.collectionFileName())
                games = Texts::tr("%1 games").arg(f.entries);
            else if (f.name == p.accessoriesFileName())
                notes = true;
            else if (f.name == p.collectionBackupFileName() || f.name == p.accessoriesBackupFileName())
                backup = true;
            else if (f.name.startsWith(QStringLiteral("Backups/%1/").arg(p.code)) && f.name.endsWith(p.collectionBackupFileName()))
                ++history;
        }
        QStringList parts;
        if (!games.isEmpty())
            parts << games;
        if (notes)
            parts << Texts::tr("notes");
        if (backup)
            parts << Texts::tr("backup");
        if (history > 0)
            parts << Texts::tr("%1 older backups").arg(history);
        lines.append(QStringLiteral("%1: %2").arg(
            p.tabCaption, parts.isEmpty() ? Texts::tr("nothing") : parts.join(QStringLiteral(", "))));
    }
    return lines;
}

QString safetyArchivePath(const QDateTime& now)
{
    QDir parent(dataFolder());
    parent.cdUp();
    return parent.filePath(QStringLiteral("Tallyvault before restore %1.zip").arg(now.toString(QStringLiteral("yyyy-MM-dd HH-mm-ss"))));
}

WriteResult restoreDataArchive(const DataArchive& archive, const QString& safetyPath, QStringList* leftAlone)
{
    if (!archive.ok)
        return {false, archive.error};
    // Read again: the file may have changed while the question was open.
    QString error;
    const ZipHandle zip = openArchive(archive.path, error);
    if (!zip)
        return {false, error};
    const std::optional<Checked> checked = checkEntries(zip.get(), archive.path, error);
    if (!checked)
        return {false, error};

    const QString root = dataFolder();
    if (!QDir().mkpath(root))
        return { false,
            Texts::tr("Could not create the data folder \"%1\".").arg(QDir::toNativeSeparators(root)) };
    QStringList targets;
    QList<qsizetype> chosen;
    for (qsizetype i = 0; i < checked->files.size(); ++i) {
        const QString name = checked->files.at(i).name;
        const QFileInfo live(root + name);
        // A FIFO, a device or a folder under a data file's name is the user's: left as it is.
        if (live.exists() && !live.isFile()) {
            if (leftAlone)
                leftAlone->append(root + name);
            continue;
        }
        targets.append(name);
        chosen.append(i);
    }

    const WriteResult saved = writeDataArchive(safetyPath);
    if (!saved.ok)
        return saved;
    // What each console is about to lose is kept in its history, so the restore can be undone
    // from "Older backups…" as well.
    const QDateTime now = Clock::now();
    // Only what would be lost is kept: a file the archive replaces by other bytes.
    const auto replacedByOther = [&](const QString& name) {
        const qsizetype k = targets.indexOf(name);
        if (k < 0)
            return false;
        QString unreadable;
        const std::optional<QByteArray> live = readUserFile(root + name, maxListFileSize, unreadable);
        return !live || (!live->isEmpty()
                         && QCryptographicHash::hash(*live, QCryptographicHash::Blake2b_256)
                                != checked->files.at(chosen.at(k)).hash);
    };
    for (const ConsoleProfile& p : consoleProfiles()) {
        const bool games = replacedByOther(p.collectionFileName());
        const bool notes = replacedByOther(p.accessoriesFileName());
        if (!games && !notes)
            continue;
        const WriteResult kept = recordBackupGeneration(p, now, GenerationKind::BeforeRestore, games, notes);
        if (!kept.ok)
            return { false,
                Texts::tr("Nothing was restored: your %1 files as they are could not be kept first. %2")
                    .arg(p.code, kept.error) };
    }

    return Journal(root).replaceFiles(Journal::wholeRestoreName(),
        Texts::tr("The restore of everything from %1").arg(QDir::toNativeSeparators(archive.path)), targets,
        [&](qsizetype k, const QString& pending) {
            const qsizetype i = chosen.at(k);
            return extractEntry(zip.get(), checked->indexes.at(i), checked->files.at(i), pending);
        });
}

} // namespace tallyvault
