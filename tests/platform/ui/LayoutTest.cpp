// Anchors, pivots, stretching and the canvas scaling, checked against hand-worked pixels.
#include <gtest/gtest.h>

#include <ostream>

#include "UIFixture.h"
#include "platform/ui/UISystem.h"

namespace uitest {
namespace {

// One placement to check. The anchors are shares of the parent, and position and sizeDelta are
// canvas units, before the canvas is scaled to the screen.
struct LayoutCase {
  const char* what;
  engine::Vec2 screen;
  // Blends the width and height scales against a 1080 x 1920 reference: 0 takes the width, 1 the
  // height. On a 1920 x 1080 screen these are 1.778 and 0.5625, and 0.5 gives their geometric
  // mean, exactly 1, which is why that row keeps its 200 x 100 size in pixels.
  float match;
  // Size is the anchor span plus sizeDelta, and the pivot point sits at the anchor plus position.
  // The stretched row is 1080 - 40 = 1040 wide and centred at 540 - 10 = 530, giving x 10 to 1050.
  engine::Vec2 anchorMin, anchorMax, pivot, position, sizeDelta;
  engine::UIRect expected;  // screen pixels
};

// googletest finds this through the argument's namespace and prints the row's text instead of its
// raw bytes.
void PrintTo(const LayoutCase& c, std::ostream* out) { *out << c.what; }

// Serves both TEST_P and TEST_F; GetParam may be called only in the first, where a row is set.
class LayoutTest : public UIFixture, public testing::WithParamInterface<LayoutCase> {};

TEST_P(LayoutTest, PlacesTheElementOnScreen) {
  const LayoutCase& c = GetParam();
  world.input().screenSize = c.screen;
  canvas->matchWidthOrHeight = c.match;
  engine::GameObject& object = Element("Box", c.sizeDelta);
  auto& rt = *object.GetComponent<engine::RectTransform>();
  rt.anchorMin = c.anchorMin;
  rt.anchorMax = c.anchorMax;
  rt.pivot = c.pivot;
  rt.anchoredPosition = c.position;
  // The rectangle is worked out when asked for, so the fields set above count without a frame in
  // between.
  const engine::UIRect r = rt.ScreenRect();
  EXPECT_NEAR(r.min.x, c.expected.min.x, 0.01f);
  EXPECT_NEAR(r.min.y, c.expected.min.y, 0.01f);
  EXPECT_NEAR(r.max.x, c.expected.max.x, 0.01f);
  EXPECT_NEAR(r.max.y, c.expected.max.y, 0.01f);
  // What is drawn is where the hit test looks.
  Picture(object);
  const engine::UIDrawList& list = engine::UISystem::Current().BuildDrawList(c.screen);
  ASSERT_EQ(list.quads.size(), 1u);
  EXPECT_NEAR(list.quads[0].min.x, r.min.x, 0.01f);
  EXPECT_NEAR(list.quads[0].max.y, r.max.y, 0.01f);
}

using V = engine::Vec2;
// The bottom bar shows the steps: the scale is 2160 / 1080 = 2 and the width 1080 - 100 = 980
// about x 540, so 50 to 1030 in canvas units and 100 to 2060 in pixels. Its pivot is on the lower
// edge, so y runs 50 to 250, then 100 to 500.
INSTANTIATE_TEST_SUITE_P(
    Cases, LayoutTest,
    testing::Values(LayoutCase{"centred box on a half-size screen",
                               {540, 960},
                               0,
                               {.5f, .5f},
                               {.5f, .5f},
                               {.5f, .5f},
                               {0, 0},
                               {200, 100},
                               {{220, 455}, {320, 505}}},
                    LayoutCase{"top-right corner with an inward offset",
                               {1080, 1920},
                               0,
                               {1, 1},
                               {1, 1},
                               {1, 1},
                               {-40, -90},
                               {300, 110},
                               {{740, 1720}, {1040, 1830}}},
                    LayoutCase{"stretched with insets",
                               {1080, 1920},
                               0,
                               {0, 0},
                               {1, 1},
                               {.5f, .5f},
                               {-10, -10},
                               {-40, -60},
                               {{10, 20}, {1050, 1880}}},
                    LayoutCase{"bottom bar stretched across a double-size screen",
                               {2160, 3840},
                               0,
                               {0, 0},
                               {1, 0},
                               {.5f, 0},
                               {0, 50},
                               {-100, 200},
                               {{100, 100}, {2060, 500}}},
                    LayoutCase{"landscape screen matching the height",
                               {1920, 1080},
                               1,
                               {.5f, .5f},
                               {.5f, .5f},
                               {.5f, .5f},
                               {0, 0},
                               {200, 100},
                               {{903.75f, 511.875f}, {1016.25f, 568.125f}}},
                    LayoutCase{"landscape screen halfway between width and height",
                               {1920, 1080},
                               0.5f,
                               {.5f, .5f},
                               {.5f, .5f},
                               {.5f, .5f},
                               {0, 0},
                               {200, 100},
                               {{860, 490}, {1060, 590}}},
                    LayoutCase{"pivot at the left edge",
                               {1080, 1920},
                               0,
                               {0, .5f},
                               {0, .5f},
                               {0, .5f},
                               {12, 0},
                               {90, 90},
                               {{12, 915}, {102, 1005}}}),
    [](const testing::TestParamInfo<LayoutCase>& info) {
      // googletest takes only letters, digits and underscores in these names and needs them
      // unique, so two rows may not differ in punctuation alone.
      std::string name = info.param.what;
      for (char& ch : name) {
        // isalnum is undefined for most negative values, which a plain char can hold; hence the
        // cast.
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      }
      return name;
    });

TEST_F(LayoutTest, ChildrenFollowTheParentsRectangleAndScaleAboutItsPivot) {
  engine::GameObject& parent = Element("Parent", {400, 400}, {100, 0});
  parent.transform().SetLocalScale({0.5f, 0.5f, 1});
  engine::GameObject& child = world.CreateGameObject("Child", &parent.transform());
  // Insets of 20 leave 400 - 40 = 360, shown at half scale as 180, so 90 to each side of the
  // centre.
  child.AddComponent<engine::RectTransform>().Stretch({20, 20}, {20, 20});
  // Parent: centred at (640, 960), 400 wide, shown at half size about its middle.
  const engine::UIRect r = child.GetComponent<engine::RectTransform>()->ScreenRect();
  EXPECT_FLOAT_EQ(r.min.x, 640 - 90);
  EXPECT_FLOAT_EQ(r.max.x, 640 + 90);
  EXPECT_FLOAT_EQ(r.min.y, 960 - 90);
  // An object without a rect transform fills its parent.
  engine::GameObject& bare = world.CreateGameObject("Bare", &child.transform());
  engine::GameObject& leaf = Element("Leaf", {100, 100}, {0, 0}, &bare);
  // The half scale set on the topmost element reaches down through Child and Bare: 100 units show
  // as 50 pixels.
  EXPECT_FLOAT_EQ(leaf.GetComponent<engine::RectTransform>()->ScreenRect().Size().x, 50);
}

}  // namespace
}  // namespace uitest
