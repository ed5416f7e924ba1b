// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ConsoleTab.h"
#include "MainWindow.h"
#include "TestEnvironment.h"
#include "UiHelpers.h"

#include <QDir>
#include <QMap>
#include <QTabWidget>

namespace tallyvault::test {

// A main window loaded on a fresh data folder holding the given files (a "<dir>" value makes
// a folder of that name). Suites add their own shortcuts by deriving from it.
struct WindowFixture {
    explicit WindowFixture(const QMap<QString, QByteArray>& files = {})
    {
        QDir().mkpath(env.dataFolder());
        for (auto it = files.begin(); it != files.end(); ++it) {
            if (it.value() == "<dir>")
                QDir().mkpath(env.path(it.key()));
            else
                TestEnvironment::writeBytes(env.path(it.key()), it.value());
        }
        window.load();
    }
    template <typename T>
    T* get(const QString& name) { return child<T>(&window, name); }
    QByteArray file(const QString& name) const { return TestEnvironment::readBytes(env.path(name)); }
    ConsoleTab* tab(const QString& code) const { return window.consoleTab(code); }
    ConsoleTab* showConsole(const QString& code)
    {
        ConsoleTab* t = window.consoleTab(code);
        window.tabs()->setCurrentWidget(t);
        return t;
    }

    TestEnvironment env;
    MainWindow window;
};

} // namespace tallyvault::test
