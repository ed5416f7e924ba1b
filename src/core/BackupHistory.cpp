// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BackupHistory.h"

#include "BackupStore.h"
#include "Clock.h"
#include "CollectionStore.h"
#include "DataFileNames.h"
#include "Folders.h"
#include "ReleaseAge.h"
#include "UserFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace tallyvault {

namespace {
const QString stampFormat = QStringLiteral("yyyy-MM-dd HH-mm-ss");
const QString beforeRestore = QStringLiteral(" before restore");
const QString beforeSave = QStringLiteral(" before save");
const QString syncConflict = QStringLiteral(" sync conflict");
// A clock a little ahead of the one that made a generation is no reason to distrust it.
constexpr qint64 clockSlackSecs = 60;

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(BackupHistory)
};

QString kindSuffix(GenerationKind kind)
{
    switch (kind) {
    case GenerationKind::BeforeRestore:
        return beforeRestore;
    case GenerationKind::BeforeSave:
        return beforeSave;
    case GenerationKind::SyncConflict:
        return syncConflict;
    case GenerationKind::Backup:
        break;
    }
    return {};
}

struct GenerationName {
    QDateTime made;
    GenerationKind kind = GenerationKind::Backup;
};

std::optional<GenerationName> parseName(const QString& name)
{
    if (!isGenerationFolderName(name))
        return std::nullopt;
    GenerationName g;
    g.made = QDateTime::fromString(name.left(stampFormat.size()), stampFormat);
    if (!g.made.isValid())
        return std::nullopt;
    if (name.mid(stampFormat.size()).startsWith(beforeRestore))
        g.kind = GenerationKind::BeforeRestore;
    else if (name.mid(stampFormat.size()).startsWith(beforeSave))
        g.kind = GenerationKind::BeforeSave;
    else if (name.mid(stampFormat.size()).startsWith(syncConflict))
        g.kind = GenerationKind::SyncConflict;
    return g;
}

// Entries of a list file, counted from its bytes as splitEntries counts them (every break ends
// one, CR LF counting once, a last line without a break counting too).
qsizetype countEntries(const QByteArray& bytes)
{
    qsizetype n = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes.at(i) == '\n' || (bytes.at(i) == '\r' && (i + 1 == bytes.size() || bytes.at(i + 1) != '\n')))
            ++n;
    }
    if (!bytes.isEmpty() && bytes.back() != '\n' && bytes.back() != '\r')
        ++n;
    return n;
}

// Newest first. A generation dated ahead of now was made while the clock was wrong, so before
// now: those come after every other, in their own order.
void sortNewestFirst(QList<BackupGeneration>& all, const QDateTime& now)
{
    const QDateTime limit = now.addSecs(clockSlackSecs);
    std::stable_sort(all.begin(), all.end(), [&limit](const BackupGeneration& a, const BackupGeneration& b) {
        const bool aAhead = a.made > limit;
        const bool bAhead = b.made > limit;
        if (aAhead != bAhead)
            return bAhead;
        if (a.made != b.made)
            return a.made > b.made;
        return a.folder > b.folder; // a second copy of the same second (" 2") before the first
    });
}

// The generations pruning removes: beyond the newest keptGenerations, except the copies kept
// before a restore or a save since the user's newest own backup (up to keptGenerations).
QList<BackupGeneration> generationsToPrune(const QList<BackupGeneration>& newestFirst, const QString& justMade)
{
    QList<BackupGeneration> prune;
    bool ownSeen = false;
    int safetyKept = 0;
    int othersKept = 0;
    for (const BackupGeneration& g : newestFirst) {
        const bool safety = g.kind != GenerationKind::Backup;
        ownSeen = ownSeen || !safety;
        if (g.folder == justMade) {
            // Never the one just made; it takes its place among the kept ones.
            ++(safety && !ownSeen ? safetyKept : othersKept);
            continue;
        }
        if (safety && !ownSeen && safetyKept < keptGenerations) {
            ++safetyKept;
            continue;
        }
        if (othersKept < keptGenerations) {
            ++othersKept;
            continue;
        }
        prune.append(g);
    }
    return prune;
}
} // namespace

QString backupHistoryFolder(const ConsoleProfile& profile)
{
    return dataFolder() + QStringLiteral("Backups/") + profile.code + QLatin1Char('/');
}

QString generationFolderName(const QDateTime& made)
{
    return made.toString(stampFormat);
}

WriteResult recordBackupGeneration(const ConsoleProfile& profile, const QDateTime& made, GenerationKind kind,
                                   bool games, bool notes, const QString& gamesFrom)
{
    // Both files are read before anything is made; a file missing from the data folder is left
    // out, as the backup itself leaves it out.
    QList<std::pair<QString, QByteArray>> copies;
    QStringList copiedFrom;
    QList<std::pair<QString, QString>> wanted;
    if (games)
        wanted.append({gamesFrom.isEmpty() ? collectionFilePath(profile) : gamesFrom, profile.collectionBackupFileName()});
    if (notes)
        wanted.append({accessoriesFilePath(profile), profile.accessoriesBackupFileName()});
    for (const auto& [from, name] : std::as_const(wanted)) {
        if (!QFileInfo::exists(from) && !QFileInfo(from).isSymLink())
            continue;
        QString error;
        const std::optional<QByteArray> bytes = readUserFile(from, maxListFileSize, error);
        if (!bytes)
            return {false, error};
        copies.append({name, *bytes});
        copiedFrom.append(from);
    }
    if (copies.isEmpty()) {
        if (kind != GenerationKind::Backup)
            return WriteResult::success(); // nothing there to lose
        return { false,
            Texts::tr("There is nothing to keep: the games list and the notes file are both missing.") };
    }

    // A name of its own, even for a second copy within the same second.
    const QString history = backupHistoryFolder(profile);
    const QString base = generationFolderName(made) + kindSuffix(kind);
    QString name = base;
    for (int n = 2; QFileInfo::exists(history + name) && n < 100; ++n)
        name = base + QLatin1Char(' ') + QString::number(n);
    const QString folder = history + name + QLatin1Char('/');
    if (QFileInfo::exists(folder) || !QDir().mkpath(folder))
        return { false,
            Texts::tr("Could not create the backup folder \"%1\".").arg(QDir::toNativeSeparators(folder)) };
    QList<FileBytes> files;
    for (const auto& [fileName, bytes] : std::as_const(copies))
        files.append({folder + fileName, bytes});
    // The want list and the price guide go with every generation.
    for (const auto& [from, to] : wantAndPriceCopies(profile, folder)) {
        QString error;
        const std::optional<QByteArray> bytes = readUserFile(from, maxListFileSize, error);
        if (!bytes) {
            QDir(folder).removeRecursively();
            return {false, error};
        }
        files.append({to, *bytes});
    }
    const WriteResult copied = writeFilesAtomic(files);
    if (!copied.ok) {
        // No empty or half generation is left to be listed, nor folders made only for it.
        QDir(folder).removeRecursively();
        QDir().rmdir(history);
        QDir().rmdir(dataFolder() + QStringLiteral("Backups"));
        if (kind == GenerationKind::Backup)
            return copied;
        // Before a restore or a save the user knows the file by its own name: the one whose
        // copy could not be kept.
        for (qsizetype i = 0; i < files.size(); ++i) {
            const QString quoted = QLatin1Char('"') + QDir::toNativeSeparators(files.at(i).path) + QStringLiteral("\": ");
            const qsizetype at = copied.error.indexOf(quoted);
            if (at >= 0)
                return { false,
                    Texts::tr("Could not keep a copy of \"%1\" in the backup history: %2")
                        .arg(QDir::toNativeSeparators(copiedFrom.at(i)),
                            copied.error.mid(at + quoted.size())) };
        }
        return copied;
    }

    QList<BackupGeneration> all = readBackupHistory(profile).generations;
    sortNewestFirst(all, Clock::now());
    for (const BackupGeneration& g : generationsToPrune(all, folder))
        QDir(g.folder).removeRecursively();
    return WriteResult::success();
}

BackupHistory readBackupHistory(const ConsoleProfile& profile)
{
    BackupHistory out;
    const QString root = backupHistoryFolder(profile);
    const QFileInfo folder(root.chopped(1));
    if (!folder.exists() && !folder.isSymLink())
        return out; // no backup made yet
    std::error_code ec;
    std::filesystem::directory_iterator it(std::filesystem::path(root.toStdU16String()), ec);
    QStringList names;
    for (; !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        std::error_code kindError;
        if (it->is_directory(kindError))
            names.append(QString::fromStdU16String(it->path().filename().u16string()));
    }
    if (ec) {
        out.error = Texts::tr("The older backups in \"%1\" cannot be read: %2")
                        .arg(QDir::toNativeSeparators(root), QString::fromLocal8Bit(ec.message().c_str()));
        return out;
    }
    for (const QString& name : std::as_const(names)) {
        const std::optional<GenerationName> parsed = parseName(name);
        if (!parsed)
            continue;
        BackupGeneration g;
        g.made = parsed->made;
        g.kind = parsed->kind;
        g.folder = root + name + QLatin1Char('/');
        const QString games = g.folder + profile.collectionBackupFileName();
        g.hasGames = QFileInfo::exists(games);
        if (g.hasGames) {
            QString error;
            const std::optional<QByteArray> bytes = readUserFile(games, maxListFileSize, error, Settle::No);
            g.games = bytes ? countEntries(*bytes) : -1;
        }
        const QFileInfo notes(g.folder + profile.accessoriesBackupFileName());
        g.notesBytes = notes.isFile() ? notes.size() : -1;
        if (!g.hasGames && g.notesBytes < 0)
            continue; // nothing in it to restore
        out.generations.append(g);
    }
    sortNewestFirst(out.generations, Clock::now());
    return out;
}

QList<BackupGeneration> backupGenerations(const ConsoleProfile& profile)
{
    return readBackupHistory(profile).generations;
}

RestoreResult restoreBackupGeneration(const ConsoleProfile& profile, const BackupGeneration& generation)
{
    return restoreBackupFiles(profile, generation.folder + profile.collectionBackupFileName(),
                              generation.folder + profile.accessoriesBackupFileName());
}

std::optional<QDateTime> designedBackupDate(const ConsoleProfile& profile)
{
    for (const QString& path : {collectionBackupFilePath(profile), accessoriesBackupFilePath(profile)}) {
        const QFileInfo info(path);
        if (info.isFile())
            return info.lastModified();
    }
    return std::nullopt;
}

// Dates are shown the user's way; with no locale chosen (C) or an English one, the program's
// own US form.
bool usDates()
{
    const QLocale::Language language = QLocale().language();
    return language == QLocale::C || language == QLocale::English;
}

QString backupDateText(const QDateTime& made)
{
    if (!usDates())
        return Texts::tr("%1 at %2")
            .arg(QLocale().toString(made.date(), QLocale::ShortFormat),
                QLocale().toString(made.time(), QLocale::ShortFormat));
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    return english.toString(made, QStringLiteral("M/d/yyyy")) + QStringLiteral(" at ")
        + english.toString(made, QStringLiteral("h:mm AP"));
}

QString generationLabel(const BackupGeneration& generation)
{
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QString when = usDates() ? english.toString(generation.made, QStringLiteral("M/d/yyyy h:mm:ss AP"))
                                   : generalDateText(generation.made, QLocale());
    switch (generation.kind) {
    case GenerationKind::BeforeRestore:
        return Texts::tr("before restore, %1").arg(when);
    case GenerationKind::BeforeSave:
        return Texts::tr("before save, %1").arg(when);
    case GenerationKind::SyncConflict:
        return Texts::tr("sync conflict copy, %1").arg(when);
    case GenerationKind::Backup:
        break;
    }
    return backupDateText(generation.made);
}

QString keptBeforeRestoreText()
{
    return Texts::tr("Your current lists are kept as a backup you can restore.");
}

QString restoreQuestion(const std::optional<QDateTime>& made)
{
    const QString first = made
        ? Texts::tr("You're about to delete your lists and replace them with your backups made on %1.")
              .arg(backupDateText(*made))
        : Texts::tr("You're about to delete your lists and replace them with your backups.");
    const QString gap = QStringLiteral("\r\n\r\n");
    return first + gap + Texts::tr("Tallyvault will now restore your backups.") + gap
        + keptBeforeRestoreText();
}

} // namespace tallyvault
