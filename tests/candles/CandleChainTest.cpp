// A candle's life on the track: picked up, knocked off, landing, picked up again, melted
// and lost.
#include <gtest/gtest.h>

#include "platform/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEffect.h"
#include "support/RunFixture.h"

namespace {

using engine::Vec3;
using testsupport::RunFixture;

// Follows candles through the chain they join: pickup, break-off, landing, melting, loss and the
// finish. The constructor gives the runner a box and lays a ground with a trigger skin; the tests
// then drive candles by direct calls or by stepping the world. Results are read from the shared
// stack, price and tag, which have to agree as candles join and leave. In these sums a plain
// candle counts 1 and a colour layer adds 10.
class CandleChainTest : public RunFixture {
 protected:
  CandleChainTest() {
    auto& box = runner->AddComponent<engine::BoxCollider>();
    box.size = {1, 2, 1};
    // Centre y 1 with height 2 puts the foot of the box at the runner's origin.
    box.center = {0, 1, 0};
    // The ground, with the thin trigger skin that tells a falling candle it landed.
    track = &world.CreateGameObject("Track");
    track->SetTag("Platform");
    // The top face lies at y 0, the centre at -0.5 plus half the height of 1. A length of 300
    // around z 100 covers z -50 to 250.
    track->transform().SetPosition({0, -0.5f, 100});
    auto& ground = track->AddComponent<engine::BoxCollider>();
    ground.size = {10, 1, 300};
    skin = &track->AddComponent<engine::BoxCollider>();
    skin->size = {10, 0.2f, 300};
    // Half a unit above the track's centre is the ground's top face, so the 0.2 thick skin reaches
    // 0.1 above it and a landing candle touches it.
    skin->center = {0, 0.5f, 0};
    skin->isTrigger = true;
  }
  engine::GameObject* track = nullptr;
  engine::BoxCollider* skin = nullptr;
};

TEST_F(CandleChainTest, RunnerAndChainPickUpCandlesAndTheTagCountsThem) {
  CollectableCandle& first = AddPickup(0, 4, "first");
  CollectableCandle& second = AddPickup(0, 8, "second");
  CollectableCandle& third = AddPickup(0, 12, "third");
  EXPECT_EQ(price->PriceText(price->GetRawPrice()), "0 $");
  movement->StartMovement();
  movement->SetSpeed(10);
  Step(60);
  ASSERT_EQ(stack->GetStackableCount(), 3);
  EXPECT_EQ(stack->FindStackable(first.Body()), 0);
  EXPECT_EQ(stack->FindStackable(third.Body()), 2);
  EXPECT_EQ(second.gameObject().Tag(), "CollectedCandle");
  EXPECT_FALSE(second.gameObject().GetComponent<engine::Collider>()->isTrigger);
  EXPECT_TRUE(second.rolling->IsRolling());
  EXPECT_EQ(tag->Text(), "3 $");
  EXPECT_EQ(HapticCount(HapticTypes::Success), 3);
}

TEST_F(CandleChainTest, AKnockedOffCandleLandsAsAPickupAndCountsAgainWhenCollected) {
  auto chain = AddChain(3);
  chain[2]->AddColorLayer({1, 0, 0, 1});
  Step();
  // 1 + 1 + (1 + 10). Breaking at the third candle's own body takes its 11 along and leaves 2.
  ASSERT_FLOAT_EQ(price->GetRawPrice(), 13);
  stack->BreakAfter(chain[2]->Body());
  CollectableCandle& off = *chain[2];
  EXPECT_FLOAT_EQ(price->GetRawPrice(), 2);
  // Within the first half second a touch of the ground changes nothing.
  off.OnTriggerEnter(*skin);
  EXPECT_FALSE(off.collectable);
  // The body has to stay dynamic here, or the candle would hang in the air instead of falling.
  EXPECT_FALSE(off.Body()->isKinematic);
  // A layer on a loose candle is its own affair.
  off.AddColorLayer({0, 0, 1, 1});
  Step();
  // 1 + 10 + 10. The tag stays at 2 because a loose candle's price is outside the chain's total.
  EXPECT_FLOAT_EQ(off.Price(), 21);
  EXPECT_EQ(tag->Text(), "2 $");

  // Up to 240 steps to land; the loop ends at the first step that makes the candle collectable.
  for (int frame = 0; frame < 240 && !off.collectable; ++frame) Step();
  ASSERT_TRUE(off.collectable) << "landed at y " << off.transform().Position().y;
  EXPECT_TRUE(off.Body()->isKinematic);
  EXPECT_TRUE(off.gameObject().GetComponent<engine::Collider>()->isTrigger);
  EXPECT_FLOAT_EQ(off.transform().Position().y, off.transform().LocalScale().y);
  EXPECT_EQ(off.LayerCount(), 3);

  movement->StartMovement();
  movement->SetSpeed(10);
  for (int frame = 0; frame < 300 && !off.CheckCollected(); ++frame) Step();
  ASSERT_TRUE(off.CheckCollected());
  // The 2 left in the chain plus the candle's 21: the layer gained while loose counts once it is
  // collected.
  EXPECT_FLOAT_EQ(price->GetRawPrice(), 23);
}

TEST_F(CandleChainTest, MeltingAFullMeltTimeStripsALayerAndStartsAgain) {
  world.clock().fixedDeltaTime = 0.0625f;
  settings.totalMeltDuration = 0.25f;  // four steps
  movement->SetSpeed(25);
  CollectableCandle& c = AddChainCandle();
  c.AddColorLayer({1, 0, 0, 1});
  Step(20);
  engine::Material& wax = *c.gameObject().GetComponent<engine::MeshRenderer>()->SharedMaterial(0);
  c.StartMelt();
  // Each call adds one fixed step: 3 x 0.0625 = 0.1875 s, which is 0.75 of the 0.25 s melt time.
  for (int i = 0; i < 3; ++i) c.Melt();
  EXPECT_EQ(c.LayerCount(), 2);
  EXPECT_FLOAT_EQ(wax.GetFloat("MeltAmount"), 0.75f);
  EXPECT_EQ(movement->GetSpeed(), 12);  // slowed while melting
  // The fourth call reaches 0.25 s, takes the layer and sets both the timer and the material's
  // melt amount back to 0.
  c.Melt();
  EXPECT_EQ(c.LayerCount(), 1);
  EXPECT_EQ(c.MeltedDuration(), 0);
  EXPECT_EQ(wax.GetFloat("MeltAmount"), 0);
  EXPECT_TRUE(c.horizontalMeltingParticleSystem->IsPlaying());
  c.StopMelt();
  Step(30);
  EXPECT_EQ(movement->GetSpeed(), 25);
}

TEST_F(CandleChainTest, APoolRepairsMeltingButNeverLeavesMoreThanOneSecond) {
  world.clock().fixedDeltaTime = 0.0625f;
  settings.totalMeltDuration = 4;
  CollectableCandle& c = AddChainCandle();
  for (int i = 0; i < 40; ++i) c.Melt();  // 2.5 s
  c.DrownCandleInPool();
  c.LiftCandleFromPool();
  EXPECT_FLOAT_EQ(c.MeltedDuration(), 1);  // 2.0 after the repair, held at 1
  engine::Material& wax = *c.gameObject().GetComponent<engine::MeshRenderer>()->SharedMaterial(0);
  // 1 s of the 4 s melt time. The long melt time also keeps the 2.5 s of melting from stripping a
  // layer.
  EXPECT_FLOAT_EQ(wax.GetFloat("MeltAmount"), 0.25f);
}

TEST_F(CandleChainTest, ALostCandleLeavesBreaksTheChainAheadAndIsThrownAway) {
  auto chain = AddChain(3);
  engine::LogCapture log;
  chain[1]->LoseCandle();
  EXPECT_TRUE(log.Contains("LoseCandle", engine::LogLevel::Info));
  EXPECT_EQ(stack->GetStackableCount(), 1);
  EXPECT_FLOAT_EQ(price->GetRawPrice(), 1);
  EXPECT_EQ(chain[1]->Body()->velocity, Vec3(-6, 6, 0));
  EXPECT_EQ(chain[2]->gameObject().Tag(), "CollectableCandle");
  engine::Ref<engine::GameObject> thrown = chain[1]->gameObject();
  // The reference turns false once the object is destroyed: still there after 55 steps, gone after
  // 65, so about one second after the throw.
  Step(55);
  EXPECT_TRUE(thrown);
  Step(10);
  EXPECT_FALSE(thrown);

  chain[0]->LoseCandle();  // the last one stays
  EXPECT_EQ(stack->GetStackableCount(), 1);
}

TEST_F(CandleChainTest, CandlesTouchingTheFinishAreRecordedAndStopRolling) {
  auto chain = AddChain(2);
  engine::GameObject& finish = world.CreateGameObject("Finish");
  finish.SetTag("Finish");
  auto& box = finish.AddComponent<engine::BoxCollider>();
  box.isTrigger = true;
  chain[1]->OnTriggerEnter(box);
  chain[1]->OnTriggerEnter(box);
  EXPECT_TRUE(stack->LevelEnded());
  EXPECT_EQ(stack->finishedRbs.size(), 2u);  // a second touch lists it again
  EXPECT_FALSE(chain[1]->rolling->IsRolling());
  // Only the candle that touched the finish stops; its neighbour in the chain rolls on.
  EXPECT_TRUE(chain[0]->rolling->IsRolling());
}

}  // namespace
