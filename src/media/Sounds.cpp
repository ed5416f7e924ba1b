// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Sounds.h"

#include "Folders.h"
#include "SoundOutput.h"

namespace tallyvault {

namespace {
bool& mutedFlag()
{
    static bool muted = false;
    return muted;
}

bool& enabledFlag()
{
    static bool enabled = true;
    return enabled;
}
} // namespace

QStringList& Sounds::played()
{
    static QStringList list;
    return list;
}

void Sounds::setMuted(bool muted)
{
    mutedFlag() = muted;
}

void Sounds::setEnabled(bool enabled)
{
    enabledFlag() = enabled;
}

bool Sounds::isEnabled()
{
    return enabledFlag();
}

void Sounds::play(const QString& fileName)
{
    if (!enabledFlag())
        return;
    played().append(fileName);
    if (mutedFlag())
        return;
    playSoundFile(installPath(fileName));
}

} // namespace tallyvault
