#pragma once

#include <QString>

namespace tallyvault {

// The help texts of every console tab, each line ended by CR LF.
QString selectHelpText();
QString editHelpText();

} // namespace tallyvault
