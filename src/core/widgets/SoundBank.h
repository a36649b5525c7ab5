#pragma once
// The game's sound effects, synthesised once per process.
#include <vector>

#include "core/widgets/SoundManager.h"

namespace SoundBank {
/// The named sounds with their clips, volumes, pitches and flags.
std::vector<SoundManager::Sound> GameSounds();
}  // namespace SoundBank
