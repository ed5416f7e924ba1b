// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QWidget;

namespace tallyvault {

// Tells assistive tools of a result the user did not move the focus to: a save that went
// through ("Added and Saved!!"), an import done. Each window has one notice object for this,
// which draws nothing: an announcement becomes its accessible name and shows it afresh, the
// way a desktop notification appears, so a screen reader speaks it once. Nothing is sent
// between announcements.
class Announcer
{
public:
    static void announce(QWidget* from, const QString& text);
    // What the window of `from` last announced; empty before the first announcement.
    static QString lastAnnouncement(const QWidget* from);
};

} // namespace tallyvault
