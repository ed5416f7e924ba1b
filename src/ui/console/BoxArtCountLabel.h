// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ConsoleProfile.h"

#include <QLabel>

namespace tallyvault {

// "Box art: N of M games" on a console's Resources page: how many of the console's game rows
// have a real picture (not a generated card or placeholder). Counted afresh whenever the page
// is shown, so pictures dropped in while the program runs are counted; the tooltip names the
// folders looked in.
class BoxArtCountLabel : public QLabel
{
    Q_OBJECT
public:
    BoxArtCountLabel(const ConsoleProfile& profile, QWidget* parent);

    void recount();

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_code;
};

} // namespace tallyvault
