// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ConsoleProfile.h"

#include <QList>
#include <QWidget>

class QCheckBox;

namespace tallyvault {

// The five coloured condition boxes of a console's select strip, at their designed places at
// the right of the legend, and the band over the legend itself. At most one condition goes
// with an entry: a box the user ticks unticks the others, and a ticked box clicked again
// leaves no condition. A click on a legend row, or in the gap between it and its box, ticks
// that row's box as well (the boxes themselves are only 17 by 13 pixels). The keyboard meets
// them as one group of radio buttons: one Tab stop, arrows that move and choose, Space on the
// chosen one leaving no condition, and a 2-pixel ring round the box in focus. Assistive tools
// meet one group, "Condition", of five radio buttons named by their conditions without the
// asterisks ("Cart Only" … "Sealed").
class ConditionGroup : public QWidget
{
    Q_OBJECT
public:
    // firstBox: where the first box stands on the page; the others follow every `step` pixels
    // down. The group reaches left to `legendLeft`.
    ConditionGroup(const ConsoleProfile& profile, QWidget* page, const QRect& firstBox, int step, int legendLeft);

    const QList<QCheckBox*>& boxes() const { return m_boxes; }
    // The row under a point of the group, -1 outside every row.
    int rowAt(const QPoint& point) const;

    static QString spokenName(const QString& conditionLabel);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void choose(QCheckBox* box, bool ticked);
    void keepOneTabStop(QCheckBox* focused = nullptr);

    QList<QCheckBox*> m_boxes;
    int m_step;
    int m_pressedRow = -1;
};

} // namespace tallyvault
