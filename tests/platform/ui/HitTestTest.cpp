// Which element a finger lands on, which control hears it, and how groups and masks change
// that.
#include <gtest/gtest.h>

#include <vector>

#include "UIFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/UIRaycaster.h"
#include "platform/ui/UISystem.h"

namespace uitest {
namespace {

using engine::GameObject;
using engine::UIRaycaster;
using engine::Vec2;

// Centre of the 1080 x 1920 screen, where an element with no offset lands; y grows upwards.
const Vec2 kMiddle{540, 960};

// Sets up two buttons on the same centre, 400 and 200 wide, so kMiddle lies over both and a point
// 150 to the side only over the larger. They share one Counter, so a count shows that a click
// happened but not which button took it.
class HitTestTest : public UIFixture {
 protected:
  HitTestTest() {
    counter = &world.CreateGameObject("Listener").AddComponent<Counter>();
    // Back must be made before Front, as the order of creation decides which of the two lies on
    // top.
    back = &ButtonAt("Back", {400, 400});
    front = &ButtonAt("Front", {200, 200});
    world.Step(0.02f);
  }
  GameObject& ButtonAt(const char* name, Vec2 size, GameObject* parent = nullptr) {
    GameObject& object = Element(name, size, Vec2(0), parent);
    // The hit test works on graphics, so a button without this picture could not be touched.
    Picture(object);
    object.AddComponent<engine::Button>().AddListener(*counter, &Counter::Hit);
    return object;
  }
  std::vector<GameObject*> HitsAt(Vec2 point) {
    std::vector<GameObject*> hits;
    UIRaycaster::HitTestAll(point, hits);
    return hits;
  }

  Counter* counter = nullptr;
  GameObject* back = nullptr;
  GameObject* front = nullptr;
};

TEST_F(HitTestTest, LaterSiblingsAndHigherCanvasesAreOnTop) {
  EXPECT_EQ(HitsAt(kMiddle), (std::vector<GameObject*>{front, back}));
  EXPECT_EQ(HitsAt(kMiddle + Vec2(150, 0)), (std::vector<GameObject*>{back}));
  EXPECT_EQ(UIRaycaster::HitTest({10, 10}), nullptr);
  EXPECT_TRUE(front->CompareTag("Button"));

  // A canvas made later but sorted below stays below.
  GameObject& lower = world.CreateGameObject("LowerCanvas");
  lower.AddComponent<engine::Canvas>().sortingOrder = -1;
  GameObject& under = world.CreateGameObject("Under", &lower.transform());
  under.AddComponent<engine::RectTransform>().Stretch();
  Picture(under);
  // Hits come topmost first, so the last entry is the lowest one.
  EXPECT_EQ(HitsAt(kMiddle).back(), &under);
  // -2 is below the other canvas's -1, so the order flips. No frame is stepped: the new value
  // counts at the next query.
  canvas->sortingOrder = -2;
  EXPECT_EQ(UIRaycaster::HitTest(kMiddle), &under);
}

TEST_F(HitTestTest, ATapClicksTheTopButtonOnceOnlyWhenItEndsOnIt) {
  Tap(kMiddle);
  EXPECT_EQ(counter->hits, 1);
  // Down on the front button, up beside it on the back one: no click at all.
  Touch(engine::ScriptedEvent::Kind::TouchDown, kMiddle);
  Touch(engine::ScriptedEvent::Kind::TouchMove, kMiddle + Vec2(150, 0));
  // Front had the press but not the release, and Back the release but not the press; a click needs
  // both on one button.
  Touch(engine::ScriptedEvent::Kind::TouchUp, kMiddle + Vec2(150, 0));
  EXPECT_EQ(counter->hits, 1);
  // Pressing by name still works for scripts.
  Press("Front");
  EXPECT_EQ(counter->hits, 2);
}

TEST_F(HitTestTest, WhatTheHitTestSkips) {
  struct Case {
    const char* what;
    void (*apply)(GameObject& front);
    void (*undo)(GameObject& front);
  };
  const Case cases[] = {
      {"inactive", [](GameObject& f) { f.SetActive(false); },
       [](GameObject& f) { f.SetActive(true); }},
      {"graphic off", [](GameObject& f) { f.GetComponent<engine::Image>()->SetEnabled(false); },
       [](GameObject& f) { f.GetComponent<engine::Image>()->SetEnabled(true); }},
      {"not a raycast target",
       [](GameObject& f) { f.GetComponent<engine::Image>()->raycastTarget = false; },
       [](GameObject& f) { f.GetComponent<engine::Image>()->raycastTarget = true; }},
      {"group lets raycasts through",
       [](GameObject& f) { f.AddComponent<engine::CanvasGroup>().blocksRaycasts = false; },
       [](GameObject& f) { f.GetComponent<engine::CanvasGroup>()->blocksRaycasts = true; }},
  };
  // The rows all change the same button, so each undo must restore it before the next row; the
  // second check proves that it did.
  for (const Case& c : cases) {
    c.apply(*front);
    EXPECT_EQ(UIRaycaster::HitTest(kMiddle), back) << c.what;
    c.undo(*front);
    EXPECT_EQ(UIRaycaster::HitTest(kMiddle), front) << c.what;
  }
}

TEST_F(HitTestTest, AMaskClipsHitsAndDrawing) {
  GameObject& viewport = Element("Viewport", {200, 200}, {0, 400});
  viewport.AddComponent<engine::RectMask2D>();
  // The viewport spans y 1260 to 1460 and the row 1160 to 1560. The point at 1410 is in both; the
  // one at 1510 is in the row alone, and the back button ends at 1160, so nothing is hit there.
  GameObject& row = ButtonAt("Row", {200, 400}, &viewport);  // overhangs by 100 each side
  const Vec2 inside = kMiddle + Vec2(0, 450);
  const Vec2 overhang = kMiddle + Vec2(0, 550);
  EXPECT_EQ(UIRaycaster::HitTest(inside), &row);
  EXPECT_EQ(UIRaycaster::HitTest(overhang), nullptr);
  const engine::UIDrawList& list = engine::UISystem::Current().BuildDrawList({1080, 1920});
  ASSERT_EQ(list.clipRects.size(), 1u);
  EXPECT_EQ(list.clipRects[0].max.y, 960 + 500);
  // The row's quad is drawn last and refers to its clip rectangle by index.
  EXPECT_EQ(list.quads.back().clip, 0);
}

TEST_F(HitTestTest, NestedGroupsMultiplyAlphaAndAnyOneCanLockTheControls) {
  GameObject& outer = Element("Outer", {600, 600});
  auto& outerGroup = outer.AddComponent<engine::CanvasGroup>();
  outerGroup.alpha = 0.5f;
  GameObject& inner = Element("Inner", {500, 500}, Vec2(0), &outer);
  inner.AddComponent<engine::CanvasGroup>().alpha = 0.5f;
  GameObject& button = ButtonAt("Locked", {300, 300}, &inner);
  button.GetComponent<engine::Image>()->color.a = 0.8f;
  world.Step(0.02f);

  const engine::UIDrawList& list = engine::UISystem::Current().BuildDrawList({1080, 1920});
  // The image's own alpha times that of both groups: 0.8 * 0.5 * 0.5 = 0.2.
  EXPECT_FLOAT_EQ(list.quads.back().color.a, 0.2f);

  // The lock sits two levels above the button, and the inner group is left as it was: one locked
  // ancestor is enough.
  outerGroup.interactable = false;
  EXPECT_FALSE(button.GetComponent<engine::Button>()->CanBePressed());
  // The locked button still takes the finger: nothing below it is clicked either.
  Tap(kMiddle);
  Press("Locked");
  EXPECT_EQ(counter->hits, 0);
  outerGroup.interactable = true;
  Tap(kMiddle);
  EXPECT_EQ(counter->hits, 1);
}

}  // namespace
}  // namespace uitest
