// Pieces of the game's screens on a bare canvas: the coordinator's press test, the info
// line, moving an element between parents in place, and the best score's confetti.
#include <gtest/gtest.h>

#include <string>

#include "core/widgets/ConfettiHandler.h"
#include "core/widgets/InfoTextManager.h"
#include "core/widgets/ScreenKit.h"
#include "platform/Log.h"
#include "platform/render/ParticleEffect.h"
#include "platform/ui/Button.h"
#include "platform/ui/UIFixture.h"
#include "ui/MenuScreens.h"
#include "ui/UIManager.h"

namespace {

using engine::Vec2;

// Builds single pieces of the screens on the fixture's bare canvas and drives them by hand,
// without loading the game. The tests place elements, set the input state or call the piece
// directly, step the world in slices of 0.02 s and read back positions, scales and messages. A
// step usually comes before the first check, so that the new components have run once. The
// constants are points that hit the test button, the test picture or neither.
class ScreenPiecesTest : public uitest::UIFixture {
 protected:
  // Screen points of the reference-sized screen (the canvas' middle is 540, 960).
  static constexpr Vec2 kOnButton{540, 960 + 300};
  // The picture sits 300 below the canvas' middle, so the point is 540, 660.
  static constexpr Vec2 kOnPicture{540, 960 - 300};
  static constexpr Vec2 kOnNothing{100, 100};
};

TEST_F(ScreenPiecesTest, OnlyAPressOnAButtonIsNotNonButtonSpace) {
  UIManager& ui = canvasObject->AddComponent<UIManager>();
  engine::GameObject& button = Element("Button", {300, 150}, {0, 300});
  Picture(button);
  button.AddComponent<engine::Button>();
  engine::GameObject& picture = Element("Picture", {300, 150}, {0, -300});
  Picture(picture);  // catches presses, but is no button
  world.Step(0.02f);

  // One press and the answer expected for it. A picture catches the press but still counts as
  // non-button space, as empty space does.
  struct Case {
    const char* what;
    bool mouse, touch;
    Vec2 at;
    bool nonButton;
  };
  const Case cases[] = {
      {"mouse on a button", true, false, kOnButton, false},
      {"mouse on a plain picture", true, false, kOnPicture, true},
      {"mouse on empty space", true, false, kOnNothing, true},
      {"finger on a button", false, true, kOnButton, false},
      {"finger on empty space", false, true, kOnNothing, true},
      {"no press at all", false, false, kOnNothing, false},
  };
  for (const Case& c : cases) {
    engine::InputState& input = world.input();
    input.BeginFrame();
    // Drops the finger of the row before, which would otherwise count as a press in the rows
    // without one.
    input.touches.clear();
    input.mousePressed = c.mouse;
    input.mousePosition = c.at;
    // A finger that began in this very frame and has not moved.
    if (c.touch) input.touches.push_back({0, c.at, Vec2(0), engine::TouchPhase::Began});
    // Without a press the answer is false, even though the point lies on nothing.
    EXPECT_EQ(ui.IsClickedOnNonButtonSpace(), c.nonButton) << c.what;
  }
}

TEST_F(ScreenPiecesTest, AnInfoLineOnScreenDropsTheNextRequestUntilItHasShrunkAway) {
  MenuScreens::BuildInfoLine(*canvasObject);
  world.Step(0.02f);
  InfoTextManager& info = *InfoTextManager::Instance();
  info.ShowInfo("AD IS NOT READY", 65);
  EXPECT_TRUE(info.IsShowing());
  EXPECT_EQ(info._infoText->VisibleText(), "AD IS NOT READY");
  EXPECT_EQ(info._infoText->fontSize, 65);

  // Twenty steps make 0.4 s, enough to grow in fully but not to start leaving.
  for (int i = 0; i < 20; ++i) world.Step(0.02f);
  EXPECT_FLOAT_EQ(info._infoText->transform().LocalScale().x, 1);  // grown in, staying
  // The request is dropped, not queued: the first message stays, and the second has to be asked
  // for again later.
  info.ShowInfo("SECOND", 40);
  EXPECT_EQ(info.Message(), "AD IS NOT READY");

  // The line's whole life, from growing in through staying to shrinking away. As 0.4 s have
  // already passed, stepping through all of it ends after the line is gone.
  const float total = info._textStartDuration + info._animationEndDelay + info._textEndDuration;
  for (float t = 0; t < total; t += 0.02f) world.Step(0.02f);
  EXPECT_FALSE(info.IsShowing());
  EXPECT_FLOAT_EQ(info._infoText->transform().LocalScale().x, 0);
  info.ShowInfo("SECOND", 40);
  EXPECT_EQ(info.Message(), "SECOND");
}

TEST_F(ScreenPiecesTest, AnElementMovedUnderAnotherParentStaysWhereItShows) {
  // A card that is offset, smaller and half scaled, with children before the new slot.
  engine::GameObject& card = Element("Card", {800, 1200}, {60, -80});
  // Taken over unchanged, the panel's 280 by 100 would show as 140 by 50 under this scale, so the
  // move has to make up for it.
  card.transform().SetLocalScale(engine::Vec3(0.5f));
  for (int i = 0; i < 6; ++i) Element("Child" + std::to_string(i), {10, 10}, Vec2(0), &card);
  engine::GameObject& panel = Element("Panel", {280, 100});
  engine::RectTransform& rect = *panel.GetComponent<engine::RectTransform>();
  // Anchored to the parent's top right corner, so a parent of another size would shift the panel
  // as well.
  rect.Anchor({1, 1}, {280, 100}, {-36, -60});
  const engine::UIRect before = rect.ScreenRect();

  // Slot 4 among six children puts the panel between Child3 and Child4, not at the end.
  ScreenKit::SetParentKeepingPlacement(rect, card.transform(), 4);
  EXPECT_EQ(panel.transform().SiblingIndex(), 4);
  const engine::UIRect after = rect.ScreenRect();
  EXPECT_NEAR(after.min.x, before.min.x, 0.01f);
  EXPECT_NEAR(after.min.y, before.min.y, 0.01f);
  EXPECT_NEAR(after.max.x, before.max.x, 0.01f);
  EXPECT_NEAR(after.max.y, before.max.y, 0.01f);

  // Under a parent scaled to nothing nothing can be kept: a warning, and no broken numbers.
  engine::GameObject& gone = Element("Gone", {800, 1200});
  gone.transform().SetLocalScale(engine::Vec3(0));
  engine::LogCapture log;
  ScreenKit::SetParentKeepingPlacement(rect, gone.transform(), 0);
  EXPECT_TRUE(log.Contains("scaled to nothing", engine::LogLevel::Warning));
  // Making up for a scale of 0 would mean dividing by it, which gives infinity or not-a-number.
  // Those values must not reach the rectangle or the scale.
  EXPECT_TRUE(std::isfinite(rect.anchoredPosition.x) && std::isfinite(rect.sizeDelta.x));
  EXPECT_TRUE(std::isfinite(panel.transform().LocalScale().x));
}

TEST_F(ScreenPiecesTest, ConfettiPopsEveryEffectOfBothSidesBesideWhatTheCameraLooksAt) {
  engine::GameObject& tower = world.CreateGameObject("Tower");
  tower.transform().SetPosition({0, 40, 300});
  ConfettiHandler& confetti = world.CreateGameObject("Managers").AddComponent<ConfettiHandler>();
  // The anchor is what the two sides are placed around. Here it stands in for the place the camera
  // looks at.
  confetti.viewAnchor = tower.transform();
  world.Step(0.02f);
  // Collects the effects under one side, so the checks cover the nested ones and not just the
  // side's own.
  auto effects = [](engine::ParticleEffect* side) {
    return side->gameObject().GetComponentsInChildren<engine::ParticleEffect>();
  };
  for (engine::ParticleEffect* side : {confetti.leftConfetti.Get(), confetti.rightConfetti.Get()}) {
    ASSERT_NE(side, nullptr);
    for (engine::ParticleEffect* effect : effects(side)) EXPECT_FALSE(effect->IsAlive());
  }

  // Moved after the handler has run once. A position remembered from the start would give a height
  // near 40 instead of 90.
  tower.transform().SetPosition({0, 90, 300});  // the tower rose meanwhile
  confetti.PopConfetti();
  const engine::Vec3 left = confetti.leftConfetti->transform().Position();
  const engine::Vec3 right = confetti.rightConfetti->transform().Position();
  EXPECT_LT(left.x, 0);
  EXPECT_GT(right.x, 0);
  EXPECT_NEAR(left.y, 90, 5);
  EXPECT_NEAR(right.z, 300, 5);
  for (engine::ParticleEffect* side : {confetti.leftConfetti.Get(), confetti.rightConfetti.Get()}) {
    // The particles are there right after the pop, without a step in between.
    for (engine::ParticleEffect* effect : effects(side)) EXPECT_GT(effect->ParticleCount(), 0u);
  }
}

}  // namespace
