// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DataFileNames.h"

#include "ConsoleProfile.h"

#include <QRegularExpression>

namespace tallyvault {

namespace {
QString codesPattern()
{
    QStringList codes;
    for (const ConsoleProfile& p : consoleProfiles())
        codes << p.code;
    return codes.join(QLatin1Char('|'));
}

const QString generationPattern =
    QStringLiteral("\\d{4}-\\d\\d-\\d\\d \\d\\d-\\d\\d-\\d\\d(?: before (?:restore|save)| sync conflict)?(?: [2-9]| [1-9]\\d)?");

const QRegularExpression& liveName()
{
    static const QRegularExpression re(QStringLiteral("^((%1)(stuff|want)?(backup)?\\.txt|(prices|value-history)(backup)?\\.csv)$").arg(codesPattern()));
    return re;
}

const QRegularExpression& historyName()
{
    static const QRegularExpression re(
        QStringLiteral("^Backups/(%1)/%2/(?:(%1)(?:stuff|want)?backup\\.txt|(?:prices|value-history)backup\\.csv)$")
            .arg(codesPattern(), generationPattern));
    return re;
}
} // namespace

bool isDataFileName(const QString& name)
{
    const QRegularExpressionMatch history = historyName().match(name);
    if (history.hasMatch())
        // A console's history holds its own files (and the price guide, which is everyone's).
        return history.captured(2).isEmpty() || history.captured(1) == history.captured(2);
    return liveName().match(name).hasMatch();
}

bool isDataFolderName(const QString& name)
{
    static const QRegularExpression re(QStringLiteral("^Backups/((%1)/(%2/)?)?$").arg(codesPattern(), generationPattern));
    return re.match(name).hasMatch();
}

bool isGenerationFolderName(const QString& name)
{
    static const QRegularExpression re(QStringLiteral("^%1$").arg(generationPattern));
    return re.match(name).hasMatch();
}

bool isInsideFolder(const QString& name)
{
    if (name.isEmpty() || name.startsWith(QLatin1Char('/')) || name.contains(QLatin1Char('\\')))
        return false;
    if (name.size() >= 2 && name.at(1) == QLatin1Char(':'))
        return false; // a drive letter
    for (const QString& part : name.split(QLatin1Char('/')))
        if (part == QLatin1String("..") || part == QLatin1String("."))
            return false;
    return true;
}

} // namespace tallyvault
