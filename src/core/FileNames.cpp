// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FileNames.h"

#include <QRegularExpression>

namespace tallyvault {

QString cleanFileName(const QString& text)
{
    QString name;
    name.reserve(text.size());
    for (const QChar c : text) {
        if (c == u'/' || c == u'\\' || c == u'|' || c == u':')
            name += QStringLiteral(" - "); // "Genesis / 32x / CD" reads as "Genesis - 32x - CD"
        else if (c.unicode() < 0x20 || c.unicode() == 0x7F || QStringView(u"*?\"<>").contains(c))
            name += u' ';
        else
            name += c;
    }
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    name.replace(blanks, QStringLiteral(" "));
    name.replace(QStringLiteral(" - - "), QStringLiteral(" - "));
    name = name.trimmed();
    // Windows drops a trailing dot or blank, and a name may not start with " - " either.
    while (name.endsWith(u'.') || name.endsWith(u' ') || name.endsWith(u'-'))
        name.chop(1);
    while (name.startsWith(u'-') || name.startsWith(u' ') || name.startsWith(u'.'))
        name.remove(0, 1);
    if (name.size() > 120)
        name = name.left(120).trimmed();
    static const QRegularExpression device(QStringLiteral("^(CON|PRN|AUX|NUL|COM[1-9]|LPT[1-9])(\\..*)?$"),
                                           QRegularExpression::CaseInsensitiveOption);
    if (device.match(name).hasMatch())
        name.prepend(QStringLiteral("Tallyvault "));
    return name.isEmpty() ? QStringLiteral("Tallyvault") : name;
}

QString consoleFileName(const ConsoleProfile& profile, const QString& what, const QString& extension)
{
    return cleanFileName(profile.tabCaption + QLatin1Char(' ') + what) + QLatin1Char('.') + extension;
}

QString consoleCodeFileName(const ConsoleProfile& profile, const QString& what, const QString& extension)
{
    return cleanFileName(profile.code + QLatin1Char(' ') + what) + QLatin1Char('.') + extension;
}

} // namespace tallyvault
