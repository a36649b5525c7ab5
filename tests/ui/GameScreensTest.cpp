// The real game scene, headless: the start button is found where it is drawn and pressed
// by a finger there, and the screens' labels show the session's numbers.
#include <gtest/gtest.h>

#include "core/ControlNames.h"
#include "flow/GameBoot.h"
#include "flow/SessionManager.h"
#include "movement/PlayerMovementController.h"
#include "platform/ScriptedInput.h"
#include "platform/World.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIRaycaster.h"
#include "platform/ui/UISystem.h"
#include "support/TempDataDirectory.h"
#include "ui/LevelProgressUI.h"
#include "ui/UIManager.h"

namespace {

// Loads the game without a window, steps it until the session waits for a start input, then sends
// one scripted tap at the start button's drawn position. The session manager says when the run may
// start, the raycaster confirms which object lies under the point, and the world feeds the script
// in as input. The order matters: the tap comes only after the menus have settled.
TEST(GameScreensTest, ATouchOnTheStartButtonStartsTheRun) {
  testsupport::TempDataDirectory data;
  BootOptions boot;
  boot.dataDir = data.Path();
  GameBoot game;
  std::string error;
  ASSERT_TRUE(game.Load(boot, &error)) << error;
  engine::World world;
  game.Start();
  // At most 900 steps of 1/60 s, so 15 s of game time. The instance is tested for null on each
  // turn, before it is asked anything.
  for (int i = 0; i < 900 && !(SessionManager::Instance() &&
                               SessionManager::Instance()->IsWaitingForStartInput());
       ++i) {
    world.Step(1.0f / 60);
  }
  SessionManager* session = SessionManager::Instance();
  ASSERT_TRUE(session && session->IsWaitingForStartInput());
  for (int i = 0; i < 60; ++i) world.Step(1.0f / 60);  // menus switch input back on
  ASSERT_TRUE(session->IsWaitingForStartInput()) << "nothing starts the run by itself";

  engine::GameObject* start = world.FindGameObject(ControlNames::kStartButton);
  ASSERT_NE(start, nullptr);
  const engine::UIRect rect = start->GetComponent<engine::RectTransform>()->ScreenRect();
  // Three tenths of the height off the centre: 30 units for a button 100 high, inside its half
  // height of 50.
  const engine::Vec2 at = rect.Center() + engine::Vec2(0, rect.Size().y * 0.3f);
  EXPECT_EQ(engine::UIRaycaster::HitTest(at), start);

  // The screens draw: the level label is there with the session's text.
  UIManager* ui = UIManager::Instance();
  ASSERT_NE(ui, nullptr);
  ASSERT_TRUE(ui->levelProgressUI && ui->levelProgressUI->levelNumberTextField);
  EXPECT_EQ(ui->levelProgressUI->levelNumberTextField->text(), "Level 1");
  EXPECT_GT(engine::UISystem::Current().BuildDrawList({1080, 1920}).quads.size(), 20u);

  engine::ScriptedInput script;
  const double now = world.clock().unscaledTime;
  // Down and up fall into different steps. With steps of about 0.0167 s, the first passes 0.01 and
  // the up at 0.05 is not due before the third.
  script.Add({now + 0.01, engine::ScriptedEvent::Kind::TouchDown, "", at});
  script.Add({now + 0.05, engine::ScriptedEvent::Kind::TouchUp, "", at});
  world.SetInputSource(&script);
  for (int i = 0; i < 10; ++i) world.Step(1.0f / 60);
  // The script is destroyed before the world, since it was declared later, so the world lets go of
  // its pointer first.
  world.SetInputSource(nullptr);
  EXPECT_FALSE(session->IsWaitingForStartInput());
  ASSERT_NE(PlayerMovementController::Instance(), nullptr);
  EXPECT_TRUE(PlayerMovementController::Instance()->IsMoving());
  EXPECT_FALSE(start->ActiveInHierarchy());
}

}  // namespace
