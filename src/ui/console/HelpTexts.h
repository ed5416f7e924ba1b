#pragma once

#include <QString>

namespace tallyvault {

// The help texts of every console tab: paragraphs, each ended by CR LF, for a box that wraps.
QString selectHelpText();
QString editHelpText();

} // namespace tallyvault
