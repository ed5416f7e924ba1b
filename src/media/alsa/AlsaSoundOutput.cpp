// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Mp3MusicPlayer.h"
#include "PcmOutput.h"
#include "SoundOutput.h"

#include <QFile>
#include <QHash>
#include <QMutex>
#include <QtEndian>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

namespace tallyvault {

namespace {
// A WAV file's 16-bit PCM samples; anything else reads as no sound.
struct Wav {
    unsigned rate = 0;
    unsigned channels = 0;
    std::vector<std::int16_t> samples;
};

Wav readWav(const QString& path)
{
    Wav wav;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return wav;
    const QByteArray bytes = file.readAll();
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return wav;
    bool pcm16 = false;
    // The chunks after the header: "fmt " says what the samples are, "data" holds them.
    for (qsizetype at = 12; at + 8 <= bytes.size();) {
        const QByteArray id = bytes.mid(at, 4);
        const quint32 size = qFromLittleEndian<quint32>(bytes.constData() + at + 4);
        const qsizetype body = at + 8;
        const qsizetype length = std::min<qsizetype>(qsizetype(size), bytes.size() - body);
        if (id == "fmt " && length >= 16) {
            const char* f = bytes.constData() + body;
            pcm16 = qFromLittleEndian<quint16>(f) == 1 && qFromLittleEndian<quint16>(f + 14) == 16;
            wav.channels = qFromLittleEndian<quint16>(f + 2);
            wav.rate = qFromLittleEndian<quint32>(f + 4);
        } else if (id == "data" && pcm16 && wav.channels > 0 && wav.rate > 0) {
            const qsizetype frames = length / qsizetype(2 * wav.channels);
            wav.samples.resize(size_t(frames * wav.channels));
            for (size_t i = 0; i < wav.samples.size(); ++i)
                wav.samples[i] = qFromLittleEndian<qint16>(bytes.constData() + body + 2 * qsizetype(i));
            return wav;
        }
        at = body + qsizetype(size) + (size & 1); // chunks are padded to an even length
    }
    return Wav{};
}

// The sounds still playing, each on a thread of its own. When the program ends they stop.
class SoundThreads
{
public:
    ~SoundThreads()
    {
        m_quit = true;
        for (Entry& e : m_threads)
            e.thread.join();
    }
    void start(std::shared_ptr<const Wav> wav)
    {
        const QMutexLocker lock(&m_mutex);
        for (auto it = m_threads.begin(); it != m_threads.end();) {
            if (*it->done) {
                it->thread.join();
                it = m_threads.erase(it);
            } else {
                ++it;
            }
        }
        auto done = std::make_shared<std::atomic<bool>>(false);
        m_threads.push_back({std::thread([this, wav, done] {
                                 play(*wav);
                                 *done = true;
                             }),
                             done});
    }

private:
    void play(const Wav& wav)
    {
        // Nothing to wait for without a device: a sound is no timeline.
        PcmOutput out(wav.rate, wav.channels, PcmOutput::WithoutDevice::Skip);
        if (!out.hasDevice())
            return;
        const size_t frames = wav.samples.size() / wav.channels;
        constexpr size_t chunk = 2048; // a stop at the program's end comes within one
        for (size_t at = 0; at < frames && !m_quit; at += chunk)
            out.write(wav.samples.data() + at * wav.channels, std::min(chunk, frames - at));
        if (m_quit)
            out.drop();
        else
            out.drain();
    }

    struct Entry {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> done;
    };
    QMutex m_mutex;
    std::vector<Entry> m_threads;
    std::atomic<bool> m_quit{false};
};
} // namespace

void playSoundFile(const QString& path)
{
    // Each file read once, kept for the program's life.
    static QHash<QString, std::shared_ptr<const Wav>> cache;
    static SoundThreads threads;
    std::shared_ptr<const Wav>& wav = cache[path];
    if (!wav)
        wav = std::make_shared<const Wav>(readWav(path));
    if (wav->samples.empty())
        return;
    threads.start(wav);
}

MusicPlayer* makeSystemMusicPlayer()
{
    return new Mp3MusicPlayer;
}

} // namespace tallyvault
