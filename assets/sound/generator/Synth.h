// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Score.h"

#include <vector>

namespace soundgen {

// Renders the score to mono samples in -1..1, peak-normalised to a little below full
// scale so that an MP3 encoding of it does not clip either.
std::vector<double> render(const Score& score, int sampleRate);

} // namespace soundgen
