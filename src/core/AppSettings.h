// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace tallyvault {

// The user's settings, in the desktop's settings file: $XDG_CONFIG_HOME/Tallyvault/Tallyvault.conf
// on Linux (beside boxArt/retroArchThumbnails), the registry under Tallyvault on Windows.
// The file is read once and then only when it changed (a script may set a value while the
// program runs); a value is written only when it differs from what the file holds. A value out
// of its range reads as the nearest allowed one; one that is no number or no truth value
// (true/false, yes/no, on/off, 1/0) reads as the default.
//
// A settings file over maxFileSize is no settings file of ours (it would take seconds to read
// and write at each change): it is neither read nor written, the program runs on its defaults
// and what is changed in the window lasts while the file stays so, and problem() says so.
//
//   jukebox/volume   0..100, the jukebox's volume
//   jukebox/muted    true/false, "Mute" (the start-up and save sounds too)
//   jukebox/loop     true/false, the loop toggle
//   window/geometry  the main window's place and size
//   sounds/enabled   true/false, the start-up and save sounds (default true)
//   splash/enabled   true/false, the start-up screen (default true)
//   catalogue/regions the regions whose releases the catalogues list, comma-separated from
//                    USA, Europe, Japan, Brazil, Australia, Korea, Asia (default USA)
namespace AppSettings {

constexpr qint64 maxFileSize = 1024 * 1024;

// Any setting by its key ("import/columns/…", "boxArt/retroArchThumbnails"), for the rooms
// that keep their own; every one goes through the same file.
QVariant value(const QString& key);
void setValue(const QString& key, const QVariant& value);
void remove(const QString& key);

// Why the settings file is not used, for the user (naming it); empty when it is.
QString problem();

int volume(int fallback);
void setVolume(int volume);
bool muted();
void setMuted(bool muted);
bool loop();
void setLoop(bool loop);
QByteArray windowGeometry();
void setWindowGeometry(const QByteArray& geometry);
bool soundsEnabled();
void setSoundsEnabled(bool enabled);
bool splashEnabled();
void setSplashEnabled(bool enabled);
// The words as kept, blanks trimmed; which of them are regions the catalogue decides.
QStringList catalogueRegions();
void setCatalogueRegions(const QStringList& regions);

// The start-up and save sounds sound: switched on, and not muted.
bool soundsAudible();

// A truth value as the file may hold it; `fallback` for anything else.
bool readSwitch(const QVariant& value, bool fallback);

} // namespace AppSettings

} // namespace tallyvault
