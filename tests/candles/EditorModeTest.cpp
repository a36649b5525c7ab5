// While a level editor lives, stations stand still and pools show the palette: the glitter
// shower and the wrapper do not start their loops, the crusher does not slam, and a pool
// takes the chosen palette's colours even with palettes off.
#include <gtest/gtest.h>

#include "candles/CandleDropper.h"
#include "candles/CrusherAnimation.h"
#include "candles/GlitterTweener.h"
#include "candles/WrapperTweener.h"
#include "core/PaletteData.h"
#include "persistence/LevelEditorManager.h"
#include "candles/StationFixture.h"

namespace {

const PaletteData& TestPalette() {
  static const PaletteData palette{7, {{0, 1, 0, 1}}, {{0, 0.4f, 0, 1}}, -1, ""};
  return palette;
}

class EditorModeTest : public testsupport::StationFixture {
 protected:
  // How far each moving part has gone after a while, with or without an editor.
  struct Seen {
    engine::Vec3 glitter, wrapper, crusherHead;
    engine::Color pool;
  };
  Seen Watch(bool editor) {
    if (editor) world.CreateGameObject("LevelEditorManager").AddComponent<LevelEditorManager>();
    ChosenPalette::current = [] { return &TestPalette(); };
    settings.colorPalettesEnabled = false;
    engine::GameObject& glitter = Place("glitter_shower", 20);
    engine::GameObject& wrapper = Place("packaging_zone", 40);
    engine::GameObject& crusher = Place("crusher", 60);
    engine::GameObject& pool = Place("wax_pool", 80);
    auto* shower = glitter.GetComponentInChildren<GlitterTweener>();
    auto* wrap = wrapper.GetComponentInChildren<WrapperTweener>();
    auto* slam = crusher.GetComponentInChildren<CrusherAnimation>();
    EXPECT_TRUE(shower && wrap && slam && !wrap->upDownTweenTransforms.empty());
    const engine::Vec3 glitterAt = shower->transform().Position();
    const engine::Vec3 wrapperAt = wrap->upDownTweenTransforms[0]->Position();
    const engine::Vec3 headAt = slam->transform().Position();
    RunFor(0.75f);  // between the ends of their back-and-forth moves
    Seen seen{shower->transform().Position() - glitterAt,
              wrap->upDownTweenTransforms[0]->Position() - wrapperAt,
              slam->transform().Position() - headAt, pool.GetComponent<CandleDropper>()->color};
    ChosenPalette::current = nullptr;
    return seen;
  }
};

TEST_F(EditorModeTest, InTheEditorStationsStandStillAndPoolsShowThePalette) {
  const Seen seen = Watch(true);
  EXPECT_EQ(seen.glitter, engine::Vec3(0));
  EXPECT_EQ(seen.wrapper, engine::Vec3(0));
  EXPECT_EQ(seen.crusherHead, engine::Vec3(0));
  EXPECT_EQ(seen.pool, (engine::Color{0, 1, 0, 1}));
}

TEST_F(EditorModeTest, InTheGameTheyMoveAndPoolsKeepTheirOwnColour) {
  const Seen seen = Watch(false);
  EXPECT_GT(glm::length(seen.glitter), 0.01f);
  EXPECT_GT(glm::length(seen.wrapper), 0.01f);
  EXPECT_GT(glm::length(seen.crusherHead), 0.01f);
  EXPECT_NE(seen.pool, (engine::Color{0, 1, 0, 1}));
}

}  // namespace
