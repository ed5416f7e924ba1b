// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace tallyvault::test {

// How long a test's files must be still before they are read (the program waits a second).
constexpr int testSettleMs = 20;

// Each test gets its own data folder (XDG_DATA_HOME) and finds the built assets.
class TestEnvironment
{
public:
    TestEnvironment();

    QString dataFolder() const; // ends with '/'
    QString path(const QString& name) const { return dataFolder() + name; }
    QString userHome() const { return m_userHome.path(); } // HOME, with the config and cache folders

    static QByteArray readBytes(const QString& path);
    static void writeBytes(const QString& path, const QByteArray& bytes);
    static QString fixture(const QString& name); // a file under tests/data

private:
    QTemporaryDir m_home;
    QTemporaryDir m_userHome; // HOME: apart from the data folder, which tests list
};

// Text as a list file holds it (Windows-1252, the bullet as byte 0x95), by the program's own
// encoder; a test text it cannot store stops the test.
QByteArray cp1252(const QString& text);

} // namespace tallyvault::test
