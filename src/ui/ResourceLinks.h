#pragma once

#include "ConsoleProfile.h"

class QWidget;

namespace tallyvault {

// The five link labels of a console's "Resources" page, one under the other from (x, y).
void addResourceLinks(QWidget* page, const ConsoleProfile& profile, int x, int y);

} // namespace tallyvault
