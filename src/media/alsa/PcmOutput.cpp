// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PcmOutput.h"

#include <alsa/asoundlib.h>

#include <mutex>
#include <thread>

namespace tallyvault {

namespace {
// ALSA reports a missing device on standard error by itself; here that is silence, not an error.
void quietErrors(const char*, int, const char*, int, const char*, ...) { }
} // namespace

PcmOutput::PcmOutput(unsigned rate, unsigned channels, WithoutDevice withoutDevice)
    : m_rate(rate == 0 ? 44100 : rate)
    , m_channels(channels == 0 ? 1 : channels)
    , m_withoutDevice(withoutDevice)
{
    static std::once_flag once;
    std::call_once(once, [] { snd_lib_error_set_handler(quietErrors); });
    if (snd_pcm_open(&m_pcm, "default", SND_PCM_STREAM_PLAYBACK, 0) < 0) {
        m_pcm = nullptr;
        return;
    }
    // A tenth of a second of buffer: a stop or a new track is heard at once.
    if (snd_pcm_set_params(m_pcm, SND_PCM_FORMAT_S16, SND_PCM_ACCESS_RW_INTERLEAVED, m_channels, m_rate, 1,
                           100000)
        < 0) {
        snd_pcm_close(m_pcm);
        m_pcm = nullptr;
    }
}

PcmOutput::~PcmOutput()
{
    if (m_pcm)
        snd_pcm_close(m_pcm);
}

void PcmOutput::keepTime(std::size_t frames)
{
    const auto now = std::chrono::steady_clock::now();
    if (m_due < now)
        m_due = now;
    m_due += std::chrono::microseconds(frames * 1000000 / m_rate);
    std::this_thread::sleep_until(m_due);
}

void PcmOutput::write(const std::int16_t* samples, std::size_t frames)
{
    while (frames > 0) {
        if (!m_pcm) {
            if (m_withoutDevice == WithoutDevice::KeepTime)
                keepTime(frames);
            return;
        }
        snd_pcm_sframes_t n = snd_pcm_writei(m_pcm, samples, frames);
        if (n < 0)
            n = snd_pcm_recover(m_pcm, int(n), 1); // an underrun or a suspend: carry on
        if (n < 0) {
            // The device went away: the rest keeps time without it.
            snd_pcm_close(m_pcm);
            m_pcm = nullptr;
            continue;
        }
        samples += std::size_t(n) * m_channels;
        frames -= std::size_t(n);
    }
}

void PcmOutput::drain()
{
    if (m_pcm)
        snd_pcm_drain(m_pcm);
    else if (m_withoutDevice == WithoutDevice::KeepTime)
        std::this_thread::sleep_until(m_due);
}

void PcmOutput::drop()
{
    if (m_pcm)
        snd_pcm_drop(m_pcm);
}

} // namespace tallyvault
