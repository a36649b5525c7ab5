// Nine-slice panels keep their corners; filled images cover the share they are told.
#include <gtest/gtest.h>

#include "UIFixture.h"
#include "platform/ui/ProceduralSprites.h"
#include "platform/ui/UISystem.h"

namespace uitest {
namespace {

class ImageTest : public UIFixture {
 protected:
  const engine::UIDrawList& Draw() {
    return engine::UISystem::Current().BuildDrawList({1080, 1920});
  }
  // The area all quads cover (they never overlap here).
  static float Area(const engine::UIDrawList& list) {
    float area = 0;
    for (const auto& q : list.quads) area += (q.max.x - q.min.x) * (q.max.y - q.min.y);
    return area;
  }
  static bool Covers(const engine::UIDrawList& list, engine::Vec2 p) {
    for (const auto& q : list.quads) {
      if (p.x >= q.min.x && p.x <= q.max.x && p.y >= q.min.y && p.y <= q.max.y) return true;
    }
    return false;
  }
};

TEST_F(ImageTest, SlicedPanelsKeepTheirBordersAndShrinkThemWhenTooSmall) {
  engine::Image& image = Picture(Element("Panel", {400, 100}));
  image.sprite = engine::ProceduralSprites::RoundedPanel();  // 64 px, borders of 28
  image.type = engine::ImageType::Sliced;
  const auto& list = Draw();
  ASSERT_EQ(list.quads.size(), 9u);
  EXPECT_FLOAT_EQ(list.quads[0].max.x - list.quads[0].min.x, 28);  // bottom-left corner
  EXPECT_FLOAT_EQ(list.quads[4].max.x - list.quads[4].min.x, 400 - 56);
  EXPECT_FLOAT_EQ(list.quads[0].uvMax.x, 28.0f / 64);
  EXPECT_FLOAT_EQ(Area(list), 400 * 100);

  image.gameObject().GetComponent<engine::RectTransform>()->sizeDelta = {40, 100};
  const auto& small = Draw();
  EXPECT_FLOAT_EQ(small.quads[0].max.x - small.quads[0].min.x, 20);
}

TEST_F(ImageTest, FilledImagesCoverTheirShare) {
  engine::Image& image = Picture(Element("Fill", {200, 200}));  // x 440..640, y 860..1060
  image.type = engine::ImageType::Filled;
  image.fillAmount = 0.3f;
  EXPECT_FLOAT_EQ(Area(Draw()), 0.3f * 200 * 200);
  image.fillOrigin = 1;  // from the right
  EXPECT_FLOAT_EQ(Draw().quads[0].min.x, 640 - 60);

  // A quarter of a clockwise sweep from the top is the top-right quarter.
  image.fillMethod = engine::FillMethod::Radial360;
  image.fillOrigin = static_cast<int>(engine::FillOrigin::Top);
  image.fillAmount = 0.25f;
  const auto& quarter = Draw();
  EXPECT_NEAR(Area(quarter), 100 * 100, 200);
  EXPECT_TRUE(Covers(quarter, {600, 1020}));
  EXPECT_FALSE(Covers(quarter, {480, 1020}));
  EXPECT_FALSE(Covers(quarter, {600, 900}));
  image.fillAmount = 0.625f;  // on to the bottom-left diagonal
  const auto& most = Draw();
  EXPECT_NEAR(Area(most), 0.625f * 200 * 200, 300);
  EXPECT_TRUE(Covers(most, {470, 880}));    // below the diagonal: reached
  EXPECT_FALSE(Covers(most, {450, 890}));   // just past it
  EXPECT_FALSE(Covers(most, {460, 1040}));  // top-left: not yet
  image.fillClockwise = false;
  EXPECT_TRUE(Covers(Draw(), {460, 1040}));
}

}  // namespace
}  // namespace uitest
