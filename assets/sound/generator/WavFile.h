// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

namespace soundgen {

// 16-bit PCM WAV, the one format every player (and lame) reads.
void writeWav(const std::string& path, const std::vector<double>& samples, int sampleRate);

struct WavData {
    int sampleRate = 0;
    int channels = 0;
    std::vector<double> samples; // interleaved, -1..1
    long clippedSamples = 0;     // samples sitting at the 16-bit limits
};

WavData readWav(const std::string& path);

} // namespace soundgen
