// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

namespace tallyvault {

// Short sounds played without waiting ("Sega.wav", "button.wav"), looked up in the install
// folder. A missing file or no sound device is silence, never an error.
class Sounds
{
public:
    static void play(const QString& fileName);

    // The user's switch ("Play sounds", and "Mute"): while off, nothing plays or is asked to.
    static void setEnabled(bool enabled);
    static bool isEnabled();

    // What was asked to play, for tests.
    static QStringList& played();
    static void setMuted(bool muted); // tests and benchmarks run without a sound device
};

} // namespace tallyvault
