#include "MusicPlayer.h"

namespace tallyvault {

MusicPlayer::~MusicPlayer() = default;

} // namespace tallyvault
