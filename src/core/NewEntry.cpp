// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "NewEntry.h"

#include "CollectionStore.h"
#include "TextEncoding.h"

#include <QCoreApplication>

namespace tallyvault {

namespace {
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(NewEntry)
};
const QString bar = QStringLiteral(" | ");

QString firstUnstorable(const QString& text)
{
    const EncodeResult r = encodeCp1252(text);
    return r.ok ? QString() : r.badCharacter;
}
} // namespace

QString oneLine(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')
            continue; // CR LF is one break: its LF makes the blank
        if (c == u'\r' || c == u'\n' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            out += u' ';
        else
            out += c;
    }
    return out;
}

NewEntry makeNewEntry(const QString& pickerText, const QString& note, const QStringList& tickedLabels)
{
    NewEntry made;
    if (tickedLabels.size() > 1) {
        made.problem = NewEntry::Problem::TooManyConditions;
        return made;
    }
    const QString picked = oneLine(pickerText);
    if (gameName(picked).trimmed().isEmpty()) {
        made.problem = NewEntry::Problem::NothingPicked;
        return made;
    }
    const QString typedNote = oneLine(note);
    if (const QString bad = firstUnstorable(picked); !bad.isEmpty()) {
        made.problem = NewEntry::Problem::UnstorablePicker;
        made.badCharacter = bad;
        return made;
    }
    if (const QString bad = firstUnstorable(typedNote); !bad.isEmpty()) {
        made.problem = NewEntry::Problem::UnstorableNote;
        made.badCharacter = bad;
        return made;
    }
    made.entry = composeEntry(picked, typedNote, tickedLabels.value(0));
    return made;
}

QString NewEntry::refusal() const
{
    switch (problem) {
    case Problem::NothingPicked:
        return Texts::tr("Pick a game from the list, or type its name, before adding it. Nothing was added.");
    case Problem::UnstorablePicker:
        return Texts::tr("The game name in the picker holds \"%1\", a character Tallyvault cannot store. "
                         "Nothing was added.")
            .arg(badCharacter);
    case Problem::UnstorableNote:
        return Texts::tr("The note box holds \"%1\", a character Tallyvault cannot store. Nothing was added.")
            .arg(badCharacter);
    case Problem::TooManyConditions:
    case Problem::None:
        break;
    }
    return {};
}

QStringView gameNameView(QStringView entry)
{
    const qsizetype at = entry.indexOf(bar);
    QStringView name = (at < 0 ? entry : entry.left(at)).trimmed();
    if (name.startsWith(QChar(0x2022)))
        name = name.mid(1).trimmed();
    return name;
}

QString gameName(QStringView entry)
{
    return gameNameView(entry).toString();
}

} // namespace tallyvault
