// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TerminalOutput.h"

namespace tallyvault::cli {

namespace {
constexpr char cr = '\r';
constexpr char c1Lead = char(0xC2); // U+0080..U+009F are C2 80..C2 9F in UTF-8

void escapedByte(QByteArray& out, unsigned char byte)
{
    out += "\\x";
    out += QByteArray::number(byte, 16).toUpper().rightJustified(2, '0');
}
} // namespace

TerminalOutput::TerminalOutput(FILE* stream)
    : m_stream(stream)
{
    open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

TerminalOutput::~TerminalOutput()
{
    QByteArray out;
    if (m_held == cr)
        escapedByte(out, '\r');
    else if (m_held)
        out += m_held;
    m_held = 0;
    std::fwrite(out.constData(), 1, size_t(out.size()), m_stream);
    std::fflush(m_stream);
}

void TerminalOutput::put(QByteArray& out, char byte)
{
    const auto b = static_cast<unsigned char>(byte);
    if (m_held == cr) {
        m_held = 0;
        if (byte == '\n') {
            out += "\r\n";
            return;
        }
        escapedByte(out, '\r');
    } else if (m_held == c1Lead) {
        m_held = 0;
        if (b >= 0x80 && b <= 0x9F) {
            out += "\\u00" + QByteArray::number(b, 16).toUpper();
            return;
        }
        out += c1Lead;
    }
    if (byte == cr || byte == c1Lead) {
        m_held = byte;
        return;
    }
    if ((b < 0x20 && byte != '\n' && byte != '\t') || b == 0x7F) {
        escapedByte(out, b);
        return;
    }
    out += byte;
}

qint64 TerminalOutput::writeData(const char* data, qint64 size)
{
    QByteArray out;
    out.reserve(size);
    for (qint64 i = 0; i < size; ++i)
        put(out, data[i]);
    if (std::fwrite(out.constData(), 1, size_t(out.size()), m_stream) != size_t(out.size()))
        return -1;
    std::fflush(m_stream);
    return size;
}

} // namespace tallyvault::cli
