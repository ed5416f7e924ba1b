// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace tallyvault {

class MusicPlayer;

// What plays sound on this system: ALSA with libmpg123 on Linux, Qt Multimedia elsewhere.
// A missing file or no sound device is silence, never an error.

// Plays a short WAV file without waiting for it.
void playSoundFile(const QString& path);
// A player for the jukebox's MP3 tracks.
MusicPlayer* makeSystemMusicPlayer();

} // namespace tallyvault
