// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

namespace tallyvault {

// Draws the style's focus frame round the whole of a widget that has the focus, for labels
// the keyboard can reach (links, a count with a tooltip). Call at the end of paintEvent.
void drawFocusFrame(QWidget* widget);

} // namespace tallyvault
