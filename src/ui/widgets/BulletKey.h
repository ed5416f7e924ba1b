// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

namespace tallyvault {

// Alt + 7 on the number pad types a bullet "•" in whatever editable text has the focus, on
// every platform (on Windows that is the system's own Alt code; elsewhere nothing else gives
// it). One filter on the application covers every window and dialog.
class BulletKey : public QObject
{
    Q_OBJECT
public:
    // Safe to call more than once: one filter per application. Does nothing on Windows.
    static void install();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;
};

} // namespace tallyvault
