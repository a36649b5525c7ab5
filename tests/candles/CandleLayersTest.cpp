// What stations do to a candle: layers, looks and the price they add.
#include <gtest/gtest.h>

#include "candles/CandleAssets.h"
#include "core/EventManager.h"
#include "platform/Log.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "support/RunFixture.h"

namespace {

using engine::Color;
using engine::Vec3;
using testsupport::RunFixture;

// Checks what dips, shapes, glitter, packaging and wicks do to a candle's look, size and price.
// Tests call the candle directly and then step the world, because growth and the ribbon's swell
// run over several frames while prices are due at once. The calls return the money they add, and
// the same sums are read back from the candle, the shared total and the tag. Expected sizes are
// built from the start scale and the growth per layer held in the fixture.
const Color kRed{1, 0, 0, 1};
const Color kBlue{0, 0, 1, 1};

class CandleLayersTest : public RunFixture {
 protected:
  // Slot 0 of this renderer's materials is the wax and slot 1 the plain wick.
  engine::MeshRenderer& Renderer(CollectableCandle& c) {
    return *c.gameObject().GetComponent<engine::MeshRenderer>();
  }
  static constexpr Vec3 kStart{0.6f, 0.5f, 0.5f};
  // Added to the scale for each layer: two dips take x from 0.6 to 0.68, and y and z from 0.5 to
  // 0.62.
  static constexpr Vec3 kGrowth{0.04f, 0.06f, 0.06f};
};

TEST_F(CandleLayersTest, TwoDipsAddTwoLayersTwoGrowthsAndTwiceTheLayerPrice) {
  auto chain = AddChain(2);
  CollectableCandle& c = *chain[1];
  EXPECT_EQ(tag->Text(), "2 $");
  EXPECT_FLOAT_EQ(c.AddColorLayer(kRed), 10);  // 5 x scoreMultiplier 2
  // While dipped the candle shows the one-colour wax in its old top colour.
  EXPECT_EQ(Renderer(c).SharedMaterial(0)->Shader(), CandleAssets::kTempWaxShader);
  Step();
  EXPECT_EQ(c.LayerCount(), 2);
  EXPECT_FLOAT_EQ(c.Price(), 11);
  // 1 for the untouched first candle and 11 for the dipped one.
  EXPECT_EQ(tag->Text(), "12 $");
  Step(20);
  // The layer count includes the wax a candle starts with, while the current layer counts finished
  // growths. After one dip they are 2 and 1.
  EXPECT_EQ(c.CurrentLayer(), 1);
  c.AddColorLayer(kBlue);
  Step(20);
  EXPECT_EQ(c.LayerCount(), 3);
  EXPECT_EQ(c.CurrentLayer(), 2);
  EXPECT_FLOAT_EQ(price->GetRawPrice(), 22);
  const Vec3 grown = c.transform().LocalScale();
  EXPECT_NEAR(grown.x, kStart.x + 2 * kGrowth.x, 1e-5f);
  EXPECT_NEAR(grown.z, kStart.z + 2 * kGrowth.z, 1e-5f);

  // Going into the pool and out again leaves the banded wax on the candle, with a colour for each
  // layer, so its material is read after this.
  c.DrownCandleInPool();
  c.LiftCandleFromPool();
  engine::Material& wax = *Renderer(c).SharedMaterial(0);
  EXPECT_EQ(wax.Shader(), CandleAssets::kWaxShader);
  EXPECT_EQ(wax.GetColor("Color_2"), kRed);
  EXPECT_EQ(wax.GetColor("Color_3"), kBlue);
  EXPECT_FLOAT_EQ(wax.GetVector("_Layer").x, 3);  // bands of the third entry
  // The shader gets the candle's z scale as its first component, here 0.62, not its x scale.
  EXPECT_NEAR(wax.GetVector("_Scale").x, grown.z, 1e-5f);
  // The first candle's material is its own.
  EXPECT_NE(Renderer(*chain[0]).SharedMaterial(0)->GetColor("Color_2"), kRed);
}

TEST_F(CandleLayersTest, ASecondDipDuringTheFirstGrowthJumpsToTheFirstTargetAndGrowsOnce) {
  CollectableCandle& c = AddChainCandle();
  // Half a second is 30 frames, so the second dip after 5 frames comes well inside the first
  // growth.
  c.scaleTweenDuration = 0.5f;
  c.AddColorLayer(kRed);
  Step(5);
  ASSERT_LT(c.transform().LocalScale().x, kStart.x + kGrowth.x);
  c.AddColorLayer(kBlue);
  Step();
  // The x scale is at the first target, 0.64. The wider tolerance leaves room for the second
  // growth, which has just begun.
  EXPECT_NEAR(c.transform().LocalScale().x, kStart.x + kGrowth.x, 1e-3f);
  // 40 frames outlast the second half-second growth, which ends at 0.68.
  Step(40);
  EXPECT_NEAR(c.transform().LocalScale().x, kStart.x + 2 * kGrowth.x, 1e-5f);
  EXPECT_EQ(c.CurrentLayer(), 2);  // both growth tweens counted on their own schedules
}

TEST_F(CandleLayersTest, ShapeIsPaidOnceGlitterEveryTimePackagingEveryTime) {
  CollectableCandle& c = AddChainCandle();
  EXPECT_FLOAT_EQ(c.SetMesh(CandleAssets::CandleMesh("candle_star")), 30);
  // The second shape pays nothing, yet its mesh still replaces the star.
  EXPECT_FLOAT_EQ(c.SetMesh(CandleAssets::CandleMesh("candle_heart")), 0);
  EXPECT_EQ(c.gameObject().GetComponent<engine::MeshFilter>()->SharedMesh()->Name(),
            "candle_heart");
  auto gold = CandleAssets::GlitterTexture("glitter_gold");
  EXPECT_FLOAT_EQ(c.AddTexture(gold), 20);
  EXPECT_FLOAT_EQ(c.AddTexture(CandleAssets::GlitterTexture("glitter_rainbow")), 20);
  EXPECT_FLOAT_EQ(c.PackageCandle(), 40);
  EXPECT_FLOAT_EQ(c.PackageCandle(), 40);
  EXPECT_FLOAT_EQ(c.Price(), 1 + 30 + 20 + 20 + 40 + 40);
  EXPECT_EQ(tag->Text(), "151 $");
  EXPECT_EQ(HapticCount(HapticTypes::MediumImpact), 2);
}

TEST_F(CandleLayersTest, PackagingSwellsTheRibbonThenSettlesItAndDipsTheCandle) {
  auto chain = AddChain(2);
  engine::Transform& ribbon = chain[1]->cylinderRibbon->transform();
  chain[1]->PackageCandle();
  Step(17);  // 0.28 s: the swell (0.3 s) is almost done
  EXPECT_NEAR(ribbon.LocalScale().x, 1.5f, 0.05f);
  // The offset has the candle's own place in the chain as its index; a negative value is the dip.
  EXPECT_LT(stack->yOffsets[1], 0);
  // 30 frames in all, or 0.5 s, by which time the ribbon is back at its normal width.
  Step(13);
  EXPECT_NEAR(ribbon.LocalScale().x, 1.0f, 1e-4f);
  // The band's axis lies across the track, along the candle.
  EXPECT_NEAR(glm::dot(ribbon.Up(), engine::Vectors::Right), 1, 1e-4f);
}

TEST_F(CandleLayersTest, RemovingALayerShrinksAtOnceOrRemovesAOneLayerCandle) {
  struct Case {
    int layers;
    int chainIndex;  // in a chain of 3
    bool canFail;
    bool removed;
  };
  const Case cases[] = {
      {2, 0, false, false},  // shrinks, stays
      {1, 0, false, false},  // the first candle keeps its last layer
      {1, 0, true, true},    // unless the game may be lost that way
      {1, 1, false, true},   // any other candle goes, the one ahead breaks off
  };
  // Every case builds its own chain of three, so the price and the count start from the same
  // state.
  for (const Case& k : cases) {
    settings.canFailGame = k.canFail;
    auto chain = AddChain(3);
    CollectableCandle& c = *chain[static_cast<size_t>(k.chainIndex)];
    // A new candle already has one layer, so the loop starts at 1: a case with 2 layers dips once
    // and a case with 1 not at all.
    for (int i = 1; i < k.layers; ++i) c.AddColorLayer(kRed);
    Step(20);
    const Vec3 before = c.transform().LocalScale();
    const float total = price->GetRawPrice();
    // The haptic count runs on through all cases, so the check compares with the value just before
    // the call.
    const int warnings = HapticCount(HapticTypes::Warning);
    c.RemoveColorLayer();
    EXPECT_EQ(HapticCount(HapticTypes::Warning), warnings + 1);
    EXPECT_EQ(c.gameObject().IsDestroyed(), k.removed) << k.layers << k.chainIndex << k.canFail;
    if (k.removed) {
      // The candles behind the removed one stay, and their number equals its index: with index 1,
      // one candle is left.
      EXPECT_EQ(stack->GetStackableCount(), k.chainIndex);
      // The removed candle and the ones ahead of it took their prices along.
      EXPECT_FLOAT_EQ(total - price->GetRawPrice(), static_cast<float>(3 - k.chainIndex));
    } else if (k.layers > 1) {
      EXPECT_EQ(c.LayerCount(), k.layers - 1);
      // No step runs between the call and this check, so the shrinking has to be immediate, unlike
      // the growth.
      EXPECT_NEAR(c.transform().LocalScale().x, before.x - kGrowth.x, 1e-6f);
      EXPECT_FLOAT_EQ(price->GetRawPrice(), total - 10);
      EXPECT_EQ(c.CurrentLayer(), 1);  // the band stays as it was
    } else {
      EXPECT_TRUE(c.CheckCollected());
    }
    // The two lists are emptied by hand along with the candles; entries left in them would put the
    // next case's candles at the wrong places in the chain.
    for (CollectableCandle* candle : chain) world.Destroy(candle->gameObject());
    stack->stackable.clear();
    stack->stackableVelocity.clear();
    Step();
  }
}

TEST_F(CandleLayersTest, OneLayerFirstCandleWithCanFailLosesTheLevel) {
  int lost = 0;
  struct Listener {
    int* count;
    void On() { ++*count; }
  } listener{&lost};
  EventManager::SessionLost.Add(&listener, &Listener::On);
  settings.canFailGame = true;
  AddChainCandle().RemoveColorLayer();
  // The event outlives this test while the listener is a local, so it has to be taken off before
  // the function returns.
  EventManager::SessionLost.Remove(&listener, &Listener::On);
  EXPECT_EQ(lost, 1);
}

TEST_F(CandleLayersTest, CandleTypeOnlyAppliesToACandleThatHasNotGrown) {
  CandleData tall = CandleAssets::DefaultCandleData()[1];
  // A start scale unlike the usual 0.6, 0.5, 0.5 shows that the data was really applied.
  tall.candleStartScale = {0.7f, 0.6f, 0.6f};
  CollectableCandle& fresh = AddChainCandle();
  fresh.GetCandleData(tall);
  EXPECT_EQ(fresh.transform().LocalScale(), tall.candleStartScale);
  EXPECT_TRUE(fresh.rolling->lockRoll);  // the star does not roll

  CollectableCandle& grown = AddChainCandle();
  grown.AddColorLayer(kRed);
  Step(20);
  const Vec3 scale = grown.transform().LocalScale();
  // Despite its name the call applies the data it is given. This candle has a layer already, so
  // both its scale and its rolling stay as they were.
  grown.GetCandleData(tall);
  EXPECT_EQ(grown.transform().LocalScale(), scale);
  EXPECT_FALSE(grown.rolling->lockRoll);
}

TEST_F(CandleLayersTest, WickModelsReplaceThePlainWick) {
  CollectableCandle& c = AddChainCandle();
  // A slot can be empty, so the reference is tested before the object is asked whether it is
  // active.
  auto shown = [&c](size_t i) { return c.wickObjects[i] && c.wickObjects[i]->ActiveSelf(); };
  ASSERT_EQ(c.wickObjects.size(), 4u);
  c.OpenWick(2);
  EXPECT_FLOAT_EQ(Renderer(c).SharedMaterial(1)->MainColor().a, 0);
  for (size_t i = 1; i < c.wickObjects.size(); ++i) EXPECT_EQ(shown(i), i == 2) << i;
  EXPECT_EQ(c.wickObjects[2]->transform().Parent(), &c.transform());
  c.OpenWick(1);
  EXPECT_FALSE(shown(2));
  {
    // Index 9 is outside the four slots: the call logs a warning and leaves the wick shown before
    // in place.
    engine::LogCapture log;
    c.OpenWick(9);
    EXPECT_TRUE(log.Contains("wick 9", engine::LogLevel::Warning));
  }
  EXPECT_TRUE(shown(1));
  c.CloseWicks();
  EXPECT_FALSE(shown(1));
  EXPECT_TRUE(c.wickObjects[1]);  // made once, hidden since
  // Only this candle's wick material went clear.
  EXPECT_FLOAT_EQ(CandleAssets::PlainWickMaterial()->MainColor().a, 1);
}

TEST_F(CandleLayersTest, ANinthLayerIsRefused) {
  CollectableCandle& c = AddChainCandle();
  // Seven dips on top of the starting layer make eight, the most a candle takes.
  for (int i = 0; i < 7; ++i) {
    c.AddColorLayer(kRed);
    Step();
  }
  ASSERT_EQ(c.LayerCount(), 8);
  EXPECT_EQ(c.AddColorLayer(kBlue), 0);
  // The extra frames would let a layer that arrives late show up in the count.
  Step(20);
  EXPECT_EQ(c.LayerCount(), 8);
}

}  // namespace
