// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIODevice>

#include <cstdio>

namespace tallyvault::cli {

// Standard output or error as the command line writes it: text taken from the user's files
// (titles, column names, platforms) may hold control characters, and a terminal would obey
// them (set its title, clear the screen). They are shown escaped instead ("\x1B", "\u009B");
// line ends and tabs pass. The text arrives as UTF-8 from a QTextStream.
class TerminalOutput : public QIODevice
{
public:
    explicit TerminalOutput(FILE* stream);
    ~TerminalOutput() override;

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override;

private:
    void put(QByteArray& out, char byte);
    FILE* m_stream;
    char m_held = 0; // a CR or the lead byte of a C1 control, waiting for the byte after it
};

} // namespace tallyvault::cli
