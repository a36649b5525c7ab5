// The score wall in the real game scene: where it stands against the money tower, and where
// the tower's rise leaves it at the end of level 1.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "backends/headless/AutoplayBot.h"
#include "flow/GameBoot.h"
#include "flow/GameScenes.h"
#include "flow/SessionManager.h"
#include "levelend/LevelEndWall.h"
#include "levelend/LevelEndWallGenerator.h"
#include "levelend/LevelEndWallLayer.h"
#include "platform/World.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Text3D.h"
#include "support/FrameTime.h"
#include "support/TempDataDirectory.h"

namespace {

using testsupport::kDt;

class LevelEndWallSceneTest : public testing::Test {
 protected:
  void SetUp() override {
    testsupport::WriteText(data.Path() / "remote_config.json", "{}");
    engine::PlayerPrefs::ResetForTests();
    std::string error;
    ASSERT_TRUE(game.Load(BootOptions{}, &error)) << error;
    world = std::make_unique<engine::World>();
    world->SetInputSource(&bot);
    game.Start();
    ASSERT_TRUE(StepUntil([] { return SessionManager::Instance() != nullptr; }));
    Step(2);
    wall = world->FindObjectOfType<LevelEndWall>();
    ASSERT_NE(wall, nullptr);
  }
  void TearDown() override {
    world.reset();
    engine::PlayerPrefs::ResetForTests();
  }
  bool StepUntil(const std::function<bool()>& done, int maxFrames = 6000) {
    for (int i = 0; i < maxFrames && !done(); ++i) world->Step(kDt);
    return done();
  }
  void Step(int frames) {
    for (int i = 0; i < frames; ++i) world->Step(kDt);
  }
  engine::Transform& Tower() { return world->FindGameObject("MoneyTower")->transform(); }

  testsupport::TempDataDirectory data;
  GameBoot game;
  AutoplayBot bot;  // plays level 1 as the headless runs do
  std::unique_ptr<engine::World> world;
  LevelEndWall* wall = nullptr;
};

TEST_F(LevelEndWallSceneTest, TheWallStandsBehindTheTowerWithItsFootAtTheTowersStart) {
  ASSERT_FALSE(wall->wallLayers.empty());
  const engine::Vec3 foot = wall->wallLayers.front()->transform().Position();
  const engine::Vec3 tower = Tower().Position();
  EXPECT_FLOAT_EQ(foot.y, 0);
  EXPECT_FLOAT_EQ(tower.y, 0);
  EXPECT_FLOAT_EQ(foot.x, tower.x);
  EXPECT_GT(foot.z, tower.z + 2) << "behind the tower, seen from the raising camera";
  EXPECT_LT(foot.z, tower.z + 6);
  // A fresh player's best is 0: the marker waits one spacing below the foot.
  EXPECT_FLOAT_EQ(wall->highScoreIndicator->transform().Position().y, -wall->GetYSplit());
}

TEST_F(LevelEndWallSceneTest, TheRiseStopsAtTheLayerShowingWhatTheLevelEarned) {
  ASSERT_TRUE(StepUntil([] { return SessionManager::Instance()->LevelEndCardShown(); }));

  auto* counter = world->FindGameObject("Count")->GetComponent<engine::Text3D>();
  const int earned = std::stoi(counter->Text());
  const int step = wall->levelEndWallGenerator->scoreDifference;
  ASSERT_GE(earned, step) << "level 1 should raise the tower";
  LevelEndWallLayer* top = wall->LastActivatedLayer();
  ASSERT_NE(top, nullptr);
  EXPECT_LE(top->GetScore(), float(earned));
  EXPECT_GT(top->GetScore() + float(step), float(earned));
  // The first level is a new best: the stopping layer is gilded, the marker rode up.
  EXPECT_EQ(top->wallRenderer->SharedMaterial(), top->goldMaterial);
  EXPECT_FLOAT_EQ(wall->highScoreIndicator->transform().Position().y, Tower().Position().y);
}

}  // namespace
