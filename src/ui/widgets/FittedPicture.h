// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>
#include <QPixmap>

namespace tallyvault {

// A background picture that covers its parent and is drawn whole at its own proportions,
// centred; nothing of it is cut off and nothing is stretched. pixmap() is the picture as read.
class FittedPicture : public QLabel
{
    Q_OBJECT
public:
    explicit FittedPicture(QWidget* parent);

    // Where the picture is drawn inside the widget.
    QRect pictureRect() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_scaled; // pixmap() at pictureRect().size(), made when first needed
    qint64 m_scaledFrom = 0;
};

} // namespace tallyvault
