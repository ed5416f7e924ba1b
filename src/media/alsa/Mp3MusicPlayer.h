// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "MusicPlayer.h"

#include <atomic>
#include <thread>

namespace tallyvault {

// The jukebox's player on Linux: libmpg123 decodes the track on a thread of its own and
// PcmOutput plays it. Volume and mute act on the samples, so they take effect within the
// output's tenth of a second. A file that is missing or cannot be decoded is silence.
class Mp3MusicPlayer : public MusicPlayer
{
    Q_OBJECT
public:
    explicit Mp3MusicPlayer(QObject* parent = nullptr);
    ~Mp3MusicPlayer() override;

    void setSource(const QUrl& url) override;
    QUrl source() const override { return m_source; }
    void setVolume(int volume) override;
    int volume() const override { return m_volume; }
    void setMuted(bool muted) override { m_muted = muted; }
    bool isMuted() const override { return m_muted; }
    void setLoop(bool loop) override { m_loop = loop; }
    bool loop() const override { return m_loop; }
    bool isPlaying() const override { return m_playing; }

private:
    void stop();
    void play(const QString& path);

    QUrl m_source;
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_playing{false};
    std::atomic<int> m_volume{startVolume};
    std::atomic<bool> m_muted{false};
    std::atomic<bool> m_loop{false};
};

} // namespace tallyvault
