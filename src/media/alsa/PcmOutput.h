// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>

typedef struct _snd_pcm snd_pcm_t;

namespace tallyvault {

// A stream of 16-bit samples to the default ALSA device (which a desktop's sound server
// takes over). With no device it can keep time alone, so that a track still lasts as long as
// it would be heard: it ends, loops and stops just the same.
class PcmOutput
{
public:
    enum class WithoutDevice { KeepTime, Skip };
    PcmOutput(unsigned rate, unsigned channels, WithoutDevice withoutDevice);
    bool hasDevice() const { return m_pcm != nullptr; }
    ~PcmOutput();
    PcmOutput(const PcmOutput&) = delete;
    PcmOutput& operator=(const PcmOutput&) = delete;

    // Interleaved frames; returns once the device has taken them (about as long as they play).
    void write(const std::int16_t* samples, std::size_t frames);
    // Waits until what was written has played.
    void drain();
    // Silence now: what was written and not yet played is dropped.
    void drop();

private:
    void keepTime(std::size_t frames);

    snd_pcm_t* m_pcm = nullptr;
    unsigned m_rate;
    unsigned m_channels;
    WithoutDevice m_withoutDevice;
    std::chrono::steady_clock::time_point m_due{};
};

} // namespace tallyvault
