// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PickOnly.h"

#include <QComboBox>
#include <QEvent>
#include <QLineEdit>

namespace tallyvault {

namespace {
// A wheel turned while the pointer merely passes over the box would change the pick.
class NoWheel : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Wheel) {
            event->ignore(); // left to whatever lies under the box
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
};
} // namespace

void acceptPicksOnly(QComboBox* box)
{
    // Qt's combo box takes typed text that equals a row as a pick of that row.
    if (QLineEdit* edit = box->lineEdit()) {
        QObject::disconnect(edit, &QLineEdit::editingFinished, box, nullptr);
        QObject::disconnect(edit, &QLineEdit::returnPressed, box, nullptr);
    }
    box->installEventFilter(new NoWheel(box));
}

} // namespace tallyvault
