// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LazyMusicPlayer.h"

namespace tallyvault {

LazyMusicPlayer::LazyMusicPlayer(MusicPlayerFactory factory, QObject* parent)
    : MusicPlayer(parent)
    , m_factory(std::move(factory))
{
}

void LazyMusicPlayer::setSource(const QUrl& url)
{
    if (!m_player) {
        // Nothing plays yet, so silencing it needs no player.
        if (url.isEmpty())
            return;
        m_player = m_factory();
        m_player->setParent(this);
        m_player->setVolume(m_volume);
        m_player->setMuted(m_muted);
        m_player->setLoop(m_loop);
    }
    m_player->setSource(url);
}

QUrl LazyMusicPlayer::source() const
{
    return m_player ? m_player->source() : QUrl();
}

void LazyMusicPlayer::setVolume(int volume)
{
    m_volume = qBound(0, volume, 100);
    if (m_player)
        m_player->setVolume(m_volume);
}

int LazyMusicPlayer::volume() const
{
    return m_player ? m_player->volume() : m_volume;
}

void LazyMusicPlayer::setMuted(bool muted)
{
    m_muted = muted;
    if (m_player)
        m_player->setMuted(muted);
}

bool LazyMusicPlayer::isMuted() const
{
    return m_player ? m_player->isMuted() : m_muted;
}

void LazyMusicPlayer::setLoop(bool loop)
{
    m_loop = loop;
    if (m_player)
        m_player->setLoop(loop);
}

bool LazyMusicPlayer::loop() const
{
    return m_player ? m_player->loop() : m_loop;
}

bool LazyMusicPlayer::isPlaying() const
{
    return m_player && m_player->isPlaying();
}

} // namespace tallyvault
