// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPlainTextEdit>

namespace tallyvault {

// A text view with room at its top for a find bar: while the bar is open the text starts below
// it, so that the bar never covers the first line.
class FindableTextEdit : public QPlainTextEdit
{
    Q_OBJECT
public:
    using QPlainTextEdit::QPlainTextEdit;

    // Leaves `pixels` free above the text (0: none).
    void setTopRoom(int pixels) { setViewportMargins(0, pixels, 0, 0); }
    int topRoom() const { return viewportMargins().top(); }
};

} // namespace tallyvault
