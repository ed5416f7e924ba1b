// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>

namespace tallyvault {

// A caption that acts as a link: hand pointer, transparent, sized to its text, and a
// click when the left button is released over it. It takes the keyboard focus like any
// other control (Tab), shows it with a dotted frame, and Enter or Space follow it.
class LinkLabel : public QLabel
{
    Q_OBJECT
public:
    explicit LinkLabel(const QString& caption, QWidget* parent = nullptr);

public slots:
    // Follows the link, as a click does (the keyboard and assistive tools come this way).
    void activate() { emit clicked(); }

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_pressed = false;
};

} // namespace tallyvault
