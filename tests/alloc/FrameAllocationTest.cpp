// No frame of the game allocates on the heap once it has settled into a phase: the pre-level
// menu, the run (the chain following the runner along the track, a finger swerving it) and
// the store street, each counted over a few hundred frames of the real game. What happens to
// a candle (picked up, dipped, cut) may allocate; the stretch counted here has none of it.
#include <gtest/gtest.h>

#include <cmath>

#include "core/ControlNames.h"
#include "flow/GameScenes.h"
#include "movement/FrontStackMovementManager.h"
#include "movement/PlayerMovementController.h"
#include "persistence/LevelTemplateData.h"
#include "support/CountingNew.h"  // this program's operator new counts
#include "support/GameSessionFixture.h"

namespace {

// Presses what the test queues and swerves the first finger back and forth while it is down.
class Player final : public engine::InputSource {
 public:
  testsupport::Presses presses;
  bool swerving = false;

  void Poll(double realTime, engine::InputState& state) override {
    presses.Poll(realTime, state);
    if (!swerving) {
      state.touches.clear();
      return;
    }
    if (state.touches.empty()) {
      state.touches.push_back({0, {540, 400}, {0, 0}, engine::TouchPhase::Began});
      return;
    }
    engine::Touch& finger = state.touches[0];
    const float dx = 14.0f * std::cos(float(realTime) * 3.0f);
    finger.deltaPosition = {dx, 0};
    finger.position.x += dx;
    finger.phase = engine::TouchPhase::Moved;
  }
};

// No popup, no interstitial, a short loading screen.
constexpr const char* kQuiet = R"({"android_loading_duration": 0.2, "shop_force_land_start": 1000,
  "brand_name_level": 1000, "interstitial_trigger_on_level_end": false,
  "first_interstitial_level": 1000})";

class FrameAllocationTest : public testsupport::GameSessionFixture {
 protected:
  static constexpr int kSettle = 90;  // frames a phase may take to reach its steady state
  static constexpr int kCounted = 300;

  size_t AllocationsOver(int frames) {
    const size_t before = testsupport::Allocations();
    Step(frames);
    return testsupport::Allocations() - before;
  }

  Player player;
};

TEST_F(FrameAllocationTest, MenuRunAndStreetFramesDoNotAllocate) {
  input = &player;
  LoadGame(kQuiet);
  // A long bare track: seconds of running with nothing to pick up or cut.
  LevelTemplateData level;
  level.name = "Bare";
  level.trackLength = 400;
  TrackObjectEntry finish;
  finish.kind = "finish";
  finish.position = {0, 0, 400};
  level.objects.push_back(finish);
  game.Content().levels.assign(3, level);
  StartGame();

  Step(kSettle);
  EXPECT_EQ(AllocationsOver(kCounted), 0u) << "frames of the pre-level menu";

  player.presses.Press(ControlNames::kStartButton);
  player.swerving = true;
  Step(kSettle);
  ASSERT_GT(FrontStackMovementManager::Instance()->GetStackableCount(), 0);
  const engine::Transform& runner = PlayerMovementController::Instance()->transform();
  const engine::Vec3 from = runner.Position();
  EXPECT_EQ(AllocationsOver(kCounted), 0u) << "frames of the run";
  EXPECT_GT(runner.Position().z - from.z, 50) << "the runner ran";
  EXPECT_NE(runner.Position().x, from.x) << "and swerved";

  ASSERT_TRUE(StepUntil([] { return Shown(ControlNames::kBusinessPassedButton); }));
  player.swerving = false;
  Step(kSettle);
  EXPECT_EQ(AllocationsOver(kCounted), 0u) << "frames on the street";
}

}  // namespace
