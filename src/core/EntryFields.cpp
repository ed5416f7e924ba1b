// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "EntryFields.h"

namespace tallyvault {

namespace {
const QString bar = QStringLiteral(" | ");
const QString bullet = QString::fromUtf8("\u2022 ");

// "* Complete *" -> "complete"; "Cart & Manual" -> "cart & manual".
QString bareWords(const QString& label)
{
    QString s = label;
    s.remove(QLatin1Char('*'));
    return s.simplified().toCaseFolded();
}
} // namespace

EntryFields parseEntry(const QString& entry, const ConsoleProfile& profile, const OwnsRow& ownsRow)
{
    EntryFields f;
    QStringList parts = entry.split(bar);
    if (parts.size() > 1) {
        for (const QString& label : profile.conditionLabels) {
            if (!label.isEmpty() && parts.constLast() == label) {
                f.condition = label;
                parts.removeLast();
                break;
            }
        }
    }
    f.title = parts.takeFirst();
    if (f.title.startsWith(bullet))
        f.title.remove(0, bullet.size());
    if (!parts.isEmpty())
        f.publisher = parts.takeFirst();
    f.note = parts.join(bar);
    if (ownsRow)
        f.ownsCatalogueRow = ownsRow(entry);
    return f;
}

QString composeFields(const EntryFields& fields)
{
    QString entry = bullet + fields.title;
    if (!fields.publisher.isEmpty() || !fields.note.isEmpty())
        entry += bar + fields.publisher;
    if (!fields.note.isEmpty())
        entry += bar + fields.note;
    if (!fields.condition.isEmpty())
        entry += bar + fields.condition;
    return entry;
}

QString matchConditionLabel(const QString& cell, const ConsoleProfile& profile)
{
    const QString wanted = bareWords(cell);
    if (wanted.isEmpty())
        return {};
    for (const QString& label : profile.conditionLabels) {
        if (bareWords(label) == wanted)
            return label;
    }
    return {};
}

} // namespace tallyvault
