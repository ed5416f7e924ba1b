// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ImportText.h"

#include <QHash>
#include <QRegularExpression>

#include "TextEncoding.h"

#include <QCoreApplication>
#include <QStringDecoder>

namespace tallyvault {

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(ImportText)
};

bool isUtf8(QByteArrayView bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The decoder works when its result is taken.
    const QString text = utf8.decode(bytes);
    return !utf8.hasError();
}

bool hasHighByte(QByteArrayView bytes)
{
    for (const char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80)
            return true;
    return false;
}

// Control bytes other than tab, line breaks, form feed and the DOS end-of-file mark.
bool looksBinary(QByteArrayView bytes)
{
    qsizetype controls = 0;
    for (const char c : bytes) {
        const auto u = static_cast<unsigned char>(c);
        if (u == 0)
            return true;
        if (u < 0x20 && u != '\t' && u != '\n' && u != '\r' && u != '\f' && u != 0x1A)
            ++controls;
    }
    return controls > std::max<qsizetype>(8, bytes.size() / 200);
}

QString lineList(const QList<int>& lines)
{
    QStringList shown;
    for (qsizetype i = 0; i < lines.size() && i < 20; ++i)
        shown << QString::number(lines.at(i));
    QString text = shown.join(QStringLiteral(", "));
    if (lines.size() > 20)
        text += Texts::tr(" and %1 more").arg(lines.size() - 20);
    return text;
}

} // namespace

ImportText decodeImportBytes(const QByteArray& bytes)
{
    ImportText r;
    const auto notText = [&r] {
        r.error = Texts::tr(
            "It is not a text file (it holds NUL or control bytes), so it cannot be a spreadsheet "
            "or a list.");
        return r;
    };
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        const bool little = bytes.startsWith("\xFF\xFE");
        QStringDecoder utf16(
            little ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE, QStringDecoder::Flag::Stateless);
        QString text = utf16.decode(QByteArrayView(bytes).sliced(2));
        if (utf16.hasError() || bytes.size() % 2 != 0) {
            r.error = Texts::tr("It starts as UTF-16 text but is not whole UTF-16 text.");
            return r;
        }
        if (text.contains(QChar(0)))
            return notText();
        r.ok = true;
        r.text = text;
        return r;
    }
    QByteArrayView body(bytes);
    if (body.startsWith("\xEF\xBB\xBF"))
        body = body.sliced(3);
    if (looksBinary(body))
        return notText();
    r.ok = true;
    if (!hasHighByte(body)) {
        r.text = QString::fromLatin1(body);
        return r;
    }
    if (isUtf8(body)) {
        r.text = QString::fromUtf8(body);
        return r;
    }
    // Not UTF-8 as a whole: Windows-1252, unless some lines are UTF-8 (a file pasted together
    // from two sources); then each line is read in its own encoding.
    QString text;
    text.reserve(body.size());
    QList<int> cp1252Lines;
    bool anyUtf8 = false;
    int line = 1;
    qsizetype start = 0;
    while (start <= body.size()) {
        qsizetype end = start;
        while (end < body.size() && body.at(end) != '\n' && body.at(end) != '\r')
            ++end;
        const QByteArrayView part = body.sliced(start, end - start);
        if (hasHighByte(part)) {
            if (isUtf8(part)) {
                anyUtf8 = true;
                text += QString::fromUtf8(part);
            } else {
                cp1252Lines << line;
                text += decodeCp1252(part.toByteArray());
            }
        } else {
            text += QString::fromLatin1(part);
        }
        if (end >= body.size())
            break;
        // The break as written: CR LF, CR or LF.
        qsizetype next = end + 1;
        if (body.at(end) == '\r' && next < body.size() && body.at(next) == '\n')
            ++next;
        text += QString::fromLatin1(body.sliced(end, next - end));
        ++line;
        start = next;
    }
    if (anyUtf8) {
        r.warning
            = Texts::tr("The file mixes two character sets: most accented lines are UTF-8, but lines %1 are "
                        "Windows-1252 and were read as such. Check their accents after the import.")
                  .arg(lineList(cp1252Lines));
    }
    r.text = text;
    return r;
}

QString decodeHtmlEntities(const QString& cell)
{
    if (!cell.contains(QLatin1Char('&')))
        return cell;
    static const QRegularExpression entity(QStringLiteral("&(#[0-9]{1,7}|#[xX][0-9a-fA-F]{1,6}|[a-zA-Z]{2,6});"));
    static const QHash<QString, QString> named {{QStringLiteral("amp"), QStringLiteral("&")},
        {QStringLiteral("lt"), QStringLiteral("<")}, {QStringLiteral("gt"), QStringLiteral(">")},
        {QStringLiteral("quot"), QStringLiteral("\"")}, {QStringLiteral("apos"), QStringLiteral("'")},
        {QStringLiteral("nbsp"), QStringLiteral(" ")}};
    QString out;
    qsizetype from = 0;
    auto it = entity.globalMatch(cell);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        const QString name = m.captured(1);
        QString character;
        if (name.startsWith(QLatin1Char('#'))) {
            bool ok = false;
            const bool hex = name.size() > 1 && (name.at(1) == QLatin1Char('x') || name.at(1) == QLatin1Char('X'));
            const uint code = hex ? name.mid(2).toUInt(&ok, 16) : name.mid(1).toUInt(&ok, 10);
            // A control character or one outside Unicode is no text of a title.
            if (ok && code >= 0x20 && code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF) && code != 0x7F)
                character = QString::fromUcs4(reinterpret_cast<const char32_t*>(&code), 1);
        } else {
            character = named.value(name.toLower());
        }
        if (character.isEmpty())
            continue;
        out += QStringView(cell).mid(from, m.capturedStart() - from);
        out += character;
        from = m.capturedEnd();
    }
    out += QStringView(cell).mid(from);
    return out;
}

QString nearestCp1252(const QString& text, QString* bad)
{
    if (bad)
        bad->clear();
    const auto storable = [](const QString& t) { return encodeCp1252(t).ok; };
    if (storable(text))
        return text;
    // Marks Windows-1252 lacks, and the plain ones that stand for them.
    static const QHash<char32_t, QString> marks {{0x201F, QStringLiteral("\"")}, {0x201B, QStringLiteral("'")},
        {0x2032, QStringLiteral("'")}, {0x2033, QStringLiteral("\"")}, {0x2010, QStringLiteral("-")},
        {0x2011, QStringLiteral("-")}, {0x2012, QStringLiteral("-")}, {0x2015, QStringLiteral("-")},
        {0x2212, QStringLiteral("-")}, {0x2043, QStringLiteral("-")}, {0x2044, QStringLiteral("/")},
        {0x2027, QStringLiteral(".")}, {0x2024, QStringLiteral(".")}, {0x00A0, QStringLiteral(" ")},
        {0x2002, QStringLiteral(" ")}, {0x2003, QStringLiteral(" ")}, {0x2009, QStringLiteral(" ")},
        {0x200A, QStringLiteral(" ")}, {0x202F, QStringLiteral(" ")}, {0x3000, QStringLiteral(" ")},
        {0x200B, QString()}, {0xFEFF, QString()},
        {0x0141, QStringLiteral("L")}, {0x0142, QStringLiteral("l")}, {0x0110, QStringLiteral("D")},
        {0x0111, QStringLiteral("d")}, {0x0131, QStringLiteral("i")},
        {0x301C, QStringLiteral("~")}, {0xFF5E, QStringLiteral("~")}, {0x30FB, QStringLiteral(".")}};
    QString out;
    const QList<uint> points = text.toUcs4();
    for (const uint point : points) {
        const QString one = QString::fromUcs4(reinterpret_cast<const char32_t*>(&point), 1);
        if (storable(one)) {
            out += one;
            continue;
        }
        if (const auto it = marks.constFind(char32_t(point)); it != marks.cend()) {
            out += *it;
            continue;
        }
        // "ō" is "o" and a macron; "Ａ" is a wide "A": the letters without what the set lacks.
        QString near;
        for (const QChar c : one.normalized(QString::NormalizationForm_KD))
            if (!c.isMark())
                near += c;
        if (!near.isEmpty() && storable(near)) {
            out += near;
            continue;
        }
        if (bad)
            *bad = one;
        return text;
    }
    return out;
}

} // namespace tallyvault
