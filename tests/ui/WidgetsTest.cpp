// Small pieces of the screens: breathing buttons, texts that shrink to stay on one line,
// bars over a range, and cards that shrink to fit a wide screen.
#include <gtest/gtest.h>

#include "core/widgets/ScaleToFit.h"
#include "core/widgets/UIBreather.h"
#include "platform/tween/Ease.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFixture.h"

namespace uitest {
namespace {

using engine::Vec2;

// Checks small widgets one by one on the fixture's canvas, by stepping the world a known time or
// asking for a layout and comparing the numbers with values worked out by hand. The breather and
// the fitting card act through the object's scale, which ScaleOf reads, while the text and the
// slider answer directly. Steps fixes the time per step at 0.05 s unless told otherwise, so ten
// steps are one half-breath of the breather.
class WidgetsTest : public UIFixture {
 protected:
  void Steps(int n, float dt = 0.05f) {
    for (int i = 0; i < n; ++i) world.Step(dt);
  }
  float ScaleOf(const engine::GameObject& object) const {
    return object.transform().LocalScale().x;
  }
};

TEST_F(WidgetsTest, ABreatherSwellsWhileEnabledStopsWhenDisabledAndStartsOverFromOne) {
  engine::GameObject& button = Element("Button", {200, 100});
  UIBreather& breather = button.AddComponent<UIBreather>(1.2f, 0.5f);
  EXPECT_TRUE(breather.Breathing());
  // Half-breaths of 0.5 s, easing in and out: up to 1.2, then back to 1.
  Steps(5);  // 0.25 s
  // Half of the 0.5 s is half of the ease, where the symmetric curve gives 0.5, so the scale is
  // near 1.1.
  EXPECT_NEAR(ScaleOf(button), 1 + 0.2f * engine::EaseValue(engine::Ease::InOutSine, 0.5f), 1e-3f);
  Steps(5);
  EXPECT_NEAR(ScaleOf(button), 1.2f, 1e-3f);
  Steps(10);
  EXPECT_NEAR(ScaleOf(button), 1.0f, 1e-3f);
  Steps(3);
  // Three steps into the next swell, 0.15 s of 0.5 s, the scale is about 1.04. It must differ from
  // 1, or the two checks after disabling could not tell staying from starting over.
  const float held = ScaleOf(button);
  ASSERT_GT(held, 1.01f);

  button.SetActive(false);
  EXPECT_FALSE(breather.Breathing());
  Steps(4);
  EXPECT_FLOAT_EQ(ScaleOf(button), held) << "disabled, it stays where it was";
  button.SetActive(true);
  EXPECT_FLOAT_EQ(ScaleOf(button), 1) << "enabled, it starts over";
  EXPECT_TRUE(breather.Breathing());
  Steps(10);
  EXPECT_NEAR(ScaleOf(button), 1.2f, 1e-3f);
  // Enabled again while breathing: still one breath, from 1.
  breather.SetEnabled(false);
  // If the earlier breath were still running beside the new one, the scale after half a breath
  // would not come out at 1.2.
  breather.SetEnabled(true);
  EXPECT_FLOAT_EQ(ScaleOf(button), 1);
  Steps(10);
  EXPECT_NEAR(ScaleOf(button), 1.2f, 1e-3f);
}

TEST_F(WidgetsTest, AShrinkingTextKeepsItsLineAndWrapsNever) {
  engine::GameObject& label = Element("Money", {176, 100});
  engine::Text& text = label.AddComponent<engine::Text>();
  text.fontSize = 56;
  text.richText = false;
  const engine::UIRect box = label.GetComponent<engine::RectTransform>()->Frame().rect;
  // Lays the current text out anew on each call, so it follows later changes to the text and its
  // settings.
  auto lines = [&] { return text.LayoutFor(box).lineWidths.size(); };
  text.SetText("2147483647 $");
  ASSERT_GT(lines(), 1u) << "the fault: a plain text wraps the amount";

  text.shrinkToFit = true;
  text.minFontSize = 20;
  struct Case {
    const char* text;
    bool shrinks;
  };
  // The short amount fits at the full size of 56 and must keep it. The longer ones must become
  // smaller.
  for (const Case& c : {Case{"0 $", false}, {"9999 $", true}, {"2147483647 $", true}}) {
    text.SetText(c.text);
    const engine::Text::Layout& layout = text.LayoutFor(box);
    ASSERT_EQ(layout.lineWidths.size(), 1u) << c.text;
    EXPECT_LE(layout.lineWidths[0], box.Size().x + 1e-3f) << c.text;
    // The first glyph's size shows whether the text was scaled down.
    EXPECT_EQ(layout.glyphs.front().size < 56, c.shrinks) << c.text;
  }
  // Never below its floor: then it runs over, still on one line.
  text.minFontSize = 50;
  // At 50 the long amount still does not fit into 176 units, so it is the floor that decides and
  // not the width.
  text.SetText("2147483647 $");
  const engine::Text::Layout& floored = text.LayoutFor(box);
  EXPECT_EQ(floored.lineWidths.size(), 1u);
  EXPECT_FLOAT_EQ(floored.glyphs.front().size, 50);
  EXPECT_GT(floored.lineWidths[0], box.Size().x);
}

TEST_F(WidgetsTest, ABarOverARangeIsFullAtItsTop) {
  engine::GameObject& bar = Element("Bar", {400, 40});
  engine::GameObject& fill = Element("Fill", {0, 0}, Vec2(0), &bar);
  engine::Slider& slider = bar.AddComponent<engine::Slider>();
  slider.fillRect = *fill.GetComponent<engine::RectTransform>();
  slider.maxValue = 0.9f;
  struct Case {
    float set, value, share;
  };
  // Shares are taken over the range: 0.45 of 0.9 is 0.5. Values outside are clamped, so 1 becomes
  // 0.9 with a full bar, and -1 becomes 0 with an empty one.
  for (const Case& c : {Case{0.45f, 0.45f, 0.5f}, {0.9f, 0.9f, 1}, {1, 0.9f, 1}, {-1, 0, 0}}) {
    slider.SetValue(c.set);
    EXPECT_FLOAT_EQ(slider.Value(), c.value) << c.set;
    EXPECT_FLOAT_EQ(slider.FillShare(), c.share) << c.set;
    // The share reaches the screen as the fill's right anchor, so half a share covers half of the
    // bar.
    EXPECT_FLOAT_EQ(slider.fillRect->anchorMax.x, c.share) << c.set;
  }
}

TEST_F(WidgetsTest, ACardShrinksToFitAWideScreenAndNeverGrows) {
  // Width and height count equally. On the wide screen their ratios to 1080 x 1920 are about 1.78
  // and 0.5625, which balance out to a scale of 1.
  canvas->matchWidthOrHeight = 0.5f;  // as the game's canvases
  engine::GameObject& card = Element("Card", {1080, 1500});
  ScaleToFit& fit = card.AddComponent<ScaleToFit>(Vec2(0, 90));
  struct Case {
    Vec2 screen;
    float scale;
  };
  // The canvas keeps 1080 x 1920 units on a tall phone, 1920 x 1080 on a wide screen.
  for (const Case& c : {Case{{1080, 1920}, 1}, {{1920, 1080}, 1080.0f / 1680}}) {
    world.input().screenSize = c.screen;
    // The new screen size takes effect in the step, so the scale is read only after it.
    world.Step(0.02f);
    // The margin of 90 counts above and below, so the card needs 1500 + 180 = 1680 units of
    // height. The wide screen has 1080, which gives about 0.643. The tall one has 1920, and the
    // result is capped at 1.
    EXPECT_NEAR(ScaleOf(card), c.scale, 1e-4f) << c.screen.x;
    const engine::UIRect shown = card.GetComponent<engine::RectTransform>()->ScreenRect();
    EXPECT_GE(shown.min.y, -0.5f);
    EXPECT_LE(shown.max.y, c.screen.y + 0.5f);
  }
  // Room of 4000 by 4000 would allow more than twice the size, but the scale stays at 1.
  EXPECT_FLOAT_EQ(fit.FitScale({4000, 4000}), 1);
}

}  // namespace
}  // namespace uitest
