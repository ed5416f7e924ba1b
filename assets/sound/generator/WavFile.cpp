// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace soundgen {
namespace {

void putU16(std::string& out, std::uint16_t value)
{
    out.push_back(static_cast<char>(value & 0xFF));
    out.push_back(static_cast<char>(value >> 8));
}

void putU32(std::string& out, std::uint32_t value)
{
    putU16(out, static_cast<std::uint16_t>(value & 0xFFFF));
    putU16(out, static_cast<std::uint16_t>(value >> 16));
}

std::uint32_t getU32(const std::string& in, std::size_t at)
{
    return static_cast<std::uint32_t>(static_cast<unsigned char>(in[at]))
           | static_cast<std::uint32_t>(static_cast<unsigned char>(in[at + 1])) << 8
           | static_cast<std::uint32_t>(static_cast<unsigned char>(in[at + 2])) << 16
           | static_cast<std::uint32_t>(static_cast<unsigned char>(in[at + 3])) << 24;
}

std::uint16_t getU16(const std::string& in, std::size_t at)
{
    return static_cast<std::uint16_t>(static_cast<unsigned char>(in[at])
                                      | static_cast<unsigned char>(in[at + 1]) << 8);
}

} // namespace

void writeWav(const std::string& path, const std::vector<double>& samples, int sampleRate)
{
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::string out;
    out.reserve(44 + dataBytes);
    out += "RIFF";
    putU32(out, 36 + dataBytes);
    out += "WAVEfmt ";
    putU32(out, 16);
    putU16(out, 1); // PCM
    putU16(out, 1); // mono
    putU32(out, static_cast<std::uint32_t>(sampleRate));
    putU32(out, static_cast<std::uint32_t>(sampleRate) * 2);
    putU16(out, 2);
    putU16(out, 16);
    out += "data";
    putU32(out, dataBytes);
    for (double sample : samples) {
        const long value = std::lround(std::clamp(sample, -1.0, 1.0) * 32767.0);
        putU16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(value)));
    }

    // Written aside and renamed, so an interrupted build never leaves a half file that looks current.
    const std::string partial = path + ".part";
    {
        std::ofstream file(partial, std::ios::binary | std::ios::trunc);
        file.write(out.data(), static_cast<std::streamsize>(out.size()));
        if (!file)
            throw std::runtime_error(partial + ": cannot write");
    }
    std::remove(path.c_str());
    if (std::rename(partial.c_str(), path.c_str()) != 0)
        throw std::runtime_error(path + ": cannot rename the finished file into place");
}

WavData readWav(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw std::runtime_error(path + ": cannot open");
    const std::string in((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (in.size() < 12 || in.compare(0, 4, "RIFF") != 0 || in.compare(8, 4, "WAVE") != 0)
        throw std::runtime_error(path + ": not a WAV file");

    WavData wav;
    int bits = 0;
    int format = 0;
    std::size_t at = 12;
    while (at + 8 <= in.size()) {
        const std::string id = in.substr(at, 4);
        std::size_t size = getU32(in, at + 4);
        const std::size_t body = at + 8;
        if (id == "fmt " && size >= 16 && body + 16 <= in.size()) {
            format = getU16(in, body);
            wav.channels = getU16(in, body + 2);
            wav.sampleRate = static_cast<int>(getU32(in, body + 4));
            bits = getU16(in, body + 14);
        } else if (id == "data") {
            if (format != 1 || bits != 16 || wav.channels < 1)
                throw std::runtime_error(path + ": not 16-bit PCM");
            // Streaming writers leave the size unset; then the data runs to the end of the file.
            if (size == 0 || size == 0xFFFFFFFFu || body + size > in.size())
                size = in.size() - body;
            for (std::size_t i = body; i + 1 < body + size; i += 2) {
                const auto value = static_cast<std::int16_t>(getU16(in, i));
                if (value >= 32767 || value <= -32767)
                    ++wav.clippedSamples;
                wav.samples.push_back(value / 32768.0);
            }
            return wav;
        }
        at = body + size + (size & 1u);
    }
    throw std::runtime_error(path + ": no sound data");
}

} // namespace soundgen
