// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MediaMusicPlayer.h"

#include <QAudioOutput>
#include <QMediaPlayer>

namespace tallyvault {

MediaMusicPlayer::MediaMusicPlayer(QObject* parent)
    : MusicPlayer(parent)
    , m_player(new QMediaPlayer(this))
    , m_output(new QAudioOutput(this))
{
    // A fixed name, so the window's tests can find the player.
    setObjectName(QStringLiteral("WindowsMediaPlayer1"));
    m_player->setAudioOutput(m_output);
    m_player->setLoops(QMediaPlayer::Once);
    setVolume(startVolume);
    m_output->setMuted(false);
}

void MediaMusicPlayer::setSource(const QUrl& url)
{
    // Loop mode belongs to the player: carry it over to every new track.
    const int loops = m_player->loops();
    m_player->stop();
    m_player->setSource(url);
    m_player->setLoops(loops);
    if (!url.isEmpty())
        m_player->play();
}

QUrl MediaMusicPlayer::source() const
{
    return m_player->source();
}

void MediaMusicPlayer::setVolume(int volume)
{
    // QAudioOutput works on a linear 0..1 scale.
    m_output->setVolume(float(qBound(0, volume, 100)) / 100.0f);
}

int MediaMusicPlayer::volume() const
{
    return qRound(m_output->volume() * 100.0f);
}

void MediaMusicPlayer::setMuted(bool muted)
{
    m_output->setMuted(muted);
}

bool MediaMusicPlayer::isMuted() const
{
    return m_output->isMuted();
}

void MediaMusicPlayer::setLoop(bool loop)
{
    m_player->setLoops(loop ? QMediaPlayer::Infinite : QMediaPlayer::Once);
}

bool MediaMusicPlayer::loop() const
{
    return m_player->loops() == QMediaPlayer::Infinite;
}

bool MediaMusicPlayer::isPlaying() const
{
    return m_player->playbackState() == QMediaPlayer::PlayingState;
}

} // namespace tallyvault
