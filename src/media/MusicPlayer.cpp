// SPDX-FileCopyrightText: 2026 The Tallyvault developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MusicPlayer.h"

namespace tallyvault {

MusicPlayer::~MusicPlayer() = default;

} // namespace tallyvault
