// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LinkOpener.h"

#include <QDesktopServices>

namespace tallyvault {

namespace {
bool& recording()
{
    static bool on = false;
    return on;
}
} // namespace

void LinkOpener::open(const QUrl& url)
{
    if (recording()) {
        opened().append(url);
        return;
    }
    // A browser that cannot be started is not reported: the page simply does not open.
    QDesktopServices::openUrl(url);
}

void LinkOpener::setRecording(bool on)
{
    recording() = on;
}

QList<QUrl>& LinkOpener::opened()
{
    static QList<QUrl> urls;
    return urls;
}

} // namespace tallyvault
