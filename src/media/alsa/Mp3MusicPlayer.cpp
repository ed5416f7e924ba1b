// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Mp3MusicPlayer.h"

#include "PcmOutput.h"

#include <QFile>

#include <mpg123.h>

#include <algorithm>
#include <mutex>
#include <vector>

namespace tallyvault {

namespace {
// Decodes an MP3 file to 16-bit samples at its own rate and channels.
class Mp3Decoder
{
public:
    explicit Mp3Decoder(const QString& path)
    {
        static std::once_flag once;
        std::call_once(once, [] { mpg123_init(); });
        int error = MPG123_OK;
        m_handle = mpg123_new(nullptr, &error);
        if (!m_handle)
            return;
        mpg123_param(m_handle, MPG123_ADD_FLAGS, MPG123_QUIET, 0);
        // Every rate the library knows, always as 16-bit samples: what PcmOutput takes.
        mpg123_format_none(m_handle);
        const long* rates = nullptr;
        size_t count = 0;
        mpg123_rates(&rates, &count);
        for (size_t i = 0; i < count; ++i)
            mpg123_format(m_handle, rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
        if (mpg123_open(m_handle, QFile::encodeName(path).constData()) != MPG123_OK)
            return;
        int encoding = 0;
        m_open = mpg123_getformat(m_handle, &m_rate, &m_channels, &encoding) == MPG123_OK;
    }
    ~Mp3Decoder()
    {
        if (m_handle) {
            mpg123_close(m_handle);
            mpg123_delete(m_handle);
        }
    }
    Mp3Decoder(const Mp3Decoder&) = delete;
    Mp3Decoder& operator=(const Mp3Decoder&) = delete;

    bool isOpen() const { return m_open; }
    unsigned rate() const { return unsigned(m_rate); }
    unsigned channels() const { return unsigned(m_channels); }

    // Up to `samples` samples into `out`: how many came, 0 at the end or on an error.
    size_t read(std::int16_t* out, size_t samples)
    {
        for (;;) {
            size_t bytes = 0;
            const int r = mpg123_read(m_handle, out, samples * sizeof(std::int16_t), &bytes);
            if (bytes > 0 || r == MPG123_OK)
                return bytes / sizeof(std::int16_t);
            if (r != MPG123_NEW_FORMAT) // MPG123_DONE, or a file that cannot be decoded
                return 0;
        }
    }
    bool rewind() { return mpg123_seek(m_handle, 0, SEEK_SET) >= 0; }

private:
    mpg123_handle* m_handle = nullptr;
    bool m_open = false;
    long m_rate = 0;
    int m_channels = 0;
};
} // namespace

Mp3MusicPlayer::Mp3MusicPlayer(QObject* parent)
    : MusicPlayer(parent)
{
    // A fixed name, so the window's tests can find the player.
    setObjectName(QStringLiteral("WindowsMediaPlayer1"));
}

Mp3MusicPlayer::~Mp3MusicPlayer()
{
    stop();
}

void Mp3MusicPlayer::stop()
{
    if (m_thread.joinable()) {
        m_stop = true;
        m_thread.join();
    }
    m_stop = false;
}

void Mp3MusicPlayer::setSource(const QUrl& url)
{
    stop();
    m_source = url;
    m_playing = !url.isEmpty();
    if (url.isEmpty())
        return;
    // The thread touches nothing of this player but its flags; every stop, and the destructor,
    // joins it.
    m_thread = std::thread(&Mp3MusicPlayer::play, this, url.toLocalFile());
}

void Mp3MusicPlayer::setVolume(int volume)
{
    m_volume = qBound(0, volume, 100);
}

void Mp3MusicPlayer::play(const QString& path)
{
    Mp3Decoder decoder(path);
    if (decoder.isOpen()) {
        PcmOutput out(decoder.rate(), decoder.channels(), PcmOutput::WithoutDevice::KeepTime);
        // About 50 ms at a time, so a stop or a change of volume is heard at once.
        std::vector<std::int16_t> buffer(2048 * std::max(1u, decoder.channels()));
        bool heard = false; // since the start: a track with nothing in it does not loop
        while (!m_stop) {
            size_t samples = decoder.read(buffer.data(), buffer.size());
            if (samples == 0) {
                if (m_loop && heard && decoder.rewind()) {
                    heard = false;
                    continue;
                }
                break;
            }
            heard = true;
            // The output takes whole frames.
            samples -= samples % decoder.channels();
            const int gain = m_muted ? 0 : m_volume.load();
            if (gain < 100)
                for (size_t i = 0; i < samples; ++i)
                    buffer[i] = std::int16_t(buffer[i] * gain / 100);
            out.write(buffer.data(), samples / decoder.channels());
        }
        if (m_stop)
            out.drop();
        else
            out.drain();
    }
    m_playing = false;
}

} // namespace tallyvault
