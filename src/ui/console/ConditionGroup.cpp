// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ConditionGroup.h"

#include "Accessibility.h"
#include "Look.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace tallyvault {

ConditionGroup::ConditionGroup(const ConsoleProfile& profile, QWidget* page, const QRect& firstBox, int step,
                               int legendLeft)
    : QWidget(page)
    , m_step(step)
{
    setObjectName(QStringLiteral("ConditionGroup"));
    Accessibility::setRole(this, QAccessible::Grouping);
    setAccessibleName(tr("Condition"));
    // Each row is one step high with its box in the middle; the group draws nothing itself.
    const int margin = (step - firstBox.height()) / 2;
    setGeometry(legendLeft, firstBox.top() - margin, firstBox.right() + 1 - legendLeft, step * 5);

    const ConsoleElements& e = profile.elements;
    for (int i = 0; i < 5; ++i) {
        const QString& label = profile.conditionLabels[size_t(i)];
        auto* box = new QCheckBox(this);
        box->setObjectName(e.conditionBoxes[size_t(i)]);
        box->setGeometry(firstBox.left() - legendLeft, margin + step * i, firstBox.width(), firstBox.height());
        box->setProperty("conditionLabel", label);
        box->setAutoFillBackground(true);
        setBackground(box, toColor(profile.conditionBoxColours[size_t(i)]));
        box->setToolTip(label);
        // One Tab stop for the group (see keepOneTabStop()), on every platform.
        box->setFocusPolicy(i == 0 ? Qt::StrongFocus : Qt::ClickFocus);
        Accessibility::setRole(box, QAccessible::RadioButton);
        box->setAccessibleName(spokenName(label));
        box->installEventFilter(this);
        connect(box, &QCheckBox::clicked, this, [this, box](bool ticked) { choose(box, ticked); });
        connect(box, &QCheckBox::toggled, this, [this] { keepOneTabStop(); });
        m_boxes.append(box);
    }
}

void ConditionGroup::keepOneTabStop(QCheckBox* focused)
{
    // Tab reaches the ticked box, else the one last in focus, else the first; the arrows do the rest.
    QCheckBox* stop = nullptr;
    for (QCheckBox* box : std::as_const(m_boxes))
        if (box->isChecked())
            stop = box;
    for (QCheckBox* box : std::as_const(m_boxes))
        if (!focused && box->hasFocus())
            focused = box;
    if (!stop)
        stop = focused ? focused : m_boxes.value(0);
    for (QCheckBox* box : std::as_const(m_boxes))
        box->setFocusPolicy(box == stop ? Qt::StrongFocus : Qt::ClickFocus);
}

void ConditionGroup::paintEvent(QPaintEvent*)
{
    // A focus mark the eye finds on a box 17 pixels wide: a 2-pixel ring round it.
    for (QCheckBox* box : std::as_const(m_boxes)) {
        if (!box->hasFocus())
            continue;
        QPainter painter(this);
        QPen pen(palette().color(QPalette::Highlight), 2);
        pen.setJoinStyle(Qt::MiterJoin);
        painter.setPen(pen);
        painter.drawRect(QRectF(box->geometry()).adjusted(-2, -2, 2, 2));
    }
}

QString ConditionGroup::spokenName(const QString& conditionLabel)
{
    return QString(conditionLabel).remove(QLatin1Char('*')).simplified();
}

void ConditionGroup::choose(QCheckBox* box, bool ticked)
{
    if (!ticked)
        return;
    for (QCheckBox* other : std::as_const(m_boxes))
        if (other != box)
            other->setChecked(false);
}

bool ConditionGroup::eventFilter(QObject* watched, QEvent* event)
{
    auto* box = qobject_cast<QCheckBox*>(watched);
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        if (event->type() == QEvent::FocusIn)
            keepOneTabStop(box);
        update();
    }
    // As in a group of radio buttons: the arrows move to the next or previous condition, round
    // the ends, and choose it. Space on the chosen one clears it: no condition.
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const int step = (key->key() == Qt::Key_Down || key->key() == Qt::Key_Right)  ? 1
                         : (key->key() == Qt::Key_Up || key->key() == Qt::Key_Left) ? -1
                                                                                     : 0;
        const qsizetype at = m_boxes.indexOf(box);
        if (step != 0 && key->modifiers() == Qt::NoModifier && at >= 0) {
            const qsizetype count = m_boxes.size();
            QCheckBox* to = m_boxes.at((at + step + count) % count);
            to->setFocus(step > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            if (!to->isChecked())
                to->click();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

int ConditionGroup::rowAt(const QPoint& point) const
{
    if (!rect().contains(point))
        return -1;
    return std::clamp(point.y() / m_step, 0, int(m_boxes.size()) - 1);
}

void ConditionGroup::mousePressEvent(QMouseEvent* event)
{
    m_pressedRow = event->button() == Qt::LeftButton ? rowAt(event->position().toPoint()) : -1;
    event->accept();
}

void ConditionGroup::mouseReleaseEvent(QMouseEvent* event)
{
    // As on a button: pressed and let go on the same row.
    const int row = rowAt(event->position().toPoint());
    const bool click = event->button() == Qt::LeftButton && row >= 0 && row == m_pressedRow;
    m_pressedRow = -1;
    event->accept();
    if (click) {
        QCheckBox* box = m_boxes.at(row);
        box->setFocus(Qt::MouseFocusReason);
        box->click();
    }
}

} // namespace tallyvault
