// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "MusicPlayer.h"

#include <functional>

namespace tallyvault {

using MusicPlayerFactory = std::function<MusicPlayer*()>;

// Holds the jukebox's settings until the first track is played, and only then makes the real
// player: starting a media framework costs a good part of a second that the start-up screen
// should not wait for. Settings chosen before that first track carry over to the player.
class LazyMusicPlayer : public MusicPlayer
{
    Q_OBJECT
public:
    explicit LazyMusicPlayer(MusicPlayerFactory factory, QObject* parent = nullptr);

    // The real player once a track has been played; until then none.
    MusicPlayer* player() const { return m_player; }

    void setSource(const QUrl& url) override;
    QUrl source() const override;
    void setVolume(int volume) override;
    int volume() const override;
    void setMuted(bool muted) override;
    bool isMuted() const override;
    void setLoop(bool loop) override;
    bool loop() const override;
    bool isPlaying() const override;

private:
    MusicPlayerFactory m_factory;
    MusicPlayer* m_player = nullptr;
    int m_volume = startVolume;
    bool m_muted = false;
    bool m_loop = false;
};

} // namespace tallyvault
