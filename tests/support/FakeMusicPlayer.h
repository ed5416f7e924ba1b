// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "MusicPlayer.h"

namespace tallyvault::test {

// A player that only remembers what it was told: a set track counts as playing at once.
class FakeMusicPlayer : public MusicPlayer
{
public:
    void setSource(const QUrl& url) override
    {
        m_source = url;
        sources.append(url);
    }
    QUrl source() const override { return m_source; }
    void setVolume(int volume) override { m_volume = volume; }
    int volume() const override { return m_volume; }
    void setMuted(bool muted) override { m_muted = muted; }
    bool isMuted() const override { return m_muted; }
    void setLoop(bool loop) override { m_loop = loop; }
    bool loop() const override { return m_loop; }

    bool isPlaying() const override { return !m_source.isEmpty(); }
    QList<QUrl> sources; // every track set, in order; an empty URL is a stop

private:
    QUrl m_source;
    int m_volume = startVolume;
    bool m_muted = false;
    bool m_loop = false;
};

} // namespace tallyvault::test
