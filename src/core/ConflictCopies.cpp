// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ConflictCopies.h"

#include "CollectionStore.h"
#include "TextFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>

namespace tallyvault {

namespace {
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(ConflictCopies)
};

// The folders a list's copies may lie in, each with the name its copies are made from: the data
// folder's "SMS.txt", and, through a link, the name of the file the link leads to.
QList<QFileInfo> listFiles(const ConsoleProfile& profile)
{
    const QString path = collectionFilePath(profile);
    QList<QFileInfo> files{QFileInfo(path)};
    const QFileInfo info(path);
    if (info.isSymLink()) {
        const QString target = info.exists() ? info.canonicalFilePath() : info.symLinkTarget();
        if (!target.isEmpty())
            files << QFileInfo(target);
    }
    return files;
}

QStringList entriesLacking(const QStringList& copy, const QStringList& list)
{
    QHash<QString, int> left;
    for (const QString& e : list)
        ++left[e];
    QStringList lacking;
    for (const QString& e : copy) {
        if (e.trimmed().isEmpty())
            continue;
        int& n = left[e];
        if (n > 0)
            --n;
        else
            lacking << e;
    }
    return lacking;
}

ReadResult readList(const ConsoleProfile& profile)
{
    const QString listPath = collectionFilePath(profile);
    return QFileInfo::exists(listPath) ? readTextFile(listPath) : ReadResult{true, {}, {}};
}

// The copy read through the same guard as the list, and what it holds that the list lacks.
void assess(ConflictCopy& c, const ReadResult& list)
{
    const ReadResult copy = readTextFile(c.path);
    if (!list.ok)
        c.error = list.error;
    else if (!copy.ok)
        c.error = copy.error;
    else {
        c.lacking = entriesLacking(splitEntries(copy.text), splitEntries(list.text));
        c.missing = c.lacking.size();
    }
}
} // namespace

bool isConflictCopyName(const QString& fileName, const QString& baseName, const QString& suffix)
{
    const QString base = QRegularExpression::escape(baseName);
    const QString ext = suffix.isEmpty() ? QString() : QStringLiteral("\\.") + QRegularExpression::escape(suffix);
    const QRegularExpression copy(
        QStringLiteral("^%1(?:"
                       "\\.sync-conflict-\\d{8}-\\d{6}(?:-[A-Z0-9]{7})?"         // Syncthing
                       "| \\((?:[^()]*'s )?conflicted copy[^()]*\\)"            // Dropbox, Nextcloud
                       "|_conflict-\\d{8}-\\d{6}"                               // ownCloud
                       "| \\(SFConflict [^()]*\\)"                              // Seafile
                       ")%2$")
            .arg(base, ext),
        QRegularExpression::CaseInsensitiveOption);
    return copy.match(fileName).hasMatch();
}

QList<ConflictCopy> findConflictCopies()
{
    QList<ConflictCopy> copies;
    for (const ConsoleProfile& profile : consoleProfiles()) {
        QStringList seen;
        QList<ConflictCopy> found;
        for (const QFileInfo& list : listFiles(profile)) {
            const QDir folder = list.absoluteDir();
            const QStringList names = folder.entryList({list.completeBaseName() + QLatin1Char('*')},
                                                       QDir::Files | QDir::System | QDir::Hidden, QDir::Name);
            for (const QString& name : names) {
                if (!isConflictCopyName(name, list.completeBaseName(), list.suffix()))
                    continue;
                const QString path = folder.filePath(name);
                const QString canonical = QFileInfo(path).canonicalFilePath();
                if (seen.contains(canonical))
                    continue;
                seen << canonical;
                found.append({profile.code, path, 0, {}, {}});
            }
        }
        if (found.isEmpty())
            continue;
        // The list is read once, only when it has copies.
        const ReadResult list = readList(profile);
        for (ConflictCopy& c : found)
            assess(c, list);
        copies += found;
    }
    return copies;
}

ConflictCopy readConflictCopy(const QString& code, const QString& path)
{
    ConflictCopy copy{code, path, 0, {}, {}};
    if (const ConsoleProfile* profile = profileByCode(code))
        assess(copy, readList(*profile));
    return copy;
}

QString conflictCopyLine(const ConflictCopy& copy)
{
    const QString name = QDir::toNativeSeparators(copy.path);
    if (!copy.error.isEmpty())
        return Texts::tr("\"%1\" is a sync tool's conflict copy of the list. %2").arg(name, copy.error);
    if (copy.missing == 0)
        return Texts::tr("\"%1\" is a sync tool's conflict copy of the list; it holds no entry the list lacks.")
            .arg(name);
    if (copy.missing == 1)
        return Texts::tr("\"%1\" is a sync tool's conflict copy of the list; it holds 1 entry the list lacks.")
            .arg(name);
    return Texts::tr("\"%1\" is a sync tool's conflict copy of the list; it holds %2 entries the list lacks.")
        .arg(name)
        .arg(copy.missing);
}

} // namespace tallyvault
