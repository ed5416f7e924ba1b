// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QComboBox;

namespace tallyvault {

// Makes an editable combo box act only on a real pick: a row chosen with the mouse or the
// arrow keys emits activated(); typing a row's exact text (then Enter or leaving the box)
// and turning the mouse wheel over the closed box do not.
void acceptPicksOnly(QComboBox* box);

} // namespace tallyvault
