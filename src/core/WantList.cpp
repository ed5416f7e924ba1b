// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WantList.h"

#include "CollectionList.h"
#include "DataFolderReady.h"
#include "Folders.h"

#include <QFileInfo>
#include <QSet>

namespace tallyvault {

QString wantFileName(const ConsoleProfile& profile)
{
    return profile.code + QStringLiteral("want.txt");
}

QString wantFilePath(const ConsoleProfile& profile)
{
    return dataFolder() + wantFileName(profile);
}

WantListRead readWantList(const ConsoleProfile& profile)
{
    WantListRead out;
    const QString path = wantFilePath(profile);
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink()) {
        out.ok = true;
        return out;
    }
    const ReadResult read = readTextFile(path);
    if (!read.ok) {
        out.error = read.error;
        return out;
    }
    for (const QString& line : splitEntries(read.text))
        if (!line.trimmed().isEmpty())
            out.texts.append(line);
    out.ok = true;
    return out;
}

QStringList sortedWants(const QStringList& texts)
{
    QStringList once;
    QSet<QString> seen;
    for (const QString& t : texts) {
        if (t.trimmed().isEmpty() || seen.contains(t))
            continue;
        seen.insert(t);
        once.append(t);
    }
    CollectionList sorter;
    sorter.fill(once);
    return sorter.entries();
}

WriteResult writeWantList(const ConsoleProfile& profile, const QStringList& texts)
{
    const WriteResult ready = readyDataFolder();
    if (!ready.ok)
        return ready;
    return writeTextFileAtomic(wantFilePath(profile), joinEntries(sortedWants(texts)));
}

} // namespace tallyvault
