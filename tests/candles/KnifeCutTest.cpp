// What a saw or knife cut costs: the kept-or-lost test on the pieces, the severed piece's
// flight, the slow-down and the shake, and real cuts through the slicer.
#include <gtest/gtest.h>

#include "candles/KnifeSliceableAsync.h"
#include "core/EventManager.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/slicer/Knife.h"
#include "platform/slicer/SliceResult.h"
#include "candles/StationFixture.h"

namespace {

using engine::Vec3;
using testsupport::StationFixture;

struct ShakeCounter {
  int count = 0;
  void OnShake() { ++count; }
};

class KnifeCutTest : public StationFixture {
 protected:
  KnifeCutTest() {
    settings.sliceSlowDuration = 0.5f;
    EventManager::CameraShake.Add(&shakes, &ShakeCounter::OnShake);
  }
  ~KnifeCutTest() override { EventManager::CameraShake.Remove(&shakes, &ShakeCounter::OnShake); }

  // A drawn box of `size` standing for one side of a cut.
  engine::MeshRenderer& Side(const char* name, const Vec3& size) {
    engine::GameObject& o = world.CreateGameObject(name);
    o.AddComponent<engine::MeshFilter>().SetSharedMesh(engine::MeshBuilder::Box(size));
    engine::MeshRenderer& r = o.AddComponent<engine::MeshRenderer>();
    r.SetSharedMaterials(
        {std::make_shared<engine::Material>(), std::make_shared<engine::Material>()});
    return r;
  }

  // A finished cut of `kept` whose sides measure `keptSize` and `severedSize`; the severed
  // piece is a loose candle of its own.
  engine::SliceResult Cut(CollectableCandle& kept, const Vec3& keptSize, const Vec3& severedSize) {
    engine::SliceResult result;
    result.sliced = true;
    result.negativeObject = kept.gameObject();
    piece = &AddPickup(3, 40, "piece");
    result.positiveObject = piece->gameObject();
    engine::SlicedMesh item;
    item.negativeRenderer = Side("keptSide", keptSize);
    item.positiveRenderer = Side("severedSide", severedSize);
    result.meshItems.push_back(item);
    return result;
  }

  KnifeSliceableAsync& CutsOf(CollectableCandle& candle) {
    return *candle.gameObject().GetComponent<KnifeSliceableAsync>();
  }

  ShakeCounter shakes;
  CollectableCandle* piece = nullptr;
};

TEST_F(KnifeCutTest, TheCandleStaysWhenItsPartIsAtLeastOneAndAHalfTimesTheSeveredOne) {
  struct Case {
    float keptLength;  // against a severed part of length 1
    int chainAfter;
  };
  for (Case c : {Case{1.5f, 3}, Case{3.0f, 3}, Case{1.49f, 1}, Case{1.0f, 1}}) {
    auto chain = AddChain(3);
    Step();
    engine::SliceResult result = Cut(*chain[1], Vec3(c.keptLength, 1, 1), Vec3(1, 1, 1));
    CutsOf(*chain[1]).OnSliceFinished(result);
    EXPECT_EQ(stack->GetStackableCount(), c.chainAfter) << c.keptLength;
    // The severed piece always flies off to the right, up and sideways.
    EXPECT_FALSE(piece->Body()->isKinematic);
    EXPECT_EQ(piece->Body()->velocity, Vec3(6, 6, 0));
    for (CollectableCandle* candle : chain) world.Destroy(candle->gameObject());
    stack->stackable.clear();
    stack->stackableVelocity.clear();
    Step();
  }
}

TEST_F(KnifeCutTest, TheOnlyCandleIsNeverLostButTheCutStillCosts) {
  Go();
  CollectableCandle& only = AddChainCandle();
  Step();
  CutsOf(only).OnSliceFinished(Cut(only, Vec3(1), Vec3(1)));
  EXPECT_TRUE(only.CheckCollected());
  EXPECT_FALSE(piece->Body()->isKinematic);
  EXPECT_EQ(shakes.count, 1);
  EXPECT_EQ(HapticCount(HapticTypes::RigidImpact), 1);
  Step();
  EXPECT_FLOAT_EQ(movement->GetSpeed(), settings.playerSlowSpeed);
  RunFor(0.6f);
  EXPECT_FLOAT_EQ(movement->GetSpeed(), settings.initialPlayerSpeed);
  RunFor(0.5f);  // losePieceThrowDuration 1 s after the cut
  EXPECT_EQ(world.FindGameObject("piece"), nullptr);
}

TEST_F(KnifeCutTest, AMissedOrEmptyCutChangesNothing) {
  auto chain = AddChain(2);
  Step();
  engine::SliceResult missed = Cut(*chain[1], Vec3(1), Vec3(1));
  missed.sliced = false;
  CutsOf(*chain[1]).OnSliceFinished(missed);
  engine::SliceResult empty = Cut(*chain[1], Vec3(1), Vec3(1));
  empty.meshItems.clear();
  CutsOf(*chain[1]).OnSliceFinished(empty);
  EXPECT_EQ(stack->GetStackableCount(), 2);
  EXPECT_EQ(shakes.count, 0);
  EXPECT_TRUE(piece->Body()->isKinematic);
}

TEST_F(KnifeCutTest, TheCutFaceShowsTheWaxLayers) {
  auto chain = AddChain(2);
  Step();
  engine::SliceResult result = Cut(*chain[1], Vec3(2, 1, 1), Vec3(1));
  engine::Material& wax = *result.meshItems[0].negativeRenderer->SharedMaterial(0);
  wax.SetColor("Color_2", {0.2f, 0.4f, 0.6f, 1});
  wax.SetFloat("MeltAmount", 0.25f);
  CutsOf(*chain[1]).OnSliceFinished(result);
  const engine::MeshRenderer& kept = *result.meshItems[0].negativeRenderer;
  engine::Material& face = *kept.SharedMaterial(kept.MaterialCount() - 1);
  EXPECT_EQ(face.GetColor("Color_2"), (engine::Color{0.2f, 0.4f, 0.6f, 1}));
  EXPECT_FLOAT_EQ(face.GetFloat("MeltAmount"), 0.25f);
}

TEST_F(KnifeCutTest, PlanesPutTheSmallerPartOnTheSeveredSide) {
  engine::GameObject& saw = Place("saw", 30, {{"radius", 1.0}}, 0.3f);
  engine::GameObject& knife = Place("knife", 50, {{"height", 0.8}});
  CollectableCandle& candle = AddPickup(0, 30);
  Step();
  KnifeSliceableAsync& cuts = CutsOf(candle);
  const engine::Knife& sawKnife = *saw.GetComponentInChildren<engine::Knife>();
  // The saw stands right of the candle's middle: the severed side is its right end.
  engine::SlicePlane plane = cuts.CutPlane(sawKnife);
  EXPECT_NEAR(plane.point.x, 0.3f, 1e-5f);
  EXPECT_GT(plane.normal.x, 0.99f);
  saw.transform().SetPosition({-0.3f, 0, 30});
  plane = cuts.CutPlane(sawKnife);
  EXPECT_LT(plane.normal.x, -0.99f);
  // A knife shaves the top, wherever the candle runs across it.
  for (float x : {-1.5f, 0.0f, 1.5f}) {
    candle.transform().SetPosition({x, 0.5f, 50});
    plane = cuts.CutPlane(*knife.GetComponentInChildren<engine::Knife>());
    EXPECT_NEAR(plane.point.y, 0.8f, 1e-5f);
    EXPECT_GT(plane.normal.y, 0.99f) << x;
  }
}

TEST_F(KnifeCutTest, ASawNearTheEndsTrimsTheChainAndOneThroughTheMiddlesLosesIt) {
  struct Case {
    float sawX;
    int chainAfter;
  };
  // Candles reach 0.6 to each side; the kept part is 1.5 times the cut one from 0.12 out.
  for (Case c : {Case{0.35f, 4}, Case{0.0f, 1}}) {
    auto chain = AddChain(4);
    engine::GameObject& saw = Place("saw", 20, {{"radius", 1.0}}, c.sawX);
    Go();
    RunFor(1.5f);
    EXPECT_EQ(stack->GetStackableCount(), c.chainAfter) << "saw at " << c.sawX;
    EXPECT_GE(shakes.count, 3);
    EXPECT_EQ(stack->GetStackableCount() == 4, c.chainAfter == 4);
    // Reset for the next case.
    movement->StopSplineFollow();
    for (CollectableCandle* candle : chain) world.Destroy(candle->gameObject());
    world.Destroy(saw);
    stack->stackable.clear();
    stack->stackableVelocity.clear();
    runnerBody->transform().SetPosition({0, 0, 0});
    shakes.count = 0;
    Step();
  }
}

}  // namespace
