// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MediaMusicPlayer.h"
#include "SoundOutput.h"

#include <QCoreApplication>
#include <QHash>
#include <QSoundEffect>
#include <QUrl>

namespace tallyvault {

void playSoundFile(const QString& path)
{
    // One effect per file, kept for the program's life, so a sound is decoded once.
    static QHash<QString, QSoundEffect*> effects;
    QSoundEffect*& effect = effects[path];
    if (!effect) {
        effect = new QSoundEffect(QCoreApplication::instance());
        effect->setSource(QUrl::fromLocalFile(path));
    }
    effect->play();
}

MusicPlayer* makeSystemMusicPlayer()
{
    return new MediaMusicPlayer;
}

} // namespace tallyvault
