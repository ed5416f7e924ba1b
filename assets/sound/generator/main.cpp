// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Renders the project's own chip-tune sounds and music from the score files beside it.
//
//   tallyvault_soundgen render SCORE.track OUT.wav [--rate HZ]
//   tallyvault_soundgen check FILE.wav...
//
// "check" prints length, peak and loudness of WAV files (for instance MP3s decoded back
// with `lame --decode`) and fails if any of them clips.

#include "Score.h"
#include "Synth.h"
#include "WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

namespace {

double toDecibels(double value)
{
    return value > 0.0 ? 20.0 * std::log10(value) : -999.0;
}

int usage()
{
    std::fprintf(stderr, "usage: tallyvault_soundgen render SCORE OUT.wav [--rate HZ]\n"
                         "       tallyvault_soundgen check FILE.wav...\n");
    return 2;
}

int renderCommand(const std::vector<std::string>& args)
{
    int rate = 44100;
    if (args.size() == 4 && args[2] == "--rate")
        rate = std::atoi(args[3].c_str());
    else if (args.size() != 2)
        return usage();
    if (rate < 8000 || rate > 96000)
        return usage();
    const soundgen::Score score = soundgen::readScore(args[0]);
    soundgen::writeWav(args[1], soundgen::render(score, rate), rate);
    return 0;
}

int checkCommand(const std::vector<std::string>& files)
{
    if (files.empty())
        return usage();
    int status = 0;
    for (const std::string& file : files) {
        const soundgen::WavData wav = soundgen::readWav(file);
        double peak = 0.0;
        double sumSquares = 0.0;
        for (double sample : wav.samples) {
            peak = std::max(peak, std::abs(sample));
            sumSquares += sample * sample;
        }
        const double count = static_cast<double>(std::max<std::size_t>(1, wav.samples.size()));
        const double seconds = static_cast<double>(wav.samples.size()) / wav.channels / wav.sampleRate;
        std::printf("%-40s %6d Hz %d ch %8.3f s  peak %6.2f dBFS  rms %6.2f dBFS  clipped %ld\n", file.c_str(),
                    wav.sampleRate, wav.channels, seconds, toDecibels(peak), toDecibels(std::sqrt(sumSquares / count)),
                    wav.clippedSamples);
        if (wav.clippedSamples > 0)
            status = 1;
    }
    return status;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
        return usage();
    const std::string command = argv[1];
    const std::vector<std::string> args(argv + 2, argv + argc);
    try {
        if (command == "render")
            return renderCommand(args);
        if (command == "check")
            return checkCommand(args);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tallyvault_soundgen: %s\n", error.what());
        return 1;
    }
    return usage();
}
