// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ConsoleProfile.h"

class QWidget;

namespace tallyvault {

// The five link labels of a console's "Resources" page, one under the other at their
// designed place. The four shared labels carry the same name on every console tab, with
// the tab's index (0 Master System … 5 Pico) as the property "index"; it changes nothing.
void addResourceLinks(QWidget* page, const ConsoleProfile& profile);

} // namespace tallyvault
