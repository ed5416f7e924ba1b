// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ReleaseAge.h"

#include <QCoreApplication>

namespace tallyvault {

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(ReleaseAge)
};

constexpr qint64 secondsPerDay = 86400;

// The C locale stands for "no locale chosen" (LC_ALL=C): show the program's own US conventions
// then, rather than Qt's technical "6 Jan 2025" style.
QLocale effective(const QLocale& locale)
{
    if (locale.language() == QLocale::C)
        return QLocale(QLocale::English, QLocale::UnitedStates);
    return locale;
}

// The text between the first field of a format and the next one, quotes left out: the
// separator that the locale puts between, say, month and day or hours and minutes.
QString separatorAfterFirstField(const QString& format, const QString& fieldLetters)
{
    qsizetype i = 0;
    bool quoted = false;
    // Find the first field letter outside quotes.
    for (; i < format.size(); ++i) {
        const QChar c = format.at(i);
        if (c == u'\'')
            quoted = !quoted;
        else if (!quoted && fieldLetters.contains(c))
            break;
    }
    const QChar field = i < format.size() ? format.at(i) : QChar();
    while (i < format.size() && format.at(i) == field)
        ++i;
    QString separator;
    quoted = false;
    for (; i < format.size(); ++i) {
        const QChar c = format.at(i);
        if (c == u'\'') {
            quoted = !quoted;
            continue;
        }
        if (!quoted && c.isLetter())
            break;
        separator += c;
    }
    return separator;
}

// Digits are always the ASCII ones, whatever the locale: the fact texts read the same everywhere.
QString twoDigits(qint64 value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

QString timePart(qint64 seconds, const QString& separator)
{
    return twoDigits(seconds / 3600) + separator + twoDigits(seconds / 60 % 60) + separator + twoDigits(seconds % 60);
}

// Seconds from one calendar date-time to another, whole seconds of each, without any
// time-zone or daylight-saving correction.
qint64 calendarSeconds(const QDateTime& from, const QDateTime& to)
{
    const auto secondOfDay = [](const QTime& t) { return qint64(t.hour()) * 3600 + t.minute() * 60 + t.second(); };
    return from.date().daysTo(to.date()) * secondsPerDay + secondOfDay(to.time()) - secondOfDay(from.time());
}

// The locale's long time format without its time-zone part ("h:mm:ss AP t" → "h:mm:ss AP").
QString timeWithSeconds(const QLocale& locale)
{
    const QString format = locale.timeFormat(QLocale::LongFormat);
    QString out;
    bool quoted = false;
    for (const QChar c : format) {
        if (c == u'\'')
            quoted = !quoted;
        if (!quoted && c == u't')
            continue;
        out += c;
    }
    // The zone's brackets go with it ("H:mm:ss (t)").
    out.remove(QStringLiteral("()"));
    return out.trimmed();
}

} // namespace

QDateTime parseReleaseText(const QString& text)
{
    return QDateTime::fromString(text.trimmed(), QStringLiteral("M/d/yyyy H:mm:ss"));
}

QString dateSeparator(const QLocale& locale)
{
    return separatorAfterFirstField(effective(locale).dateFormat(QLocale::ShortFormat), QStringLiteral("dMy"));
}

QString timeSeparator(const QLocale& locale)
{
    return separatorAfterFirstField(effective(locale).timeFormat(QLocale::ShortFormat), QStringLiteral("hH"));
}

QString calcDiff2Dates(const ConsoleProfile& profile, const QDateTime& release, const QDateTime& now,
                       const QLocale& locale)
{
    const qint64 elapsed = calendarSeconds(release, now);
    const QString time = timePart(qAbs(elapsed) % secondsPerDay, timeSeparator(locale));
    if (elapsed < secondsPerDay)
        return time;
    return shownText(profile.subjectPhrase) + QString::number(elapsed / secondsPerDay) + Texts::tr(" Days, ")
        + time + Texts::tr(" ago ") + QStringLiteral("\r\n") + shownText(profile.releaseNote);
}

QString clockText(const QDateTime& now, const QLocale& locale)
{
    const QLocale l = effective(locale);
    const QDate date = now.date();
    const QTime time = now.time();
    // Some locales end their short names with a full stop already ("Mo."); the clock adds its own.
    QString day = l.dayName(date.dayOfWeek(), QLocale::ShortFormat);
    if (day.endsWith(u'.'))
        day.chop(1);
    if (l.language() != QLocale::English || l.territory() != QLocale::UnitedStates)
        return QStringLiteral(" ") + day + QStringLiteral(".  ") + l.toString(date, QLocale::ShortFormat)
            + QStringLiteral("  ") + l.toString(time, timeWithSeconds(l));
    const QString ds = dateSeparator(l);
    const QString ts = timeSeparator(l);
    const int hour12 = time.hour() % 12 == 0 ? 12 : time.hour() % 12;
    return QStringLiteral(" ") + day + QStringLiteral(".  ") + QString::number(date.month()) + ds
        + QString::number(date.day()) + ds + QStringLiteral("%1").arg(date.year(), 4, 10, QLatin1Char('0'))
        + QStringLiteral("  ") + QString::number(hour12) + ts + twoDigits(time.minute()) + ts
        + twoDigits(time.second()) + (time.hour() < 12 ? QStringLiteral(" AM") : QStringLiteral(" PM"));
}

QString shownIsoDate(const QString& isoDate, const QLocale& locale)
{
    const QDate date = QDate::fromString(isoDate, Qt::ISODate);
    if (locale.language() == QLocale::C || !date.isValid())
        return isoDate;
    return locale.toString(date, QLocale::ShortFormat);
}

QString generalDateText(const QDateTime& dateTime, const QLocale& locale)
{
    const QLocale l = effective(locale);
    return l.toString(dateTime, l.dateFormat(QLocale::ShortFormat) + u' ' + timeWithSeconds(l));
}

} // namespace tallyvault
