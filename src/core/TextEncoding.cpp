// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TextEncoding.h"

#include <QCoreApplication>
#include <QStringDecoder>

#include <algorithm>
#include <array>

namespace tallyvault {

namespace {
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(TextEncoding)
};

// 0x80..0x9F of Windows-1252. The five bytes Windows leaves undefined map to the C1 control
// with the same value, so that every byte survives a read and a write unchanged.
constexpr std::array<char16_t, 32> high = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Whether the bytes may be UTF-8: false at the first byte that cannot stand where it does (a
// continuation byte with no lead, a lead byte without its continuations, a byte UTF-8 never
// uses). A Windows-1252 list fails at its first bullet, so it is not decoded twice; whatever
// passes is decoded in full, which also finds the subtler faults (overlong forms, surrogates).
bool mayBeUtf8(const QByteArray& bytes)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype n = bytes.size();
    bool high = false;
    for (qsizetype i = 0; i < n;) {
        const unsigned char c = p[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        high = true;
        const int follow = c >= 0xC2 && c <= 0xDF ? 1 : c >= 0xE0 && c <= 0xEF ? 2 : c >= 0xF0 && c <= 0xF4 ? 3 : -1;
        if (follow < 0 || n - i <= follow)
            return false;
        for (int k = 1; k <= follow; ++k)
            if ((p[i + k] & 0xC0) != 0x80)
                return false;
        i += follow + 1;
    }
    return high; // plain ASCII reads the same either way
}

} // namespace

QString decodeCp1252(const QByteArray& bytes)
{
    QString out(bytes.size(), Qt::Uninitialized);
    QChar* d = out.data();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto c = static_cast<unsigned char>(bytes.at(i));
        d[i] = (c >= 0x80 && c <= 0x9F) ? QChar(high[c - 0x80]) : QChar(char16_t(c));
    }
    return out;
}

QString decodeListFile(const QByteArray& bytes)
{
    if (mayBeUtf8(bytes)) {
        // QString::fromUtf8 drops a leading byte-order mark by itself, so a second U+FEFF that
        // belongs to the text would go as well; only the file's own mark is removed here.
        // Stateless: a sequence cut off at the end of the file counts as an error too.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom | QStringDecoder::Flag::Stateless);
        QString text = utf8.decode(bytes);
        if (!utf8.hasError()) {
            if (text.startsWith(QChar(0xFEFF)))
                text.remove(0, 1); // a byte-order mark is no part of the first entry
            return text;
        }
    }
    return decodeCp1252(bytes);
}

namespace {
// The line (from 1) that holds position `at`: CR LF, LF and a lone CR each end one.
int lineAt(const QString& text, qsizetype at)
{
    int line = 1;
    const QChar* s = text.constData();
    for (qsizetype i = 0; i < at; ++i) {
        const char16_t u = s[i].unicode();
        if (u == u'\n' || (u == u'\r' && s[i + 1] != u'\n'))
            ++line;
    }
    return line;
}
} // namespace

namespace {
// Encodes `text` at `out`; the position of the first character Windows-1252 cannot hold, or -1.
qsizetype encodeInto(QStringView text, char* out)
{
    const char16_t* s = text.utf16();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = s[i];
        // Latin-1 outside the C1 range is the same byte: a whole list is mostly that, so the
        // loop stays this short.
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            out[i] = char(u);
            continue;
        }
        const auto k = std::find(high.cbegin(), high.cend(), u);
        if (k == high.cend())
            return i;
        out[i] = char(0x80 + (k - high.cbegin()));
    }
    return -1;
}

// A character outside the Basic Multilingual Plane is a surrogate pair: name it whole. A lone
// surrogate is named alone, not with the (maybe harmless) character after it.
QString characterAt(QStringView text, qsizetype i)
{
    const bool pair = text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
    return text.mid(i, pair ? 2 : 1).toString();
}
} // namespace

EncodeResult encodeCp1252(const QString& text)
{
    EncodeResult r;
    r.bytes.resize(text.size());
    if (const qsizetype bad = encodeInto(text, r.bytes.data()); bad >= 0) {
        r.ok = false;
        r.badCharacter = characterAt(text, bad);
        // Lines are counted only now, to name the character.
        r.badLine = lineAt(text, bad);
        r.bytes.clear();
    }
    return r;
}

EncodeResult encodeCp1252Lines(const QStringList& lines)
{
    // Straight from the list into the file's bytes, without joining the lines into one text
    // first: an add at 100,000 entries would otherwise build twelve megabytes to throw away.
    qsizetype size = 0;
    for (const QString& line : lines)
        size += line.size() + 2;
    EncodeResult r;
    r.bytes.resize(size);
    char* out = r.bytes.data();
    for (qsizetype n = 0; n < lines.size(); ++n) {
        const QString& line = lines.at(n);
        if (const qsizetype bad = encodeInto(line, out); bad >= 0) {
            r.ok = false;
            r.badCharacter = characterAt(line, bad);
            r.badLine = int(n + 1);
            r.bytes.clear();
            return r;
        }
        out += line.size();
        *out++ = '\r';
        *out++ = '\n';
    }
    return r;
}

QString EncodeResult::errorText() const
{
    return Texts::tr("The character \"%1\" on line %2 cannot be stored: the list files use the "
                     "Windows-1252 character set. Nothing was saved.")
        .arg(badCharacter)
        .arg(badLine);
}

} // namespace tallyvault
