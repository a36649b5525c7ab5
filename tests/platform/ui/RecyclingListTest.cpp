// The tier list: only rows in view exist, rows are reused and bound again as it scrolls.
#include <gtest/gtest.h>

#include <map>

#include "UIFixture.h"
#include "platform/Time.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RecyclingListView.h"
#include "platform/ui/ScrollRect.h"

namespace uitest {
namespace {

using engine::GameObject;
using engine::RecyclingListView;

// Rows of 100 units; remembers which data index each row object was bound to.
class Rows : public engine::Component, public engine::RecyclingListDataSource {
  ENGINE_COMPONENT(Rows)

 public:
  int count = 100;
  engine::Ref<GameObject> rowTemplate;
  std::map<uint64_t, int> boundTo;  // row object id -> data index
  // Counts distinct row objects, so it stays at 5 for as long as rows are reused.
  int made = 0;

  int GetNumberOfCells(RecyclingListView&) override { return count; }
  float GetCellViewSize(RecyclingListView&, int) override { return 100; }
  // `boundTo` is keyed by object: a reused row overwrites its old index and the map keeps its
  // size, while a larger map means the list handed out a new object.
  GameObject& GetCellView(RecyclingListView& list, int index) override {
    const size_t before = boundTo.size();
    GameObject& row = list.GetRecycledCell(*rowTemplate);
    row.SetName("Cell " + std::to_string(index));
    boundTo[row.Id().Key()] = index;
    if (boundTo.size() > before) ++made;
    return row;
  }
};

class RecyclingListTest : public UIFixture {
 protected:
  // The view is 450 units high, four and a half rows, so a partly visible row has to exist too.
  // The template is set before ReloadData, which asks for the first rows at once, because
  // GetCellView dereferences it.
  RecyclingListTest() {
    GameObject& view = Element("List", {600, 450});
    view.AddComponent<engine::RectMask2D>();
    Picture(view);
    scroll = &view.AddComponent<engine::ScrollRect>();
    GameObject& content = world.CreateGameObject("Content", &view.transform());
    scroll->content = content.AddComponent<engine::RectTransform>();
    list = &view.AddComponent<RecyclingListView>();
    GameObject& row = world.CreateTemplate("Row");
    row.AddComponent<engine::RectTransform>();
    row.AddComponent<engine::Image>();
    rows = &world.CreateGameObject("Source").AddComponent<Rows>();
    rows->rowTemplate = row;
    list->onScrolled.AddListener(*listener(), &Counter::Hit);
    list->SetDataSource(*rows);
    list->ReloadData();
  }
  Counter* listener() {
    if (!_listener) _listener = &world.CreateGameObject("Listener").AddComponent<Counter>();
    return _listener;
  }
  // Data indices of the rows in view, checked against the objects that exist.
  std::vector<int> Shown() {
    std::vector<int> shown;
    for (int i = 0; i < rows->count; ++i) {
      if (GameObject* row = list->GetCellViewAtDataIndex(i)) {
        EXPECT_TRUE(row->ActiveSelf());
        EXPECT_EQ(rows->boundTo[row->Id().Key()], i);
        shown.push_back(i);
      }
    }
    // Counted from the content's children, so a row left active that the list no longer reports
    // makes the two numbers differ.
    size_t active = 0;
    for (engine::Transform* child : scroll->content->transform().Children()) {
      if (child->gameObject().ActiveSelf()) ++active;
    }
    EXPECT_EQ(active, shown.size()) << "rows out of view are switched off";
    return shown;
  }

  engine::ScrollRect* scroll = nullptr;
  RecyclingListView* list = nullptr;
  Rows* rows = nullptr;
  Counter* _listener = nullptr;
};

TEST_F(RecyclingListTest, OnlyRowsInViewExistAndScrollingRebindsThem) {
  EXPECT_EQ(Shown(), (std::vector<int>{0, 1, 2, 3, 4}));
  EXPECT_EQ(rows->made, 5);
  EXPECT_FLOAT_EQ(scroll->MaxOffset().y, 10000 - 450);

  // The view now covers 250 to 700: row 2 ends at 300 and is still partly in, row 6 starts at 600.
  scroll->SetOffset({0, 250});
  EXPECT_EQ(Shown(), (std::vector<int>{2, 3, 4, 5, 6}));
  EXPECT_EQ(rows->made, 5) << "rows 5 and 6 reuse rows 0 and 1";
  EXPECT_EQ(list->GetCellViewAtDataIndex(0), nullptr);
  // Row 3 sits 300 units below the content top, which is 250 above the viewport top.
  const engine::UIRect viewport =
      list->gameObject().GetComponent<engine::RectTransform>()->ScreenRect();
  const engine::UIRect row3 =
      list->GetCellViewAtDataIndex(3)->GetComponent<engine::RectTransform>()->ScreenRect();
  EXPECT_FLOAT_EQ(row3.max.y, viewport.max.y - 50);

  list->JumpToDataIndex(98);  // as far as the end allows
  EXPECT_FLOAT_EQ(scroll->Offset().y, 9550);
  EXPECT_EQ(Shown(), (std::vector<int>{95, 96, 97, 98, 99}));
  // One hit for SetOffset and one for the jump; the constructor's ReloadData, made with the
  // listener already attached, added none.
  EXPECT_EQ(listener()->hits, 2);

  // Three rows take 300 units, less than the view, so nothing is left to scroll and the offset
  // must return from 9550 to 0.
  rows->count = 3;
  list->ReloadData();
  EXPECT_FLOAT_EQ(scroll->Offset().y, 0);
  EXPECT_EQ(Shown(), (std::vector<int>{0, 1, 2}));
}

TEST_F(RecyclingListTest, AJumpWithADurationScrollsLinearlyInRealTime) {
  engine::Time::SetTimeScale(0);  // the panel scrolls while the game is paused
  list->JumpToDataIndex(40, 1.0f);
  // 25 steps of 0.02 make half a second, so half of the 4000 units down to row 40; one frame moves
  // 80, hence the tolerance.
  for (int i = 0; i < 25; ++i) world.Step(0.02f);
  EXPECT_NEAR(scroll->Offset().y, 2000, 80);  // within a frame
  // This makes 1.1 seconds in total, past the end of the jump, so the offset must have stopped at
  // exactly 4000.
  for (int i = 0; i < 30; ++i) world.Step(0.02f);
  EXPECT_FLOAT_EQ(scroll->Offset().y, 4000);
  EXPECT_EQ(Shown().front(), 40);
  engine::Time::SetTimeScale(1);
}

TEST_F(RecyclingListTest, ADragScrollsTheList) {
  // Without inertia nothing is added after the release, so the offset equals the finger's 120
  // units.
  scroll->inertia = false;
  world.Step(0.02f);
  const engine::Vec2 at{540, 960};
  Touch(engine::ScriptedEvent::Kind::TouchDown, at);
  Touch(engine::ScriptedEvent::Kind::TouchMove, at + engine::Vec2(0, 120));
  Touch(engine::ScriptedEvent::Kind::TouchUp, at + engine::Vec2(0, 120));
  EXPECT_NEAR(scroll->Offset().y, 120, 0.01f);
  // Row 0 ends at 100, above the offset of 120.
  EXPECT_EQ(Shown().front(), 1);
}

}  // namespace
}  // namespace uitest
