#pragma once
// A test scene for measuring the renderer on the heaviest thing the game draws: the game's
// score wall of 1,000 layers (a block each, sharing a grey, a coloured and a gold material)
// with 2,000 texts (a title on every layer, as the worst case, and a score), seen from its
// foot looking up so every layer is in view (`--bench-wall`).
#include "platform/World.h"

namespace window {

struct WallBenchSize {
  int layers = 1000;
};

/// Builds the scene in the current world (no game, no level).
void BuildWallBenchScene(const WallBenchSize& size = {});

}  // namespace window
