// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

namespace tallyvault {

// A tooltip is what a mouse user learns by resting the pointer on a control; a keyboard user
// gets the same tip on arriving at the control with Tab, Shift+Tab or a shortcut, and it
// goes when the focus leaves.
class KeyboardToolTips : public QObject
{
    Q_OBJECT
public:
    static void install(); // once per program; later calls do nothing

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;
};

} // namespace tallyvault
