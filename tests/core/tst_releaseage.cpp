// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ConsoleProfile.h"
#include "ReleaseAge.h"

#include <QTest>

using namespace tallyvault;

class TestReleaseAge : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void fact1_data();
    void fact1();
    void releaseTextIsMonthFirstInEveryLocale_data();
    void releaseTextIsMonthFirstInEveryLocale();
    void clock_data();
    void clock();
    void guideDate_data();
    void guideDate();
};

namespace {
QDateTime at(int y, int mo, int d, int h, int mi, int s, int ms = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s, ms));
}
const QString smsNote = QStringLiteral(" ago \r\n Released in the US on 6/1/1986 ");
} // namespace

void TestReleaseAge::initTestCase()
{
    // A zone with summer time, so that an age measured in real elapsed seconds rather than
    // calendar arithmetic shows up as an hour too many.
    qputenv("TZ", "EST5EDT,M3.2.0,M11.1.0");
    QVERIFY(at(1986, 6, 1, 22, 0, 0).offsetFromUtc() != at(2025, 1, 6, 15, 4, 5).offsetFromUtc());
}

void TestReleaseAge::fact1_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("expected");

    const QString sms = QString::fromUtf8("\u2022 The SMS was released ");
    QTest::newRow("exactly one day") << "SMS" << at(1986, 6, 2, 22, 0, 0) << "en_US"
                                     << sms + "1 Days, 00:00:00" + smsNote;
    QTest::newRow("one second short of a day") << "SMS" << at(1986, 6, 2, 21, 59, 59) << "en_US" << "23:59:59";
    QTest::newRow("fractions of a second do not count")
        << "SMS" << at(1986, 6, 2, 21, 59, 59, 900) << "en_US" << "23:59:59";
    QTest::newRow("six hours before the release") << "SMS" << at(1986, 6, 1, 16, 0, 0) << "en_US" << "06:00:00";
    QTest::newRow("two days and an hour before") << "SMS" << at(1986, 5, 30, 21, 0, 0) << "en_US" << "01:00:00";
    QTest::newRow("across summer time, no grouping")
        << "SMS" << at(2025, 1, 6, 15, 4, 5) << "en_US" << sms + "14098 Days, 17:04:05" + smsNote;
    QTest::newRow("past 2^31 seconds") << "SMS" << at(2054, 6, 20, 1, 14, 8) << "en_US"
                                       << sms + "24855 Days, 03:14:08" + smsNote;
    QTest::newRow("locale's time separator") << "SMS" << at(2025, 1, 6, 15, 4, 5) << "fi_FI"
                                             << sms + "14098 Days, 17.04.05" + smsNote;
    QTest::newRow("no locale is the US") << "SMS" << at(2025, 1, 6, 15, 4, 5) << "C"
                                         << sms + "14098 Days, 17:04:05" + smsNote;
    QTest::newRow("Genesis") << "GEN" << at(2025, 1, 6, 15, 4, 5) << "en_US"
                             << QString::fromUtf8("\u2022 The Genesis was released 12928 Days, 17:04:05 ago \r\n"
                                                  " Released in the US on 8/14/1989 ");
    QTest::newRow("Saturn") << "SAT" << at(2025, 1, 6, 15, 4, 5) << "en_US"
                            << QString::fromUtf8("\u2022 The Saturn was released 10832 Days, 17:04:05 ago \r\n"
                                                 " Released in the US on 5/11/1995 ");
    QTest::newRow("Dreamcast") << "DC" << at(2025, 1, 6, 15, 4, 5) << "en_US"
                               << QString::fromUtf8("\u2022 The DC was released 9250 Days, 17:04:05 ago \r\n"
                                                    " Released in the US on 9/9/1999 ");
    QTest::newRow("Game Gear") << "GG" << at(2025, 1, 6, 15, 4, 5) << "en_US"
                               << QString::fromUtf8("\u2022 The GG was released 12308 Days, 17:04:05 ago \r\n"
                                                    " Released in the US on 4/26/1991 ");
    QTest::newRow("Pico, day-first locale") << "PICO" << at(2025, 1, 6, 15, 4, 5) << "en_GB"
                                            << QString::fromUtf8("\u2022 The Sega Pico was released 11023 Days, "
                                                                 "17:04:05 ago \r\n Released in the US on 11/1/1994 ");
}

void TestReleaseAge::fact1()
{
    QFETCH(QString, code);
    QFETCH(QDateTime, now);
    QFETCH(QString, locale);
    QFETCH(QString, expected);
    const ConsoleProfile& profile = *profileByCode(code);
    QCOMPARE(calcDiff2Dates(profile, parseReleaseText(profile.releaseText), now, QLocale(locale)), expected);
}

void TestReleaseAge::releaseTextIsMonthFirstInEveryLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::newRow("en_US") << "en_US";
    QTest::newRow("en_GB") << "en_GB";
    QTest::newRow("de_DE") << "de_DE";
}

void TestReleaseAge::releaseTextIsMonthFirstInEveryLocale()
{
    QFETCH(QString, locale);
    const QLocale previous;
    QLocale::setDefault(QLocale(locale));
    const QDateTime pico = parseReleaseText(profileByCode("PICO")->releaseText);
    const QDateTime saturn = parseReleaseText(profileByCode("SAT")->releaseText);
    QLocale::setDefault(previous);
    QCOMPARE(pico, at(1994, 11, 1, 22, 0, 0));
    QCOMPARE(saturn, at(1995, 5, 11, 22, 0, 0));
}

void TestReleaseAge::clock_data()
{
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("expected");
    QTest::newRow("afternoon") << at(2025, 1, 6, 15, 4, 5) << "en_US" << " Mon.  1/6/2025  3:04:05 PM";
    QTest::newRow("midnight is 12 AM") << at(2025, 1, 6, 0, 0, 7) << "en_US" << " Mon.  1/6/2025  12:00:07 AM";
    QTest::newRow("noon is 12 PM") << at(2024, 12, 31, 12, 30, 0) << "en_US" << " Tue.  12/31/2024  12:30:00 PM";
    QTest::newRow("last second before noon") << at(2024, 12, 31, 11, 59, 59) << "en_US"
                                             << " Tue.  12/31/2024  11:59:59 AM";
    // Elsewhere the locale's own date, never a month first where the day comes first.
    QTest::newRow("German") << at(2025, 1, 6, 15, 4, 5) << "de_DE" << " Mo.  06.01.25  15:04:05";
    QTest::newRow("Finnish") << at(2025, 1, 6, 9, 4, 5) << "fi_FI" << " ma.  6.1.2025  9.04.05";
    QTest::newRow("Brazilian Portuguese") << at(2026, 12, 14, 9, 4, 5) << "pt_BR" << " seg.  14/12/2026  09:04:05";
    QTest::newRow("Spanish: no empty brackets of a time zone") << at(2025, 1, 6, 9, 4, 5) << "es_ES" << " lun.  6/1/25  9:04:05";
    QTest::newRow("British English") << at(2026, 12, 14, 21, 4, 5) << "en_GB" << " Mon.  14/12/2026  21:04:05";
    QTest::newRow("no locale is the US") << at(2025, 1, 6, 15, 4, 5) << "C" << " Mon.  1/6/2025  3:04:05 PM";
}

void TestReleaseAge::clock()
{
    QFETCH(QDateTime, now);
    QFETCH(QString, locale);
    QFETCH(QString, expected);
    QCOMPARE(clockText(now, QLocale(locale)), expected);
}

void TestReleaseAge::guideDate_data()
{
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("expected");
    QTest::newRow("no locale keeps it") << "2026-12-01" << "C" << "2026-12-01";
    QTest::newRow("Brazilian") << "2026-12-01" << "pt_BR" << "01/12/2026";
    QTest::newRow("German") << "2026-12-01" << "de_DE" << "01.12.26";
    QTest::newRow("not a date stays") << "last week" << "pt_BR" << "last week";
}

void TestReleaseAge::guideDate()
{
    QFETCH(QString, date);
    QFETCH(QString, locale);
    QFETCH(QString, expected);
    QCOMPARE(shownIsoDate(date, QLocale(locale)), expected);
}

QTEST_GUILESS_MAIN(TestReleaseAge)
#include "tst_releaseage.moc"
