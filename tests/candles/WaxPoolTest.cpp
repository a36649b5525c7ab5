// Wax pools: one layer per candle and pool, dips, the gain text and the palette colours.
#include <gtest/gtest.h>

#include "candles/CandleDropper.h"
#include "candles/StationFixture.h"
#include "candles/StationGainText.h"
#include "platform/Input.h"
#include "platform/SceneKit.h"
#include "platform/World.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/Text3D.h"
#include "progression/ColorPaletteManager.h"

namespace {

using engine::Color;
using testsupport::StationFixture;

class WaxPoolTest : public StationFixture {
 protected:
  // The default parameters give a colour but no palette slot. Tests that need a slot pass their
  // own object, which replaces the default as a whole.
  CandleDropper& Pool(float z, const nlohmann::json& params = {{"color", "#3366CC"}}) {
    return Station<CandleDropper>(Place("wax_pool", z, params));
  }
};

TEST_F(WaxPoolTest, AChainOfFiveGetsOneLayerEachAndThePoolAddsUpItsGain) {
  auto chain = AddChain(5);
  CandleDropper& pool = Pool(20);
  Go();
  float slowest = settings.initialPlayerSpeed;
  int dippedFrames = 0;
  int bubblingFrames = 0;
  // 180 frames are 3 seconds, time for the runner to get past z 40 with the pool at 20. The lowest
  // speed and the two frame counts are gathered on the way because the dip is over by the time the
  // final state is checked.
  for (int frame = 0; frame < 180; ++frame) {
    Step();
    slowest = std::min(slowest, movement->GetSpeed());
    // The comparison adds 1 for a frame with a dipped candle and 0 for one without.
    dippedFrames += stack->DrownedCount() > 0;
    bubblingFrames += SoundManager::IsPlaying("Pool");
  }
  ASSERT_GT(runnerBody->Position().z, 40.0f) << "the whole chain has left the pool";
  for (CollectableCandle* candle : chain) {
    EXPECT_EQ(candle->LayerCount(), 2);
    // A candle starts with one layer, and the colour of layer n is at index n, so the layer taken
    // in this pool is at index 2.
    EXPECT_EQ(candle->colors[2], Color::FromHex("#3366CC", {}));
    EXPECT_FALSE(candle->InPool());
  }
  // 5 candles x priceAdditionPerLayer 5 x scoreMultiplier 2.
  EXPECT_FLOAT_EQ(pool.AddedAmount(), 50);
  EXPECT_EQ(pool.gainText.text->Text(), "+50$");
  EXPECT_TRUE(pool.gainText.text->gameObject().ActiveSelf());
  // The raw price was 5 before the pool and rises by the same 50 that the gain text shows.
  EXPECT_FLOAT_EQ(price->GetRawPrice(), 5 + 50);
  EXPECT_EQ(tag->Text(), "55 $");
  // Slowed to the pool speed while any candle was dipped, back to the initial speed after.
  EXPECT_FLOAT_EQ(slowest, settings.playerPoolSpeed);
  EXPECT_GT(dippedFrames, 0);
  EXPECT_EQ(stack->DrownedCount(), 0);
  EXPECT_FLOAT_EQ(movement->GetSpeed(), settings.initialPlayerSpeed);
  EXPECT_EQ(pool.Drowned(), 0);
  // The sound is started once for each of the five candles, not once for the pool.
  EXPECT_EQ(Pitches("Pool").size(), 5u);
  EXPECT_GT(bubblingFrames, 0);
  EXPECT_FALSE(SoundManager::IsPlaying("Pool"));  // stopped when the last candle left
}

TEST_F(WaxPoolTest, LyingAndUprightCandlesAreDippedAndLiftedOncePerPass) {
  auto chain = AddChain(2);
  CollectableCandle& lying = *chain[0];
  CollectableCandle& upright = *chain[1];
  upright.rolling->SetVertical();
  Pool(40);
  Go();
  // 30 frames are half a second of running, and the assertion below makes sure that the turn has
  // ended before the dips are counted.
  Step(30);  // the quarter turn is over before the pool
  ASSERT_TRUE(upright.rolling->GetVertical());
  int dips[2] = {0, 0};
  bool wasIn[2] = {false, false};
  int slowDowns = 0;
  float speed = movement->GetSpeed();
  float deepest = 0;
  for (int frame = 0; frame < 120; ++frame) {
    Step();
    for (size_t i = 0; i < 2; ++i) {
      // A dip is counted only in the frame where the candle goes from outside to inside. A candle
      // that left and came back during the same pass would therefore count twice and fail the
      // test.
      dips[i] += chain[i]->InPool() && !wasIn[i];
      wasIn[i] = chain[i]->InPool();
    }
    // This counts changes to the pool speed, not frames spent at it. If the speed were restored
    // between the two candles and lowered again, the count would be 2.
    slowDowns += movement->GetSpeed() == settings.playerPoolSpeed && speed != movement->GetSpeed();
    speed = movement->GetSpeed();
    // The lowest height is kept over the whole pass, since the candle is back up when the loop
    // ends.
    deepest = std::min(deepest, upright.transform().Position().y);
  }
  ASSERT_GT(runnerBody->Position().z, 50.0f) << "the chain has left the pool";
  EXPECT_EQ(dips[0], 1) << "lying";
  EXPECT_EQ(dips[1], 1) << "upright";
  EXPECT_EQ(slowDowns, 1);
  for (CollectableCandle* candle : {&lying, &upright}) {
    EXPECT_EQ(candle->LayerCount(), 2);
    EXPECT_FALSE(candle->InPool());
  }
  // The upright dip goes the full depth: its bottom near half the dip of 10, under the track.
  EXPECT_LT(deepest, -4.0f);
  EXPECT_EQ(stack->DrownedCount(), 0);
  EXPECT_FLOAT_EQ(movement->GetSpeed(), settings.initialPlayerSpeed);
}

TEST_F(WaxPoolTest, ACandleBackInAPoolItPassedIsDippedWithoutANewLayer) {
  CollectableCandle& candle = AddChainCandle();
  CandleDropper& pool = Pool(40);
  Step();
  // The runner is never started in this test, so the trigger calls are made by hand. Enter
  // followed by exit stands for one complete pass.
  pool.OnTriggerEnter(ColliderOf(candle));
  pool.OnTriggerExit(ColliderOf(candle));
  Step(30);
  ASSERT_EQ(candle.LayerCount(), 2);
  // The price is noted after the first pass has been paid for, so a second payment would show as a
  // difference.
  const float before = price->GetRawPrice();
  // No exit follows this time. The candle must still be dipped and counted as drowned, although
  // the pool has already given it a layer.
  pool.OnTriggerEnter(ColliderOf(candle));
  EXPECT_TRUE(candle.InPool());
  EXPECT_EQ(stack->DrownedCount(), 1);
  EXPECT_EQ(pool.Drowned(), 1);
  Step(30);
  EXPECT_EQ(candle.LayerCount(), 2);
  EXPECT_FLOAT_EQ(price->GetRawPrice(), before);
  // One candle was paid for once: 5 per layer x multiplier 2 = 10. A second layer would have made
  // it 20.
  EXPECT_FLOAT_EQ(pool.AddedAmount(), 10);
  EXPECT_EQ(Pitches("Pool").size(), 1u);
}

TEST_F(WaxPoolTest, ACandleOutsideTheChainIsLeftAlone) {
  CollectableCandle& loose = AddPickup(0, 40);
  loose.gameObject().SetTag("CollectedCandle");  // tagged, but not in the chain
  CandleDropper& pool = Pool(40);
  Step();
  // The call reaches the pool directly, so it is the pool's own check of the chain that turns the
  // candle away, not a lack of contact.
  pool.OnTriggerEnter(ColliderOf(loose));
  EXPECT_FALSE(loose.InPool());
  EXPECT_EQ(pool.Drowned(), 0);
  EXPECT_FLOAT_EQ(pool.AddedAmount(), 0);
  // With nothing added, the gain text is never switched on.
  EXPECT_FALSE(pool.gainText.text->gameObject().ActiveSelf());
}

TEST_F(WaxPoolTest, PaletteColoursReplaceTheAuthoredOnesOnlyWhenPalettesAreOn) {
  engine::GameObject& palettes = world.CreateGameObject("Palettes");
  ColorPaletteManager& manager = palettes.AddComponent<ColorPaletteManager>();
  const Color red{1, 0, 0, 1}, green{0, 1, 0, 1}, darkRed{0.5f, 0, 0, 1}, darkGreen{0, 0.5f, 0, 1};
  // The expected colour comes from the first list. The second holds different shades, so reading
  // the wrong list would be noticed.
  manager._colorPaletteDataArray = {{0, {red, green}, {darkRed, darkGreen}, -1, ""}};
  manager.LoadCurrentColorPalette();

  struct Case {
    bool palettesOn;
    int slot;
    Color expected;
  };
  // Slot 1 of the two colours is green. Slot 7 lies beyond the list, so the authored colour stays,
  // as it also does when palettes are switched off, even for a valid slot.
  for (Case c : {Case{true, 1, green}, Case{true, 7, Color::FromHex("#3366CC", {})},
                 Case{false, 1, Color::FromHex("#3366CC", {})}}) {
    settings.colorPalettesEnabled = c.palettesOn;
    CandleDropper& a = Pool(30, {{"color", "#3366CC"}, {"paletteIndex", c.slot}});
    CandleDropper& b = Pool(60, {{"color", "#3366CC"}, {"paletteIndex", c.slot}});
    EXPECT_EQ(a.GetMainColor(), c.expected) << c.palettesOn << " slot " << c.slot;
    EXPECT_EQ(b.GetMainColor(), a.GetMainColor());
    // The chosen colour has to reach three places: the second material of the mesh, the second
    // material of the pool surface and the start colour of the first particle effect.
    EXPECT_EQ(a.meshRenderer->SharedMaterial(1)->GetColor("WaxColor"), c.expected);
    EXPECT_EQ(a.poolRenderer->SharedMaterial(1)->GetColor("MainColor"), c.expected);
    EXPECT_EQ(a.particleSystems[0]->settings.startColor, c.expected);
  }
}

TEST_F(WaxPoolTest, APaletteChangeRecoloursAndLetsCandlesTakeANewLayer) {
  settings.colorPalettesEnabled = true;
  engine::GameObject& palettes = world.CreateGameObject("Palettes");
  ColorPaletteManager& manager = palettes.AddComponent<ColorPaletteManager>();
  const Color blue{0, 0, 1, 1}, yellow{1, 1, 0, 1};
  // Both palettes have one colour, so slot 0 means blue under the first and yellow under the
  // second.
  manager._colorPaletteDataArray = {{0, {blue}, {blue}, -1, ""}, {1, {yellow}, {yellow}, -1, ""}};
  manager.LoadCurrentColorPalette();
  CollectableCandle& candle = AddChainCandle();
  CandleDropper& pool = Pool(40, {{"paletteIndex", 0}});
  Step();
  pool.OnTriggerEnter(ColliderOf(candle));
  pool.OnTriggerExit(ColliderOf(candle));
  // The stored index selects the palette, but it takes effect when the palette is loaded again on
  // the next line.
  engine::PlayerPrefs::SetInt("Color_Palette_Index", 1);
  manager.LoadCurrentColorPalette();
  EXPECT_EQ(pool.GetMainColor(), yellow);
  // The pool remembers which candles it has served. Emptying that record is what allows the same
  // candle a further layer: one at the start, a second in blue, a third in yellow.
  EXPECT_TRUE(pool._processedCandles.empty());
  Step(30);
  pool.OnTriggerEnter(ColliderOf(candle));
  Step(30);
  EXPECT_EQ(candle.LayerCount(), 3);
  EXPECT_EQ(candle.colors[3], yellow);
  // The key is removed so that the chosen palette does not carry over into other tests.
  engine::PlayerPrefs::DeleteKey("Color_Palette_Index");
}

TEST(StationGainTextTest, ReadsPlusTheRoundedSumAndDollarWithHalvesToEven) {
  // Halves go to the even neighbour: 2.5 becomes 2, while 3.5 becomes 4. A sum of zero still gives
  // a text.
  for (auto [sum, text] : std::vector<std::pair<float, const char*>>{
           {12, "+12$"}, {2.5f, "+2$"}, {3.5f, "+4$"}, {0, "+0$"}, {49.6f, "+50$"}}) {
    EXPECT_EQ(StationGainText::Format(sum), text) << sum;
  }
}

TEST(StationGainTextTest, PopsUpAtOneAndAHalfAndShrinksAndFadesOverTheDuration) {
  engine::World world;
  engine::GameObject& label = world.CreateGameObject("Label");
  StationGainText gain;
  gain.text = label.AddComponent<engine::Text3D>();
  // The label starts hidden, so the check after the first sum shows that adding to the text
  // switches it on.
  label.SetActive(false);
  gain.AddToText(5);
  EXPECT_TRUE(label.ActiveSelf());
  // D = 0.8: the step applies the look for the time so far, then counts the frame.
  const float D = 0.8f;
  struct Expect {
    float alpha, scale;
  };
  // Both values fall in a straight line with the time at the start of the tick. At t = 0.2 the
  // factor is 1 - 0.2 / 0.8 = 0.75, which gives alpha 0.75 and scale 1.5 x 0.75 = 1.125.
  for (Expect e : {Expect{1, 1.5f}, {0.75f, 1.125f}, {0.5f, 0.75f}, {0.25f, 0.375f}}) {
    gain.Tick(D, 0.2f);
    EXPECT_NEAR(gain.text->color.a, e.alpha, 1e-5f);
    EXPECT_NEAR(label.transform().LocalScale().x, e.scale, 1e-5f);
  }
  gain.Tick(D, 0.2f);  // t = 0.8: faded, left as it was
  EXPECT_NEAR(gain.text->color.a, 0.25f, 1e-5f);
  EXPECT_TRUE(label.ActiveSelf());
  // The new amount joins the sum already shown, 5 + 7 = 12, and the clock goes back to 0 so that
  // the label pops up afresh.
  gain.AddToText(7);
  EXPECT_EQ(gain.text->Text(), "+12$");
  EXPECT_FLOAT_EQ(gain.textOnScreenTime, 0);
}

TEST(StationGainTextTest, TheSumsOfStationsCloseTogetherStackInsteadOfCovering) {
  engine::World world;
  engine::GameObject& eye = world.CreateGameObject("Main Camera");
  engine::SceneKit::AddCamera(eye);
  eye.transform().SetPosition({0, 4, -12});
  // Two stations one behind the other, and one well off to the side.
  std::vector<std::unique_ptr<StationGainText>> gains;
  // From the camera at x 0, the first two stations lie almost in one line of sight, so their
  // labels would overlap. The third is 30 units to the side.
  for (const engine::Vec3& at :
       {engine::Vec3(0, 0, 10), engine::Vec3(0.3f, 0, 12), engine::Vec3(-30, 0, 10)}) {
    engine::GameObject& station = world.CreateGameObject("Station");
    station.transform().SetPosition(at);
    engine::GameObject& label = world.CreateGameObject("Label", &station.transform());
    auto& text = label.AddComponent<engine::Text3D>();
    text.screenHeight = 0.05f;
    // Holding each object by pointer keeps its address fixed while the vector grows.
    gains.push_back(std::make_unique<StationGainText>());
    gains.back()->text = text;
    gains.back()->clearHeight = 2;
    gains.back()->AddToText(10);
    // Each label ticks once before the next one is made. The near label is thus placed while it is
    // still alone, and the far one has to make room for it.
    gains.back()->Tick(1, 0.016f);
  }
  const engine::Camera& camera = *engine::Camera::Main();
  // Screen positions are in pixels, so the gap is compared with a share of the screen height. The
  // expected distance is 0.05 x 1.5 = 0.075 of it, and the 0.07 used below leaves a little slack.
  auto screen = [&](int i) {
    return camera.WorldToScreenPoint(gains[size_t(i)]->text->transform().Position());
  };
  auto lift = [&](int i) { return gains[size_t(i)]->text->transform().LocalPosition().y; };
  // Each label is 0.05 of the screen's height at scale 1, popped up to 1.5: the far one of
  // the pair sits that high above the near one.
  EXPECT_GT(screen(1).y - screen(0).y, 0.07f * engine::Input::ScreenSize().y);
  EXPECT_GT(lift(1), lift(0));
  // Equal heights show that the side label did not move and that the near one kept its place too.
  EXPECT_FLOAT_EQ(lift(2), lift(0));  // alone, where it always stood
}

}  // namespace
