// Glitter showers, mould doors, packaging zones and wick pickups, with their machinery.
#include <gtest/gtest.h>

#include "candles/CandleAssets.h"
#include "candles/CollectableWick.h"
#include "candles/GlitterDropper.h"
#include "candles/MeshChangingDoor.h"
#include "candles/PackagingZone.h"
#include "candles/ShapeGiverTweener.h"
#include "candles/WickScaler.h"
#include "platform/Log.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/Text3D.h"
#include "candles/StationFixture.h"

namespace {

using engine::Vec3;
using testsupport::StationFixture;

// Sends candles through glitter showers, mould doors, packaging zones and wick pickups and checks
// pay, looks and sounds. Stations are placed at a distance along the track; a test then either
// lets the whole chain run through them or calls a station's trigger directly with one candle's
// collider. Each station keeps its own gain text, while chain candles also feed the shared total.
// Further down, the press of a mould door is checked frame by frame, along with the curve its head
// moves on.
class DecorationStationsTest : public StationFixture {
 protected:
  // A chain candle knocked out of the chain: tagged broken-off, its price left behind.
  CollectableCandle& BrokenOff() {
    if (stack->GetStackableCount() == 0) AddChainCandle("first");  // the first never breaks off
    CollectableCandle& candle = AddChainCandle("broken");
    stack->BreakAfter(engine::Ref<engine::RigidBody>(candle.Body()));
    EXPECT_TRUE(candle.gameObject().CompareTag("CollectableCandle"));
    return candle;
  }
};

TEST_F(DecorationStationsTest, EveryGlitterShowerPaysAndTheLastGlitterStays) {
  auto chain = AddChain(3);
  GlitterDropper& gold = Station<GlitterDropper>(Place("glitter_shower", 20));
  GlitterDropper& stars =
      Station<GlitterDropper>(Place("glitter_shower", 35, {{"glitter", "glitter_silver_stars"}}));
  Go();
  RunFor(2);
  // The showers stand at 20 and 35, so a runner beyond 40 has passed both and the checks below
  // mean something.
  ASSERT_GT(runnerBody->Position().z, 40.0f);
  for (CollectableCandle* candle : chain) {
    EXPECT_EQ(candle->WaxMaterial()->GetTexture("_GlitterTexture"),
              CandleAssets::GlitterTexture("glitter_silver_stars"));
    EXPECT_FLOAT_EQ(candle->Price(), 1 + 2 * 20);  // priceAdditionPerTexture 10 x 2, twice
  }
  // Three candles at 20 each; every shower adds up only its own income.
  EXPECT_EQ(gold.gainText.text->Text(), "+60$");
  EXPECT_EQ(stars.gainText.text->Text(), "+60$");
  EXPECT_FLOAT_EQ(price->GetRawPrice(), 3 * 41);
  // Three candles at two showers make six sounds, all at the plain pitch, with no climb as at the
  // doors.
  EXPECT_EQ(Pitches("Glitter"), std::vector<float>(6, 1.0f));
}

TEST_F(DecorationStationsTest, GlitterIgnoresBrokenOffCandles) {
  CollectableCandle& broken = BrokenOff();
  GlitterDropper& glitter = Station<GlitterDropper>(Place("glitter_shower", 30));
  glitter.OnTriggerEnter(ColliderOf(broken));
  EXPECT_FLOAT_EQ(broken.Price(), 1);
  // A refused candle is not noted as processed either.
  EXPECT_TRUE(glitter._processedCandles.empty());
}

TEST_F(DecorationStationsTest, AMouldDoorPaysOnlyACandlesFirstShapeAndClimbsInPitch) {
  auto chain = AddChain(3);
  MeshChangingDoor& star = Station<MeshChangingDoor>(Place("mould_door", 20));
  MeshChangingDoor& heart =
      Station<MeshChangingDoor>(Place("mould_door", 35, {{"shape", "candle_heart"}}));
  Go();
  RunFor(2);
  for (CollectableCandle* candle : chain) {
    EXPECT_EQ(candle->gameObject().GetComponent<engine::MeshFilter>()->SharedMesh(),
              CandleAssets::CandleMesh("candle_heart"));
    EXPECT_FLOAT_EQ(candle->Price(), 1 + 30);  // priceAdditionPerMesh 15 x 2, once
  }
  EXPECT_EQ(star.gainText.text->Text(), "+90$");
  // Already shaped: the second door shows its text, at +0$.
  EXPECT_TRUE(heart.gainText.text->gameObject().ActiveSelf());
  // Three candles at 30 gave the first door 90; here each candle already has a shape and adds 0.
  EXPECT_EQ(heart.gainText.text->Text(), "+0$");
  const std::vector<float> pitches = Pitches("Mold");
  ASSERT_EQ(pitches.size(), 6u);
  // The first three sounds belong to the star door and the next three to the heart door. Each
  // climbs 1.1, 1.2, 1.3.
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_NEAR(pitches[i], 1.1f + 0.1f * static_cast<float>(i), 1e-5f);
    EXPECT_NEAR(pitches[i + 3], pitches[i], 1e-5f);  // each door counts its own candles
  }
}

TEST_F(DecorationStationsTest, BrokenOffCandlesAreShapedAndWrappedWithoutTouchingTheTotal) {
  CollectableCandle& broken = BrokenOff();
  const float total = price->GetRawPrice();
  MeshChangingDoor& door = Station<MeshChangingDoor>(Place("mould_door", 30));
  PackagingZone& wrap = Station<PackagingZone>(Place("packaging_zone", 40));
  door.OnTriggerEnter(ColliderOf(broken));
  wrap.OnTriggerEnter(ColliderOf(broken));
  EXPECT_TRUE(broken.MeshChanged());
  EXPECT_FLOAT_EQ(broken.Price(), 1 + 30 + 40);
  // The candle's own price rose by 70, but a loose candle does not feed the chain's total. The
  // stations' texts still show what they added.
  EXPECT_FLOAT_EQ(price->GetRawPrice(), total);
  EXPECT_EQ(door.gainText.text->Text(), "+30$");
  EXPECT_EQ(wrap.gainText.text->Text(), "+40$");
}

TEST_F(DecorationStationsTest, TenCandlesThroughOnePackagingZoneClimbFrom1Point1To2) {
  auto chain = AddChain(10);
  PackagingZone& zone = Station<PackagingZone>(Place("packaging_zone", 30));
  Go();
  RunFor(2.5f);
  for (CollectableCandle* candle : chain) EXPECT_FLOAT_EQ(candle->Price(), 41);
  const std::vector<float> pitches = Pitches("Package");
  ASSERT_EQ(pitches.size(), 10u);
  for (size_t i = 0; i < pitches.size(); ++i) {
    // The tenth candle, i = 9, sounds at 1.1 + 0.9 = 2.0.
    EXPECT_NEAR(pitches[i], 1.1f + 0.1f * static_cast<float>(i), 1e-5f);
  }
  EXPECT_NEAR(zone.Pitch(), 2.0f, 1e-5f);
  EXPECT_EQ(zone.gainText.text->Text(), "+400$");
  // 400 from the packaging and 1 for each of the ten candles.
  EXPECT_FLOAT_EQ(price->GetRawPrice(), 410);
}

TEST_F(DecorationStationsTest, AWickPickupGivesEveryCandleItsWickOnceAndDisappears) {
  CollectableCandle& chained = AddChainCandle();
  // This candle lies far ahead and is not in the chain, yet it has to get the wick as well.
  CollectableCandle& lying = AddPickup(2, 60);
  CollectableWick& wick = Station<CollectableWick>(Place("wick", 30, {{"wickIndex", 2}}));
  EXPECT_EQ(wick._meshFilter->SharedMesh(), CandleAssets::WickMesh("wick_braided"));
  Step();
  wick.OnTriggerEnter(ColliderOf(chained));
  auto shown = [](CollectableCandle& candle, size_t wick) {
    engine::GameObject* model = candle.wickObjects[wick].Get();
    return model && model->ActiveSelf();
  };
  for (CollectableCandle* candle : {&chained, &lying}) {
    EXPECT_TRUE(shown(*candle, 2));
    EXPECT_FALSE(shown(*candle, 1));
  }
  EXPECT_FALSE(wick.gameObject().ActiveSelf());
  // A pickup that is gone gives nothing more, not even once more in the same step.
  chained.OpenWick(1);
  // The candle was just switched to wick 1, so a pickup that still worked would show itself by
  // bringing wick 2 back.
  wick.OnTriggerEnter(ColliderOf(chained));
  EXPECT_TRUE(shown(chained, 1));
}

TEST_F(DecorationStationsTest, AWickIndexWithoutALookIsIgnored) {
  CollectableWick& wick = Station<CollectableWick>(Place("wick", 30, {{"wickIndex", 1}}));
  engine::LogCapture log;
  wick.LoadWick(9);
  EXPECT_TRUE(log.Contains("no wick 9", engine::LogLevel::Warning));
  // The refused index changes neither the stored number nor the mesh, so the two keep matching.
  EXPECT_EQ(wick.wickIndex, 1);
  EXPECT_EQ(wick._meshFilter->SharedMesh(), CandleAssets::WickMesh("wick_classic"));
}

TEST_F(DecorationStationsTest, AWickKeepsItsWorldSizeWhileItsCandleGrows) {
  engine::GameObject& candle = world.CreateGameObject("Candle");
  candle.transform().SetLocalScale(Vec3(0.6f, 0.5f, 0.5f));
  engine::GameObject& model = world.CreateGameObject("Wick", &candle.transform());
  model.transform().SetLocalScale(Vec3(1, 2, 3));
  WickScaler& scaler = model.AddComponent<WickScaler>();
  // The x and y axes are crossed between wick and candle: 1 x 0.5, 2 x 0.6 and 3 x 0.5.
  EXPECT_EQ(scaler.FirstScale(), Vec3(0.5f, 1.2f, 1.5f));  // (l.x p.y, l.y p.x, l.z p.z)
  candle.transform().SetLocalScale(Vec3(0.64f, 0.56f, 0.56f));
  Step();
  const Vec3 s = model.transform().LocalScale();
  // Dividing the first scale by the candle's new one keeps the product constant. In y that is 1.2
  // / 0.64 = 1.875, with the same crossing of x and y.
  EXPECT_NEAR(s.x, 0.5f / 0.56f, 1e-5f);
  EXPECT_NEAR(s.y, 1.2f / 0.64f, 1e-5f);
  EXPECT_NEAR(s.z, 1.5f / 0.56f, 1e-5f);
}

// Gives the press tests a mould door with its press and the press's first moving part, the head
// whose height they follow. The step in the constructor has to come before any press, since the
// rest and lowest points are taken then.
class PressTest : public StationFixture {
 protected:
  PressTest() {
    door = &Station<MeshChangingDoor>(Place("mould_door", 30));
    press = door->shapeGiverTweener.Get();
    head = press->tweenTransforms[0].Get();
    Step();  // start: rest and lowest point taken, idle bob running
  }
  MeshChangingDoor* door = nullptr;
  ShapeGiverTweener* press = nullptr;
  engine::Transform* head = nullptr;
};

TEST_F(PressTest, ThePressGoesDownInHalfItsTimeAndBackInTheOtherHalf) {
  const Vec3 rest = press->RestPosition();
  const Vec3 low = press->PressedPosition();
  EXPECT_EQ(low, rest - Vec3(0, press->pressTweenAmount, 0));
  press->Press();
  // d = 0.3 s at 60 frames: elapsed k/60 after k frames. Down while it is at most 0.15 s.
  Step(9);
  EXPECT_TRUE(press->Pressing());
  // Nine frames are exactly 0.15 s, the end of the way down.
  EXPECT_NEAR(head->Position().y, low.y, 1e-3f);
  Step(1);  // 10/60 s: the cloud puffs and the lift begins at (10/60 - 0.15) / 0.15
  EXPECT_FALSE(press->Pressing());
  EXPECT_TRUE(press->Lifting());
  EXPECT_TRUE(press->poofCloud->IsPlaying());
  // 1/60 s into a lift of 9/60 s is one ninth of the 1.3 between the lowest point and rest.
  EXPECT_NEAR(head->Position().y, low.y + (1.0f / 9.0f) * 1.3f, 1e-3f);
  Step(7);  // 17/60 s
  EXPECT_NEAR(head->Position().y, low.y + (8.0f / 9.0f) * 1.3f, 1e-3f);
  // 19 frames are about 0.317 s.
  Step(2);  // past 0.3 s: the press is over and the idle bob takes over from there
  EXPECT_FALSE(press->Lifting());
  EXPECT_LE(head->Position().y, rest.y + 1e-4f);
  EXPECT_GT(head->Position().y, low.y + 1.0f);
}

TEST_F(PressTest, ACandleWhileLiftingRestartsThePressAndOneWhilePressingDoesNot) {
  press->Press();
  Step(4);
  press->Press();  // ignored: still going down
  Step(8);
  // Twelve frames after the first press are 0.2 s, past the turn at 0.15 s. Had the second call
  // restarted the press, only 8 frames would have gone by and the head would still be going down.
  ASSERT_TRUE(press->Lifting());
  const float liftedTo = head->Position().y;
  press->Press();  // restarts from where the head is
  EXPECT_TRUE(press->Pressing());
  Step(1);
  // One frame is enough to show the head moving down again from its height in the lift.
  EXPECT_LT(head->Position().y, liftedTo);
}

TEST(ShapeGiverSlerpTest, TurnsTheDirectionAndStretchesTheLength) {
  const Vec3 mid = ShapeGiverTweener::SlerpPositions(Vec3(0, 10, 0), Vec3(20, 0, 0), 0.5f);
  // The length is blended apart from the direction: halfway between 10 and 20 is 15, where a
  // straight line would give about 11.2.
  EXPECT_NEAR(glm::length(mid), 15, 1e-4f);
  EXPECT_NEAR(mid.x, mid.y, 1e-4f);  // 45 degrees
  const Vec3 clamped = ShapeGiverTweener::SlerpPositions(Vec3(1, 2, 3), Vec3(3, 2, 1), 2);
  // A fraction of 2 is held at 1, so the result is the end point and does not overshoot.
  EXPECT_NEAR(glm::length(clamped - Vec3(3, 2, 1)), 0, 1e-5f);
  const Vec3 along = ShapeGiverTweener::SlerpPositions(Vec3(0, 3, 30), Vec3(0, 1.7f, 30), 0.5f);
  EXPECT_NEAR(along.z, 30, 0.05f);
  EXPECT_NEAR(along.y, 2.35f, 0.05f);  // far from the origin it is nearly a straight line
}

}  // namespace
