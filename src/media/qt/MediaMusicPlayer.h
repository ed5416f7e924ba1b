// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "MusicPlayer.h"

class QAudioOutput;
class QMediaPlayer;

namespace tallyvault {

// The jukebox's player on Qt Multimedia. It shows no error of its own: a file that is
// missing or cannot be decoded simply stays silent.
class MediaMusicPlayer : public MusicPlayer
{
    Q_OBJECT
public:
    explicit MediaMusicPlayer(QObject* parent = nullptr);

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
    QMediaPlayer* m_player;
    QAudioOutput* m_output;
};

} // namespace tallyvault
