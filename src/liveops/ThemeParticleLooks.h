#pragma once
// The seasons' particle pieces: bats at halloween, snowflakes at christmas, hearts on
// valentine's day, flowers in spring break; the normal theme keeps each effect's own.
#include <vector>

#include "liveops/ThemeMaterialController.h"

namespace engine {
class ParticleEffect;
}

namespace StudioVarnel {

/// One record per theme, for a ThemeParticleObject.
const std::vector<ThemeData>& ThemeParticleLooks();

/// Makes `effect` follow the seasons with these pieces, through a look beside it: effects on
/// the game's own objects keep the ids (and so the trigger order) they have without one.
void DressInSeason(engine::ParticleEffect& effect);

}  // namespace StudioVarnel
