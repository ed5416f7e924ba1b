// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CopyDetails.h"

#include "ConsoleProfile.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace tallyvault {

namespace {
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(tallyvault::CopyDetails)
};

// The words of each field with its value as %1: the running language's, which are written, and
// the English ones, which are read in every language (a list moves between machines). They go
// into the list file, so a translation keeps to Windows-1252 characters (the comment says so).
struct Pattern {
    const char* source = nullptr;
    const char* comment = nullptr;
};

Pattern patternOf(CopyDetails::Field field)
{
    switch (field) {
    case CopyDetails::Field::Paid:
        return QT_TRANSLATE_NOOP3("tallyvault::CopyDetails", "paid %1",
                                  "written into the games list, which holds Windows-1252 characters only");
    case CopyDetails::Field::Bought:
        return QT_TRANSLATE_NOOP3("tallyvault::CopyDetails", "bought %1",
                                  "written into the games list, which holds Windows-1252 characters only");
    case CopyDetails::Field::Where:
        return QT_TRANSLATE_NOOP3("tallyvault::CopyDetails", "bought at %1",
                                  "written into the games list, which holds Windows-1252 characters only");
    case CopyDetails::Field::Box:
        return QT_TRANSLATE_NOOP3("tallyvault::CopyDetails", "box: %1",
                                  "written into the games list, which holds Windows-1252 characters only");
    case CopyDetails::Field::Manual:
        return QT_TRANSLATE_NOOP3("tallyvault::CopyDetails", "manual: %1",
                                  "written into the games list, which holds Windows-1252 characters only");
    case CopyDetails::Field::Inserts:
        return QT_TRANSLATE_NOOP3("tallyvault::CopyDetails", "inserts: %1",
                                  "written into the games list, which holds Windows-1252 characters only");
    case CopyDetails::Field::Edition:
        return QT_TRANSLATE_NOOP3("tallyvault::CopyDetails", "edition: %1",
                                  "written into the games list, which holds Windows-1252 characters only");
    case CopyDetails::Field::Note:
    case CopyDetails::Field::Region:
        break;
    }
    return {};
}

// The value of `words` when they are the pattern's, in either language; nullopt otherwise.
std::optional<QString> valueByPattern(CopyDetails::Field field, QStringView words)
{
    const Pattern english = patternOf(field);
    if (!english.source)
        return std::nullopt;
    for (const QString& pattern : {Texts::tr(english.source, english.comment), QString::fromLatin1(english.source)}) {
        const qsizetype at = pattern.indexOf(QLatin1String("%1"));
        const QStringView before = QStringView(pattern).left(at);
        const QStringView after = QStringView(pattern).mid(at + 2);
        if (words.size() > before.size() + after.size() && words.startsWith(before, Qt::CaseInsensitive)
            && words.endsWith(after, Qt::CaseInsensitive)) {
            const QStringView value = words.mid(before.size(), words.size() - before.size() - after.size());
            if (!value.trimmed().isEmpty() && value.trimmed().size() == value.size())
                return value.toString();
        }
    }
    return std::nullopt;
}

bool namesAnEdition(QStringView words)
{
    // The words collectors' tools and box labels name editions with: "Limited Edition",
    // "Sega Classics", "Platinum Hits", "Player's Choice", "Not for Resale".
    static const QRegularExpression edition(
        QStringLiteral("\\b(edition|classics?|hits|platinum|collector'?s|limited|reprint|essentials|nfr|"
                       "players?'?s? choice|not for resale)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    return edition.match(words).hasMatch();
}

// A region word standing alone, as the lists' region rule reads it ("PAL", "Japan", "NTSC-J").
bool isRegionWord(QStringView words)
{
    return !words.isEmpty() && words.size() <= 9 && !words.contains(u' ') && regionOfWord(words).has_value();
}

// Which field an item's words are, and its value.
std::pair<CopyDetails::Field, QString> classify(QStringView words)
{
    using F = CopyDetails::Field;
    if (const auto v = valueByPattern(F::Paid, words); v && parsePrice(*v).state == PriceCell::State::Price)
        return {F::Paid, *v};
    if (const auto v = valueByPattern(F::Where, words))
        return {F::Where, *v};
    if (const auto v = valueByPattern(F::Bought, words); v && readPurchaseDate(*v))
        return {F::Bought, *v};
    for (F f : {F::Box, F::Manual, F::Inserts, F::Edition})
        if (const auto v = valueByPattern(f, words))
            return {f, *v};
    if (isRegionWord(words))
        return {F::Region, words.toString()};
    if (namesAnEdition(words))
        return {F::Edition, words.toString()};
    return {F::Note, words.toString()};
}
} // namespace

std::optional<std::pair<int, QDate>> readPurchaseDate(QStringView text)
{
    static const QRegularExpression iso(QStringLiteral("^(\\d{4})(?:-(\\d{1,2})(?:-(\\d{1,2}))?)?$"));
    static const QRegularExpression us(QStringLiteral("^(\\d{1,2})/(\\d{1,2})/(\\d{4})$"));
    const QString t = text.trimmed().toString();
    int year = 0, month = 0, day = 0;
    if (const QRegularExpressionMatch m = iso.match(t); m.hasMatch()) {
        year = m.captured(1).toInt();
        month = m.captured(2).toInt();
        day = m.captured(3).toInt();
        if (!m.captured(2).isEmpty() && (month < 1 || month > 12))
            return std::nullopt;
        if (!m.captured(3).isEmpty() && !QDate(year, month, day).isValid())
            return std::nullopt;
    } else if (const QRegularExpressionMatch u = us.match(t); u.hasMatch()) {
        // Dates are month/day/year here, as everywhere in the program.
        month = u.captured(1).toInt();
        day = u.captured(2).toInt();
        year = u.captured(3).toInt();
        if (!QDate(year, month, day).isValid())
            return std::nullopt;
    } else {
        return std::nullopt;
    }
    if (year < 1900 || year > 9999)
        return std::nullopt;
    return std::pair {year, day ? QDate(year, month, day) : QDate()};
}

QString EntryNote::joined() const
{
    QString entry = game;
    if (!note.isEmpty())
        entry += QStringLiteral(" | ") + note;
    if (!condition.isEmpty())
        entry += QStringLiteral(" | ") + condition;
    return entry;
}

EntryNote splitEntryNote(const QString& entry, const ConsoleProfile& profile, const QString& rowText)
{
    const QString bar = QStringLiteral(" | ");
    EntryNote out;
    QString body = entry;
    for (const QString& label : profile.conditionLabels) {
        if (!label.isEmpty() && body.endsWith(bar + label) && body.size() > label.size() + bar.size()) {
            out.condition = label;
            body.chop(label.size() + bar.size());
            break;
        }
    }
    qsizetype end = -1;
    if (!rowText.isEmpty() && body.startsWith(rowText)
        && (body.size() == rowText.size() || QStringView(body).mid(rowText.size()).startsWith(bar)))
        end = rowText.size();
    if (end < 0) {
        // Title and publisher: the note is what follows the second field.
        const qsizetype first = body.indexOf(bar);
        const qsizetype second = first < 0 ? -1 : body.indexOf(bar, first + bar.size());
        end = second < 0 ? body.size() : second;
    }
    out.game = body.left(end);
    out.note = end < body.size() ? body.mid(end + bar.size()) : QString();
    return out;
}

CopyDetails CopyDetails::parse(QStringView note)
{
    CopyDetails d;
    qsizetype from = 0;
    QChar separator;
    bool seen[9] = {};
    while (from <= note.size()) {
        qsizetype end = from;
        // A comma between two digits is inside a number ("paid 12,34 €", "paid $1,200"), not
        // between two items.
        const auto splitsAt = [&note](qsizetype i) {
            if (note.at(i) == u'|')
                return true;
            return note.at(i) == u',' && !(i > 0 && i + 1 < note.size() && note.at(i - 1).isDigit()
                                         && note.at(i + 1).isDigit());
        };
        while (end < note.size() && !splitsAt(end))
            ++end;
        const QStringView raw = note.mid(from, end - from);
        Item item;
        item.separator = separator;
        qsizetype a = 0, z = raw.size();
        while (a < z && raw.at(a).isSpace())
            ++a;
        while (z > a && raw.at(z - 1).isSpace())
            --z;
        item.lead = raw.left(a).toString();
        item.words = raw.mid(a, z - a).toString();
        item.trail = raw.mid(z).toString();
        auto [field, value] = classify(item.words);
        if (field != Field::Note && seen[int(field)])
            field = Field::Note, value = item.words;
        seen[int(field)] = true;
        item.field = field;
        item.value = value;
        d.m_items.append(item);
        if (end >= note.size())
            break;
        separator = note.at(end);
        from = end + 1;
    }
    if (d.m_items.size() == 1 && note.isEmpty())
        d.m_items.clear();
    return d;
}

QString CopyDetails::text() const
{
    QString out;
    for (const Item& i : m_items) {
        if (!i.separator.isNull())
            out += i.separator;
        out += i.lead + i.words + i.trail;
    }
    return out;
}

bool CopyDetails::hasDetails() const
{
    for (const Item& i : m_items)
        if (i.field != Field::Note)
            return true;
    return false;
}

qsizetype CopyDetails::indexOf(Field field) const
{
    for (qsizetype i = 0; i < m_items.size(); ++i)
        if (m_items.at(i).field == field)
            return i;
    return -1;
}

QString CopyDetails::value(Field field) const
{
    const qsizetype i = field == Field::Note ? -1 : indexOf(field);
    return i < 0 ? QString() : m_items.at(i).value;
}

QString CopyDetails::words(Field field, const QString& value)
{
    if (field == Field::Note || field == Field::Region || (field == Field::Edition && namesAnEdition(value)))
        return value;
    const Pattern pattern = patternOf(field);
    return Texts::tr(pattern.source, pattern.comment).arg(value);
}

void CopyDetails::set(Field field, const QString& value)
{
    if (field == Field::Note)
        return;
    const QString v = value.trimmed();
    const qsizetype i = indexOf(field);
    if (i < 0) {
        if (!v.isEmpty())
            append(field, v);
        return;
    }
    if (v.isEmpty()) {
        // The separator goes with the item; the first item's follower loses its own instead.
        m_items.removeAt(i);
        if (i == 0 && !m_items.isEmpty()) {
            m_items.first().separator = QChar();
            m_items.first().lead.clear();
        }
        return;
    }
    if (m_items.at(i).value == v)
        return;
    m_items[i].value = v;
    m_items[i].words = words(field, v);
}

void CopyDetails::append(Field field, const QString& value)
{
    const QString v = value.trimmed();
    if (v.isEmpty())
        return;
    Item item;
    item.field = field != Field::Note && indexOf(field) < 0 ? field : Field::Note;
    item.value = v;
    item.words = words(field, v);
    if (!m_items.isEmpty()) {
        item.separator = u',';
        item.lead = QStringLiteral(" ");
    }
    m_items.append(item);
}

QString CopyDetails::rest() const
{
    QString out;
    for (const Item& i : m_items) {
        if (i.field != Field::Note)
            continue;
        if (!out.isEmpty())
            out += i.separator.isNull() ? QChar(u',') : i.separator;
        out += (out.isEmpty() ? QString() : i.lead) + i.words + i.trail;
    }
    return out.trimmed();
}

std::optional<Cents> CopyDetails::paidCents() const
{
    const PriceCell p = parsePrice(value(Field::Paid));
    if (p.state != PriceCell::State::Price)
        return std::nullopt;
    return p.cents;
}

QString CopyDetails::paidCurrency() const
{
    return parsePrice(value(Field::Paid)).currency;
}

QDate CopyDetails::boughtDate() const
{
    const auto d = readPurchaseDate(value(Field::Bought));
    return d ? d->second : QDate();
}

int CopyDetails::boughtYear() const
{
    const auto d = readPurchaseDate(value(Field::Bought));
    return d ? d->first : 0;
}

std::optional<Region> CopyDetails::region() const
{
    const QString r = value(Field::Region);
    return r.isEmpty() ? std::nullopt : regionOfWord(r);
}

} // namespace tallyvault
