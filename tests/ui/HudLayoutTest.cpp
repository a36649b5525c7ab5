// The heads-up display and the pre-level screen of the real game scene, laid out on a tall
// and on a wide screen: the money label on one line for any amount, the start prompt and the
// upgrade buttons clear of the runner, the menus' texts on the lines they were made for.
#include <gtest/gtest.h>

#include <string>

#include "core/ControlNames.h"
#include "core/widgets/CurrencyUI.h"
#include "flow/SessionManager.h"
#include "levelend/BrandFontChoice.h"
#include "levelend/BrandingCanvasController.h"
#include "platform/World.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/GameProcess.h"
#include "support/GameSessionFixture.h"
#include "support/OnScreen.h"
#include "ui/UIManager.h"

namespace {

using engine::UIRect;
using engine::Vec2;
using testsupport::Overlap;

// Boots the real scene at a tall and at a wide screen size and measures what the layout made of
// it. BootToMenu brings the session to its waiting state and sets the screen size, RectOf and
// Runner turn scene objects into screen rectangles, and LayoutOf reads line counts and glyph sizes
// from a text. The tests then compare these rectangles for overlap and these counts with one line.
// Screen sizes are tried one after the other, with the world torn down in between.
const Vec2 kTall{1080, 1920};
const Vec2 kWide{1920, 1080};

// How a text was laid out in the rectangle it is drawn in.
struct Laid {
  size_t lines = 0;
  float widest = 0;
  float width = 0;  // of its rectangle
  float size = 0;   // em of its first glyph
};
// Asks the text for its layout in its own frame, so widths and rectangle are in the same units. A
// text without lines gives 0 lines and a widest of 0.
Laid LayoutOf(const engine::Text& text) {
  const auto* rect = text.gameObject().GetComponent<engine::RectTransform>();
  const engine::UIRect box = rect->Frame().rect;
  const engine::Text::Layout& layout = text.LayoutFor(box);
  Laid laid;
  laid.lines = layout.lineWidths.size();
  for (float w : layout.lineWidths) laid.widest = std::max(laid.widest, w);
  laid.width = box.Size().x;
  // An empty text has no first glyph, so its size is 0 instead of a read past an empty list.
  laid.size = layout.glyphs.empty() ? 0 : layout.glyphs.front().size;
  return laid;
}

class HudLayoutTest : public testsupport::GameSessionFixture {
 protected:
  void BootToMenu(Vec2 screen, const std::string& remote = "{}") {
    Boot(remote);
    // The size can be set only once Boot has made the world. The steps that follow then lay the
    // screens out for it.
    world->input().screenSize = screen;
    ASSERT_TRUE(StepUntil([] { return SessionManager::Instance()->IsWaitingForStartInput(); }));
    // Further steps after the session starts waiting, so that what still moves or switches on the
    // menu comes to rest before anything is measured.
    Step(120);
  }
  static UIRect RectOf(const char* name) {
    engine::GameObject* object = engine::World::Current().FindGameObject(name);
    // An object that is absent or hidden yields a default rectangle. Tests that rely on a real one
    // check it with Empty first.
    if (!object || !object->ActiveInHierarchy()) return {};
    return object->GetComponent<engine::RectTransform>()->ScreenRect();
  }
  // The runner's body as the camera shows it.
  static UIRect Runner(Vec2 screen) {
    engine::GameObject* body = engine::World::Current().FindGameObject("Body");
    const engine::Camera* camera = engine::Camera::Main();
    if (!body || !camera) return {};
    // Projects the mesh's world bounds through the main camera, so the runner can be compared with
    // interface rectangles in screen units.
    return testsupport::BoundsOnScreen(body->GetComponent<engine::MeshRenderer>()->WorldBounds(),
                                       *camera, screen);
  }
};

TEST_F(HudLayoutTest, TheMoneyLabelStaysOneLineForAnyAmountBesideTheLevelBar) {
  for (Vec2 screen : {kTall, kWide}) {
    SCOPED_TRACE(screen.x);
    BootToMenu(screen);
    UIManager& ui = *UIManager::Instance();
    const engine::Text& label = *ui.currencyUI->currencyText;
    // From the shortest text to the largest 32-bit signed int, whose ten digits need the most
    // room.
    for (int amount : {0, 9999, 334983, 2147483647}) {
      ui.SetCoin(amount);
      EXPECT_EQ(label.text(), CurrencyUI::Format(amount));
      const Laid laid = LayoutOf(label);
      EXPECT_EQ(laid.lines, 1u) << amount;
      // Half a unit is allowed for rounding. The next check makes sure the line was not fitted by
      // going below the smallest font size.
      EXPECT_LE(laid.widest, laid.width + 0.5f) << amount << " runs out of its panel";
      EXPECT_GE(laid.size, label.minFontSize) << amount;
    }
    EXPECT_FALSE(Overlap(ui.currencyPanel->ScreenRect(), RectOf("LevelProgress")));
    // Ends this game before the loop boots the next one at the other screen size.
    world.reset();
  }
}

TEST_F(HudLayoutTest, TheStartPromptAndTheUpgradeButtonsLeaveTheRunnerInView) {
  for (Vec2 screen : {kTall, kWide}) {
    SCOPED_TRACE(screen.x);
    BootToMenu(screen);
    const UIRect runner = Runner(screen);
    ASSERT_FALSE(runner.Empty());
    // The lower edge lies above 0, so the runner is not cut off by the bottom of the screen.
    EXPECT_GT(runner.min.y, 0);
    const UIRect prompt = RectOf("Prompt");
    ASSERT_FALSE(prompt.Empty());
    EXPECT_FALSE(Overlap(prompt, runner)) << "TAP TO START runs across the runner";
    for (const char* control : {ControlNames::kLongerStackButton, ControlNames::kBonusButton}) {
      EXPECT_FALSE(Overlap(RectOf(control), runner)) << control << " covers the runner";
      EXPECT_FALSE(Overlap(RectOf(control), prompt)) << control << " covers the prompt";
    }
    for (const char* control : {ControlNames::kShopButton, ControlNames::kSettingsButton}) {
      EXPECT_FALSE(Overlap(RectOf(control), prompt)) << control;
    }
    EXPECT_FALSE(Overlap(RectOf("SwerveTutorial"), prompt));
    const engine::Transform* caption = world->FindGameObject("Prompt")->transform().Find("Text");
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(LayoutOf(*caption->gameObject().GetComponent<engine::Text>()).lines, 1u);
    world.reset();
  }
}

TEST_F(HudLayoutTest, TheStoresPreviewSubtitleIsOneLineAndTheBrandPopupMarksThePickedFont) {
  testsupport::PlantSaveAtLevel(data.Path(), 10);
  // Level 10 is past the brand button's level 2 and far below a shop start of 1000, so the brand
  // button is there and the shop does not land over the menu.
  BootToMenu(kTall, R"({"brand_name_level": 2, "shop_force_land_start": 1000})");
  presses.Press(ControlNames::kSmallBusinessButton);
  ASSERT_TRUE(StepUntil([] { return Shown("SeeBusinessCanvas"); }, 120));
  for (const char* line : {"Title", "Hint"}) {
    const engine::Transform* text = world->FindGameObject("Banner")->transform().Find(line);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(LayoutOf(*text->gameObject().GetComponent<engine::Text>()).lines, 1u) << line;
  }
  presses.Press(ControlNames::kSmallBusinessCloseButton);
  // Lets the preview finish closing and the menu come back before the next button is pressed.
  Step(120);

  presses.Press(ControlNames::kBrandButton);
  ASSERT_TRUE(StepUntil([] { return Shown("BrandingCanvas"); }, 120));
  auto* popup = world->FindObjectOfType<BrandingCanvasController>();
  ASSERT_NE(popup, nullptr);
  // Gives the index of the marked font only if exactly one choice is marked. With none, or with 1
  // and 3 both marked, count is 0 or 2 and the result is -1.
  auto marked = [&] {
    int chosen = -1, count = 0;
    for (const engine::Ref<BrandFontChoice>& choice : popup->fontChoices) {
      // The comma keeps both updates under the one condition.
      if (choice && choice->ShownChosen()) chosen = choice->fontIndex, ++count;
    }
    return count == 1 ? chosen : -1;
  };
  EXPECT_EQ(marked(), popup->ChosenFontIndex());
  // The control's name is the shared prefix with the font's index after it, here index 2.
  presses.Press(ControlNames::kBrandFontButton + std::string("2"));
  Step(2);
  EXPECT_EQ(popup->ChosenFontIndex(), 2);
  EXPECT_EQ(marked(), 2) << "the picked font, and it alone";
}

}  // namespace
