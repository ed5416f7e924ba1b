// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Csv.h"

#include "TextEncoding.h"

#include <QCoreApplication>
#include <QStringDecoder>

namespace tallyvault {

namespace {
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Csv)
};
bool needsQuotes(const QString& field, QChar delimiter)
{
    if (field.isEmpty())
        return false;
    return field.contains(delimiter) || field.contains(QLatin1Char('"')) || field.contains(QLatin1Char('\r'))
        || field.contains(QLatin1Char('\n')) || field.front().isSpace() || field.back().isSpace();
}
} // namespace

QString csvText(const QList<QStringList>& records, QChar delimiter)
{
    QString out;
    for (const QStringList& record : records) {
        // One empty field would be an empty line, which makes no record when read back.
        if (record.size() == 1 && record.constFirst().isEmpty()) {
            out += QStringLiteral("\"\"\r\n");
            continue;
        }
        for (qsizetype i = 0; i < record.size(); ++i) {
            if (i > 0)
                out += delimiter;
            const QString& field = record.at(i);
            if (needsQuotes(field, delimiter)) {
                QString quoted = field;
                quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
                out += QLatin1Char('"') + quoted + QLatin1Char('"');
            } else {
                out += field;
            }
        }
        out += QStringLiteral("\r\n");
    }
    return out;
}

QByteArray csvFileBytes(const QList<QStringList>& records)
{
    return QByteArray("\xEF\xBB\xBF") + csvText(records).toUtf8();
}

CsvTable parseCsv(const QString& text, QChar delimiter)
{
    CsvTable table;
    const qsizetype n = text.size();
    int line = 1;
    qsizetype i = 0;
    CsvRecord record;
    QString field;
    bool inRecord = false;

    auto endField = [&] {
        record.fields.append(field);
        field.clear();
    };
    auto endRecord = [&] {
        endField();
        table.records.append(record);
        record = CsvRecord();
        inRecord = false;
    };
    // Steps over one line break at i (CR LF, LF or CR); true when there was one.
    auto skipLineBreak = [&] {
        if (text.at(i) == u'\r') {
            ++i;
            if (i < n && text.at(i) == u'\n')
                ++i;
        } else if (text.at(i) == u'\n') {
            ++i;
        } else {
            return false;
        }
        ++line;
        return true;
    };

    while (i < n) {
        if (!inRecord) {
            if (skipLineBreak())
                continue; // an empty line is no record
            inRecord = true;
            record.line = line;
        }
        const QChar c = text.at(i);
        if (c == u'"' && field.isEmpty()) {
            // A quoted field, from its opening quote to the closing one.
            const int opened = line;
            ++i;
            bool closed = false;
            while (i < n) {
                const QChar q = text.at(i);
                if (q == u'"') {
                    if (i + 1 < n && text.at(i + 1) == u'"') {
                        field += u'"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    closed = true;
                    break;
                }
                if (q == u'\r' || q == u'\n') {
                    // Kept as written, CR LF as one break.
                    field += q;
                    if (q == u'\r' && i + 1 < n && text.at(i + 1) == u'\n') {
                        field += u'\n';
                        ++i;
                    }
                    ++line;
                    ++i;
                    continue;
                }
                field += q;
                ++i;
            }
            if (!closed) {
                table.errorLine = opened;
                table.error = Texts::tr("Line %1: a quoted field is never closed.").arg(opened);
                table.records.clear(); // nothing of an unreadable file is used
                return table;
            }
            if (i < n && text.at(i) != delimiter && text.at(i) != u'\r' && text.at(i) != u'\n') {
                table.errorLine = line;
                table.error
                    = Texts::tr("Line %1: a quote inside a quoted field must be doubled (\"\").").arg(line);
                table.records.clear();
                return table;
            }
            if (i >= n)
                break;
            if (text.at(i) == delimiter) {
                ++i;
                endField();
                if (i >= n)
                    break;
                continue;
            }
            skipLineBreak();
            endRecord();
            continue;
        }
        if (c == delimiter) {
            ++i;
            endField();
            continue;
        }
        if (skipLineBreak()) {
            endRecord();
            continue;
        }
        // Outside quotes every other character is the field's own, a stray quote included.
        field += c;
        ++i;
    }
    if (inRecord)
        endRecord();
    table.ok = true;
    return table;
}

QChar detectCsvDelimiter(const QString& text)
{
    int commas = 0;
    int semicolons = 0;
    int tabs = 0;
    bool quoted = false;
    for (const QChar c : text) {
        if (c == u'"')
            quoted = !quoted;
        else if (!quoted && (c == u'\r' || c == u'\n'))
            break;
        else if (!quoted && c == u',')
            ++commas;
        else if (!quoted && c == u';')
            ++semicolons;
        else if (!quoted && c == u'\t')
            ++tabs;
    }
    if (tabs > commas && tabs > semicolons)
        return QLatin1Char('\t');
    return semicolons > commas ? QLatin1Char(';') : QLatin1Char(',');
}

namespace {
bool isUtf8WithHighBytes(QByteArrayView line)
{
    bool high = false;
    for (const char c : line)
        high = high || static_cast<unsigned char>(c) >= 0x80;
    if (!high)
        return false;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = utf8.decode(line);
    Q_UNUSED(decoded);
    return !utf8.hasError();
}

// Each line as what it is: "PokÃ©mon" from a UTF-8 row in a Windows-1252 file helps nobody.
QString decodeMixed(const QByteArray& bytes, QList<int>& utf8Lines)
{
    QString text;
    text.reserve(bytes.size());
    int line = 1;
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        end = end < 0 ? bytes.size() : end + 1;
        const QByteArrayView piece(bytes.constData() + start, end - start);
        if (isUtf8WithHighBytes(piece)) {
            utf8Lines.append(line);
            text += QString::fromUtf8(piece);
        } else {
            text += decodeCp1252(piece.toByteArray());
        }
        start = end;
        ++line;
    }
    return text;
}
} // namespace

CsvTable readCsvBytes(const QByteArray& bytes)
{
    // The list files' rule: well-formed UTF-8 (byte-order mark or not) is UTF-8; anything
    // else is Windows-1252, which can decode every byte.
    QString text = decodeListFile(bytes);
    QList<int> utf8Lines;
    if (text == decodeCp1252(bytes))
        text = decodeMixed(bytes, utf8Lines);
    CsvTable table = parseCsv(text, detectCsvDelimiter(text));
    if (table.ok && !utf8Lines.isEmpty()) {
        QStringList lines;
        for (qsizetype i = 0; i < utf8Lines.size() && i < 10; ++i)
            lines << QString::number(utf8Lines.at(i));
        if (utf8Lines.size() > 10)
            lines << QStringLiteral("\u2026");
        table.warning = QCoreApplication::translate("Csv", "The file mixes two character sets; these lines were "
                                                           "read as UTF-8 and the rest as Windows-1252: %1. Check "
                                                           "the accented letters of what is added.")
                            .arg(lines.join(QStringLiteral(", ")));
    }
    return table;
}

} // namespace tallyvault
