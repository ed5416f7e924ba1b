#include "DataArchive.h"

#include "ConsoleProfile.h"
#include "Folders.h"
#include "TextEncoding.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <zip.h>

#include <memory>

namespace tallyvault {

namespace {
// An archive larger than every entry allowed together is not one this program wrote.
constexpr qint64 maxArchiveBytes = 512LL * 1024 * 1024;
constexpr qint64 maxEntries = 10000;

QString codesPattern()
{
    QStringList codes;
    for (const ConsoleProfile& p : consoleProfiles())
        codes << p.code;
    return codes.join(QLatin1Char('|'));
}

const QRegularExpression& liveName()
{
    static const QRegularExpression re(
        QStringLiteral("^((%1)(stuff|want)?(backup)?\\.txt|prices(backup)?\\.csv)$").arg(codesPattern()));
    return re;
}

const QRegularExpression& historyName()
{
    static const QRegularExpression re(
        QStringLiteral("^Backups/(%1)/\\d{4}-\\d\\d-\\d\\d \\d\\d-\\d\\d-\\d\\d/((%1)(stuff|want)?backup\\.txt|pricesbackup\\.csv)$")
            .arg(codesPattern()));
    return re;
}

bool isFolderName(const QString& name)
{
    static const QRegularExpression re(
        QStringLiteral("^Backups/((%1)/(\\d{4}-\\d\\d-\\d\\d \\d\\d-\\d\\d-\\d\\d/)?)?$").arg(codesPattern()));
    return re.match(name).hasMatch();
}

bool isUnsafePath(const QString& name)
{
    if (name.startsWith(QLatin1Char('/')) || name.startsWith(QLatin1Char('\\')) || name.contains(QLatin1Char('\\')))
        return true;
    if (name.size() >= 2 && name.at(1) == QLatin1Char(':'))
        return true; // a drive letter
    for (const QString& part : name.split(QLatin1Char('/')))
        if (part == QLatin1String(".."))
            return true;
    return false;
}

// Text this program can read back: no NUL byte, and either UTF-8 or Windows-1252 without
// the five bytes Windows-1252 leaves undefined.
bool isDecodableText(const QByteArray& bytes)
{
    if (bytes.contains('\0'))
        return false;
    if (decodeListFile(bytes) != decodeCp1252(bytes))
        return true; // read as UTF-8
    for (const char c : bytes) {
        const auto u = static_cast<unsigned char>(c);
        if (u == 0x81 || u == 0x8D || u == 0x8F || u == 0x90 || u == 0x9D)
            return false;
    }
    return true;
}

QString zipError(zip_error_t* error)
{
    return QString::fromLocal8Bit(zip_error_strerror(error));
}

QString refuse(const QString& path, const QString& why)
{
    return QStringLiteral("\"%1\" cannot be restored: %2 Nothing was changed.").arg(QDir::toNativeSeparators(path), why);
}

struct ZipCloser {
    void operator()(zip_t* z) const { zip_discard(z); }
};
} // namespace

bool isDataFileName(const QString& name)
{
    const QRegularExpressionMatch history = historyName().match(name);
    if (history.hasMatch())
        return history.captured(3).isEmpty() || history.captured(1) == history.captured(3); // a console's history holds its own files
    return liveName().match(name).hasMatch();
}

QStringList dataFolderFileNames()
{
    QStringList names;
    const QString root = dataFolder();
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString rel = it.next().mid(root.size());
        if (isDataFileName(rel))
            names.append(rel);
    }
    names.sort();
    return names;
}

ZipBytes zipFiles(const QList<ArchiveFile>& files)
{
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
        out.error = QStringLiteral("the archive could not be made in memory");
    zip_source_free(buffer);
    return out;
}

WriteResult writeDataArchive(const QString& path)
{
    QList<ArchiveFile> files;
    const QString root = dataFolder();
    for (const QString& name : dataFolderFileNames()) {
        QFile file(root + name);
        if (!file.open(QIODevice::ReadOnly))
            return {false, QStringLiteral("Could not read \"%1\": %2").arg(QDir::toNativeSeparators(file.fileName()), file.errorString())};
        const QByteArray bytes = file.readAll();
        if (file.error() != QFileDevice::NoError)
            return {false, QStringLiteral("Could not read \"%1\": %2").arg(QDir::toNativeSeparators(file.fileName()), file.errorString())};
        files.append({name, bytes, QFileInfo(file).lastModified()});
    }
    const ZipBytes zip = zipFiles(files);
    if (!zip.ok)
        return {false, QStringLiteral("Could not make the archive \"%1\": %2").arg(QDir::toNativeSeparators(path), zip.error)};
    return writeBytesAtomic(path, zip.bytes);
}

DataArchive readDataArchive(const QString& path)
{
    DataArchive out;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        out.error = QStringLiteral("Could not read \"%1\": %2").arg(QDir::toNativeSeparators(path), file.errorString());
        return out;
    }
    if (file.size() > maxArchiveBytes) {
        out.error = refuse(path, QStringLiteral("it is far larger than any Tallyvault archive."));
        return out;
    }
    const QByteArray bytes = file.readAll();

    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(bytes.constData(), zip_uint64_t(bytes.size()), 0, &error);
    std::unique_ptr<zip_t, ZipCloser> zip(source ? zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error) : nullptr);
    if (!zip) {
        out.error = refuse(path, QStringLiteral("it is not a readable zip archive (%1).").arg(zipError(&error)));
        if (source)
            zip_source_free(source);
        zip_error_fini(&error);
        return out;
    }
    zip_error_fini(&error);

    const zip_int64_t count = zip_get_num_entries(zip.get(), 0);
    if (count > maxEntries) {
        out.error = refuse(path, QStringLiteral("it holds far more files than a data folder."));
        return out;
    }
    QStringList seen;
    QList<ArchiveFile> files; // handed out only when every entry passed
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t st;
        if (zip_stat_index(zip.get(), zip_uint64_t(i), ZIP_FL_ENC_GUESS, &st) != 0 || !(st.valid & ZIP_STAT_NAME)) {
            out.error = refuse(path, QStringLiteral("an entry cannot be read (%1).").arg(QString::fromLocal8Bit(zip_strerror(zip.get()))));
            return out;
        }
        const QString name = QString::fromUtf8(st.name);
        if (isUnsafePath(name)) {
            out.error = refuse(path, QStringLiteral("it holds \"%1\", a path outside the data folder.").arg(name));
            return out;
        }
        if (isFolderName(name))
            continue;
        if (!isDataFileName(name)) {
            out.error = refuse(path, QStringLiteral("it holds \"%1\", which is not a Tallyvault file.").arg(name));
            return out;
        }
        if (seen.contains(name)) {
            out.error = refuse(path, QStringLiteral("it holds \"%1\" twice.").arg(name));
            return out;
        }
        seen.append(name);
        if ((st.valid & ZIP_STAT_SIZE) && st.size > zip_uint64_t(maxArchiveEntryBytes)) {
            out.error = refuse(path, QStringLiteral("\"%1\" is larger than 100 MB.").arg(name));
            return out;
        }
        zip_file_t* entry = zip_fopen_index(zip.get(), zip_uint64_t(i), 0);
        if (!entry) {
            out.error = refuse(path, QStringLiteral("\"%1\" cannot be read (%2).").arg(name, QString::fromLocal8Bit(zip_strerror(zip.get()))));
            return out;
        }
        // Read one byte past the limit: a size the directory understates shows here.
        QByteArray data(qsizetype(qMin<zip_uint64_t>(st.size, zip_uint64_t(maxArchiveEntryBytes))) + 1, Qt::Uninitialized);
        qint64 got = 0;
        zip_int64_t n = 0;
        while (got < data.size() && (n = zip_fread(entry, data.data() + got, zip_uint64_t(data.size() - got))) > 0)
            got += n;
        const bool readFailed = n < 0;
        zip_fclose(entry);
        if (readFailed || got > qint64(st.size)) {
            out.error = refuse(path, QStringLiteral("\"%1\" is damaged or larger than it claims.").arg(name));
            return out;
        }
        data.truncate(qsizetype(got));
        if (!isDecodableText(data)) {
            out.error = refuse(path, QStringLiteral("\"%1\" is not text Tallyvault can read.").arg(name));
            return out;
        }
        ArchiveFile f{name, data, {}};
        if (st.valid & ZIP_STAT_MTIME)
            f.modified = QDateTime::fromSecsSinceEpoch(qint64(st.mtime));
        files.append(f);
    }
    out.files = files;
    out.ok = true;
    return out;
}

QStringList DataArchive::consoleSummary() const
{
    QStringList lines;
    for (const ConsoleProfile& p : consoleProfiles()) {
        QString games;
        bool notes = false;
        bool backup = false;
        int history = 0;
        for (const ArchiveFile& f : files) {
            if (f.name == p.collectionFileName())
                games = QStringLiteral("%1 games").arg(splitEntries(decodeListFile(f.bytes)).size());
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
            parts << QStringLiteral("notes");
        if (backup)
            parts << QStringLiteral("backup");
        if (history > 0)
            parts << QStringLiteral("%1 older backups").arg(history);
        lines.append(QStringLiteral("%1: %2").arg(p.tabCaption, parts.isEmpty() ? QStringLiteral("nothing") : parts.join(QStringLiteral(", "))));
    }
    return lines;
}

QString safetyArchivePath(const QDateTime& now)
{
    QDir parent(dataFolder());
    parent.cdUp();
    return parent.filePath(QStringLiteral("Tallyvault before restore %1.zip").arg(now.toString(QStringLiteral("yyyy-MM-dd HH-mm-ss"))));
}

WriteResult restoreDataArchive(const DataArchive& archive, const QString& safetyPath)
{
    if (!archive.ok)
        return {false, archive.error};
    const WriteResult saved = writeDataArchive(safetyPath);
    if (!saved.ok)
        return saved;
    const QString root = dataFolder();
    QList<FileBytes> files;
    for (const ArchiveFile& f : archive.files) {
        const QString path = root + f.name;
        if (!QDir().mkpath(QFileInfo(path).absolutePath()))
            return {false, QStringLiteral("Could not create the folder \"%1\".").arg(QDir::toNativeSeparators(QFileInfo(path).absolutePath()))};
        files.append({path, f.bytes});
    }
    const WriteResult written = writeFilesAtomic(files);
    if (!written.ok)
        return written;
    // Backups keep the date they were made, which the restore question names.
    for (const ArchiveFile& f : archive.files) {
        if (!f.modified.isValid())
            continue;
        QFile file(root + f.name);
        if (file.open(QIODevice::ReadWrite))
            file.setFileTime(f.modified, QFileDevice::FileModificationTime);
    }
    return WriteResult::success();
}

} // namespace tallyvault
