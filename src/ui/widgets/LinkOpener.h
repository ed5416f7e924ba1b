// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QUrl>

namespace tallyvault {

// Every outside page opens through here, in the user's default browser. Tests switch to
// recording and read back what would have opened.
class LinkOpener
{
public:
    static void open(const QUrl& url);

    static void setRecording(bool on);
    static QList<QUrl>& opened(); // while recording
};

} // namespace tallyvault
