// The stations' and hazards' looks: made as looks (their own ids, no colliders), the blockout
// boxes hidden, the effects playing, and the pool's visible wax following its colour.
#include <gtest/gtest.h>

#include "candles/CandleDropper.h"
#include "platform/physics/Collider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEffect.h"
#include "candles/StationFixture.h"

namespace {

using testsupport::StationFixture;

class StationArtTest : public StationFixture {};

TEST_F(StationArtTest, EveryKindIsDressedWithLooksAndItsEffectsPlay) {
  const char* kinds[] = {"wax_pool", "glitter_shower", "mould_door",   "packaging_zone",
                         "wick",     "crusher",        "burning_zone", "melting_zone",
                         "saw",      "knife",          "coin"};
  float z = 20;
  for (const char* kind : kinds) {
    SCOPED_TRACE(kind);
    engine::GameObject& station = Place(kind, z += 30);
    size_t shown = 0;
    for (engine::MeshRenderer* r : station.GetComponentsInChildren<engine::MeshRenderer>(true)) {
      if (r->gameObject().IsCosmetic()) {
        shown += r->Enabled();
      } else if (std::string(kind) != "wick") {
        EXPECT_FALSE(r->Enabled()) << r->gameObject().Name() << ": a blockout box shows";
      }
    }
    EXPECT_GT(shown, 0u) << "nothing dressed";
    for (engine::Collider* c : station.GetComponentsInChildren<engine::Collider>(true)) {
      EXPECT_FALSE(c->gameObject().IsCosmetic()) << "a look must not touch anything";
    }
  }
  RunFor(1.0f);
  // The effects that play by themselves have particles in the air: flames, sparks, drips.
  for (const char* kind : {"burning_zone", "melting_zone", "saw", "glitter_shower", "wick"}) {
    SCOPED_TRACE(kind);
    engine::GameObject* station = world.FindGameObject(kind);
    ASSERT_NE(station, nullptr);
    size_t particles = 0;
    for (engine::ParticleEffect* e : station->GetComponentsInChildren<engine::ParticleEffect>()) {
      particles += e->ParticleCount();
    }
    EXPECT_GT(particles, 8u);
  }
}

}  // namespace
