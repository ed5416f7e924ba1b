// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDateTime>

#include <functional>

namespace tallyvault {

// The one source of "now" for the clock and the release ages, so tests can set the time.
class Clock
{
public:
    static QDateTime now();
    static void setSource(std::function<QDateTime()> source); // empty: the system clock
};

} // namespace tallyvault
