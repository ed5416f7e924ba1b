#include "TextEncoding.h"

#include <QStringDecoder>

#include <array>

namespace tallyvault {

namespace {

// 0x80..0x9F of Windows-1252. The five bytes Windows leaves undefined map to the C1 control
// with the same value, so that every byte survives a read and a write unchanged.
constexpr std::array<char16_t, 32> high = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

bool isValidUtf8WithHighBytes(const QByteArray& bytes)
{
    bool sawHigh = false;
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n;) {
        const unsigned char c = p[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        sawHigh = true;
        int extra;
        unsigned int cp;
        if (c >= 0xC2 && c <= 0xDF) {
            extra = 1;
            cp = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            extra = 2;
            cp = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            extra = 3;
            cp = c & 0x07;
        } else {
            return false;
        }
        for (int k = 1; k <= extra; ++k) {
            if (i + k >= n || (p[i + k] & 0xC0) != 0x80)
                return false;
            cp = (cp << 6) | (p[i + k] & 0x3F);
        }
        if ((extra == 2 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) || (extra == 3 && (cp < 0x10000 || cp > 0x10FFFF)))
            return false;
        i += extra + 1;
    }
    return sawHigh;
}

} // namespace

QString decodeCp1252(const QByteArray& bytes)
{
    QString out(bytes.size(), Qt::Uninitialized);
    QChar* d = out.data();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto c = static_cast<unsigned char>(bytes.at(i));
        d[i] = (c >= 0x80 && c <= 0x9F) ? QChar(high[c - 0x80]) : QChar(c);
    }
    return out;
}

QString decodeListFile(const QByteArray& bytes)
{
    if (isValidUtf8WithHighBytes(bytes)) {
        // QString::fromUtf8 drops a leading byte-order mark by itself, so a second U+FEFF that
        // belongs to the text would go as well; only the file's own mark is removed here.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
        QString text = utf8.decode(bytes);
        if (text.startsWith(QChar(0xFEFF)))
            text.remove(0, 1); // a byte-order mark is no part of the first entry
        return text;
    }
    return decodeCp1252(bytes);
}

EncodeResult encodeCp1252(const QString& text)
{
    EncodeResult r;
    r.bytes.resize(text.size());
    char* out = r.bytes.data();
    int line = 1;
    const QChar* s = text.constData();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = s[i].unicode();
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            out[i] = char(u);
            if (u == u'\n' || (u == u'\r' && (i + 1 == text.size() || s[i + 1] != u'\n')))
                ++line;
            continue;
        }
        bool found = false;
        for (int k = 0; k < 32; ++k) {
            if (high[k] == u) {
                out[i] = char(0x80 + k);
                found = true;
                break;
            }
        }
        if (!found) {
            r.ok = false;
            // A character outside the Basic Multilingual Plane is a surrogate pair: name it whole.
            // A lone surrogate is named alone, not with the (maybe harmless) character after it.
            if (s[i].isHighSurrogate() && i + 1 < text.size() && s[i + 1].isLowSurrogate())
                r.badCharacter = text.mid(i, 2);
            else
                r.badCharacter = text.mid(i, 1);
            r.badLine = line;
            r.bytes.clear();
            return r;
        }
    }
    return r;
}

QString EncodeResult::errorText() const
{
    return QStringLiteral("The character \"%1\" on line %2 cannot be stored: the list files use the "
                          "Windows-1252 character set. Nothing was saved.")
        .arg(badCharacter)
        .arg(badLine);
}

} // namespace tallyvault
