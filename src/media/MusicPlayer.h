// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QUrl>

namespace tallyvault {

// What the home tab's jukebox needs of a media player. The volume is on the player's scale,
// 0 to 100; loop mode is a setting of the player, not of a track, so it holds for every
// track set afterwards.
class MusicPlayer : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    ~MusicPlayer() override;

    // Setting a file starts it at once; an empty URL closes the media and silences the player.
    virtual void setSource(const QUrl& url) = 0;
    virtual QUrl source() const = 0;
    virtual void setVolume(int volume) = 0;
    virtual int volume() const = 0;
    virtual void setMuted(bool muted) = 0;
    virtual bool isMuted() const = 0;
    virtual void setLoop(bool loop) = 0;
    virtual bool loop() const = 0;
    // A track is set and has not ended (with no sound device it still plays, silently).
    virtual bool isPlaying() const = 0;

    static constexpr int startVolume = 50;
};

} // namespace tallyvault
