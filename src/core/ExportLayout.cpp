// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ExportLayout.h"

#include "TextEncoding.h"
#include "TextFile.h"

#include <QCoreApplication>

namespace tallyvault {

namespace {
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(ExportLayout)
};

const QString crLf = QStringLiteral("\r\n");

// Splits at CR LF, a lone CR or a lone LF: on paper each of them starts a new line, and a
// break at the end leaves an empty last line.
QStringList splitAtBreaks(const QString& text)
{
    QStringList lines = splitEntries(text);
    if (text.isEmpty() || text.endsWith(u'\r') || text.endsWith(u'\n'))
        lines.append(QString());
    return lines;
}

QString refusal(const EncodeResult& encoded, const QString& where)
{
    return Texts::tr("The character \"%1\" on line %2 of %3 cannot be stored: the exported file uses "
                     "the Windows-1252 character set. Nothing was saved.")
        .arg(encoded.badCharacter)
        .arg(encoded.badLine)
        .arg(where);
}

} // namespace

QString exportText(const ConsoleProfile& profile, const QString& gamesText, const QString& accessoriesText)
{
    return profile.exportHeading + crLf + gamesText + crLf + crLf + profile.accessoriesHeading + crLf
        + accessoriesText + crLf;
}

ExportBytes exportBytes(const ConsoleProfile& profile, const QString& gamesText,
                        const QString& accessoriesText)
{
    // Each text is checked on its own so that the refusal names the line the user sees.
    const EncodeResult games = encodeCp1252(gamesText);
    if (!games.ok)
        return { false, {}, refusal(games, Texts::tr("the games list")) };
    const EncodeResult notes = encodeCp1252(accessoriesText);
    if (!notes.ok)
        return { false, {}, refusal(notes, Texts::tr("the systems and accessories notes")) };
    const EncodeResult whole = encodeCp1252(exportText(profile, gamesText, accessoriesText));
    if (!whole.ok) // only a heading could hold such a character, and the table's do not
        return {false, {}, whole.errorText()};
    return {true, whole.bytes, {}};
}

QStringList printedLines(const ConsoleProfile& profile, const QStringList& entries,
                         const QString& accessoriesText)
{
    QStringList lines { shownText(profile.printHeading) };
    for (const QString& entry : entries)
        lines += splitAtBreaks(entry);
    lines.append(QString());
    lines.append(shownText(profile.accessoriesHeading));
    if (!accessoriesText.isEmpty()) {
        QStringList notes = splitAtBreaks(accessoriesText);
        // The break that ends the last line of the notes starts no line of its own.
        if (notes.size() > 1 && notes.constLast().isEmpty())
            notes.removeLast();
        lines += notes;
    }
    return lines;
}

} // namespace tallyvault
