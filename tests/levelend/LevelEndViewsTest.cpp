// What the player sees of the world over a whole level in the real game scene, played by the
// bot: the stations' gain texts keep one size on screen and stay clear of the heads-up
// panels, the street shows all four stores clear of the banner and the continue button, and
// the scores of the wall show whole beside the tower, never under the money panel.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "backends/headless/AutoplayBot.h"
#include "candles/StationLooks.h"
#include "core/widgets/CameraRaiser.h"
#include "flow/GameBoot.h"
#include "flow/SessionManager.h"
#include "levelend/LevelEndWall.h"
#include "levelend/LevelEndWallLayer.h"
#include "platform/World.h"
#include "platform/camera/CameraBrain.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/Camera.h"
#include "platform/render/Text3D.h"
#include "platform/ui/RectTransform.h"
#include "support/FrameTime.h"
#include "support/GameProcess.h"
#include "support/OnScreen.h"
#include "support/TempDataDirectory.h"
#include "ui/UIManager.h"

namespace {

using engine::UIRect;
using engine::Vec2;
using testsupport::Overlap;

using testsupport::kDt;
const Vec2 kScreen{1080, 1920};

class LevelEndViewsTest : public testing::Test {
 protected:
  void SetUp() override {
    // Level 2, with its wax pools; a best score above what it earns, so the best-score view
    // comes after the rise.
    testsupport::WriteText(data.Path() / "Saves" / "app_data.dat",
                           R"({"levelNumber":2,"lastPlayedUniqueLevel":2,"playerHighScore":400})");
    testsupport::WriteText(data.Path() / "remote_config.json",
                           R"({"android_loading_duration": 0.2})");
    engine::PlayerPrefs::ResetForTests();
    std::string error;
    ASSERT_TRUE(game.Load(BootOptions{}, &error)) << error;
    world = std::make_unique<engine::World>();
    world->SetInputSource(&bot);
    game.Start();
    for (int i = 0; i < 600 && !SessionManager::Instance(); ++i) world->Step(kDt);
    ASSERT_NE(SessionManager::Instance(), nullptr);
    world->Step(kDt);
  }
  void TearDown() override {
    world.reset();
    engine::PlayerPrefs::ResetForTests();
  }

  static UIRect Hud(const char* path) {
    engine::GameObject* canvas = engine::World::Current().FindGameObject("Canvas");
    engine::Transform* found = canvas ? canvas->transform().Find(path) : nullptr;
    if (!found || !found->gameObject().ActiveInHierarchy()) return {};
    return found->gameObject().GetComponent<engine::RectTransform>()->ScreenRect();
  }
  // The heads-up panels that can be on screen over the level.
  static std::vector<UIRect> HudPanels() {
    UIRect money{};
    if (UIManager* ui = UIManager::Instance(); ui && ui->currencyPanel) {
      money = ui->currencyPanel->ScreenRect();
    }
    return {money, Hud("Hud/LevelProgress"), Hud("PreLevelMenu/SettingsButton")};
  }

  testsupport::TempDataDirectory data;
  GameBoot game;
  AutoplayBot bot;
  std::unique_ptr<engine::World> world;
};

TEST_F(LevelEndViewsTest, TheWorldKeepsClearOfTheHudAndEveryLevelEndViewShowsWhatItIsFor) {
  auto* raiser = world->FindObjectOfType<CameraRaiser>();
  auto* wall = world->FindObjectOfType<LevelEndWall>();
  ASSERT_TRUE(raiser && wall);
  float nearestGain = 0;
  int gainFrames = 0, streetFrames = 0, raiseFrames = 0, bestFrames = 0, scoresSeen = 0;
  for (int frame = 0; frame < 6000 && !SessionManager::Instance()->LevelEndCardShown(); ++frame) {
    world->Step(kDt);
    const engine::Camera* camera = engine::Camera::Main();
    const auto* brain = camera ? camera->gameObject().GetComponent<engine::CameraBrain>() : nullptr;
    ASSERT_TRUE(camera && brain);
    if (brain->IsBlending()) continue;  // the views are judged once they have arrived
    const std::string& view = raiser->LiveCamera();
    const std::vector<UIRect> hud = HudPanels();

    if (view == "game") {
      for (engine::Text3D* text : world->FindObjectsOfType<engine::Text3D>()) {
        if (text->gameObject().Name() != "GainText" || text->color.a <= 0) continue;
        const UIRect box = testsupport::TextOnScreen(*text, *camera, kScreen);
        if (box.Empty() || !Overlap(box, {Vec2(0), kScreen})) continue;
        ++gainFrames;
        // The em spans at most the popped share of the screen, however near the gate.
        const float em = text->fontSize * engine::Text3D::kWorldUnitsPerPoint *
                         text->transform().LossyScale().y * text->ScreenScaleThrough(*camera);
        const float depth = camera->WorldToScreenPoint(text->transform().Position(), kScreen).z;
        const float share = em / (2 * depth * std::tan(glm::radians(camera->fieldOfView) * 0.5f));
        nearestGain = std::max(nearestGain, share);
        EXPECT_LE(share, StationLooks::kGainTextScreenShare * 1.01f) << "frame " << frame;
        for (const UIRect& panel : hud) {
          EXPECT_FALSE(Overlap(box, panel)) << text->Text() << " under the HUD, frame " << frame;
        }
      }
    } else if (view == "business") {
      ++streetFrames;
      // The four plots stand on screen above the continue button and the banner, the back
      // row in front of the wall.
      for (int s = 0; s < 4; ++s) {
        engine::GameObject* plot = world->FindGameObject("Plot" + std::to_string(s));
        ASSERT_NE(plot, nullptr);
        const engine::Vec3 at = camera->WorldToScreenPoint(plot->transform().Position(), kScreen);
        EXPECT_GT(at.x, 0) << s;
        EXPECT_LT(at.x, kScreen.x) << s;
        EXPECT_GT(at.y, kScreen.y * 0.2f) << s;
        EXPECT_LT(plot->transform().Position().z, wall->transform().Position().z - 1) << s;
      }
      engine::GameObject* sign = world->FindGameObject("BrandSign");
      ASSERT_NE(sign, nullptr);
      EXPECT_GT(camera->WorldToScreenPoint(sign->transform().Position(), kScreen).y,
                kScreen.y * 0.2f);
    } else if (view == "raising" || view == "highscore") {
      (view == "raising" ? raiseFrames : bestFrames)++;
      for (const engine::Ref<LevelEndWallLayer>& layer : wall->wallLayers) {
        const engine::Text3D* score = layer ? layer->scoreTextField.Get() : nullptr;
        if (!score) continue;
        const UIRect box = testsupport::TextOnScreen(*score, *camera, kScreen);
        if (!Overlap(box, {Vec2(0), kScreen}) || box.max.y > kScreen.y) continue;
        ++scoresSeen;
        EXPECT_GE(box.min.x, 0) << score->Text() << " cut at the left edge";
        EXPECT_LE(box.max.x, kScreen.x) << score->Text() << " cut at the right edge";
        for (const UIRect& panel : hud) {
          EXPECT_FALSE(Overlap(box, panel)) << score->Text() << " under the HUD, frame " << frame;
        }
      }
      if (view == "highscore") {
        engine::GameObject* best = world->FindGameObject("Best");
        ASSERT_NE(best, nullptr);
        const UIRect tag =
            testsupport::TextOnScreen(*best->GetComponent<engine::Text3D>(), *camera, kScreen);
        const UIRect screen{Vec2(0), kScreen};
        EXPECT_TRUE(screen.Intersect(tag) == tag) << "the BEST tag in view";
      }
    }
  }
  ASSERT_TRUE(SessionManager::Instance()->LevelEndCardShown());
  EXPECT_GT(gainFrames, 10) << "the level's stations showed their gains";
  EXPECT_GT(nearestGain, StationLooks::kGainTextScreenShare * 0.9f) << "popped at full size";
  EXPECT_GT(streetFrames, 0);
  EXPECT_GT(raiseFrames, 0);
  EXPECT_GT(bestFrames, 0);
  EXPECT_GT(scoresSeen, 100);
}

}  // namespace
