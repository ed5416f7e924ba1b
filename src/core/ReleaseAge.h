// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ConsoleProfile.h"

#include <QDateTime>
#include <QLocale>
#include <QString>

namespace tallyvault {

// The release texts are written month/day/year with a 24-hour time ("6/1/1986 22:00:00")
// and are read that way whatever the user's locale; an unreadable text gives an invalid value.
QDateTime parseReleaseText(const QString& text);

// Fact 1 of a console: how long ago it was released, counted in whole seconds of plain
// calendar arithmetic (no time zone, no daylight saving) and wide enough for any date.
// Under one day (or before the release) only the time part shows.
QString calcDiff2Dates(const ConsoleProfile& profile, const QDateTime& release, const QDateTime& now,
                       const QLocale& locale);

// The home tab's clock: " ddd.  m/d/yyyy  h:mm:ss AM/PM" in US English (and with no locale
// chosen); in any other locale its weekday, its own short date and its time with seconds.
QString clockText(const QDateTime& now, const QLocale& locale);

// A date and time in the locale's general format: its short date and its time with seconds.
QString generalDateText(const QDateTime& dateTime, const QLocale& locale);

// A date kept as yyyy-MM-dd (a price guide's), as the locale writes dates; kept as it is with no
// locale chosen (C) or when it is not such a date.
QString shownIsoDate(const QString& isoDate, const QLocale& locale);

// The separators of the locale's short date and time formats ("/" and ":" in the US).
QString dateSeparator(const QLocale& locale);
QString timeSeparator(const QLocale& locale);

} // namespace tallyvault
