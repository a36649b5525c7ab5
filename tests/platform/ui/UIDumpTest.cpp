// The listing of what the UI shows, and the grids and stacks that place shop cells: what a
// script reads must be what a player sees, and a stack of grids must know the grids' heights
// in the same frame.
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIDump.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "platform/ui/UIFixture.h"

namespace {

using nlohmann::json;

// Builds small canvases, lets a frame pass so that layout settles, then reads the screen back as
// JSON and compares it with positions worked out by hand. Dump parses each line of the listing
// into a map keyed by the element's path below the canvas, so a test can ask both what an element
// looks like and whether it is listed at all. One test covers kinds, rectangles, text lines and
// things with nothing to show; the other covers nested layouts and clipping. Rectangles are in
// screen units with y growing upwards.
class UIDumpTest : public uitest::UIFixture {
 protected:
  std::map<std::string, json> Dump() {
    std::map<std::string, json> shown;
    for (const std::string& line : engine::UIDump::Lines({1080, 1920})) {
      const json element = json::parse(line);
      shown[element["path"]] = element;
    }
    return shown;
  }
};

TEST_F(UIDumpTest, ListsWhatShowsWithKindsRectanglesAndTextLines) {
  engine::GameObject& panel = Element("Panel", {600, 400}, {0, 100});
  Picture(panel);
  engine::GameObject& buy = Element("Buy", {300, 120}, {0, -100}, &panel);
  buy.AddComponent<engine::Button>();
  Picture(buy);
  engine::GameObject& label = Element("Label", {200, 200}, {0, 0}, &panel);
  engine::Text& text = label.AddComponent<engine::Text>("one two three four five six");
  text.fontSize = 48;
  // Has a rectangle but no graphic or button, so it must be absent from the listing.
  engine::GameObject& layoutOnly = Element("Group", {100, 100}, {0, 0}, &panel);
  static_cast<void>(layoutOnly);
  engine::GameObject& faded = Element("Faded", {100, 100}, {0, 0}, &panel);
  Picture(faded);
  faded.AddComponent<engine::CanvasGroup>().alpha = 0;
  // A button without a picture is still listed, so a script can read that it is not interactable.
  engine::GameObject& disabled = Element("Disabled", {100, 100}, {0, 0}, &panel);
  disabled.AddComponent<engine::Button>().interactable = false;
  world.Step(0.02f);

  const auto shown = Dump();
  ASSERT_TRUE(shown.count("Panel"));
  EXPECT_EQ(shown.at("Panel")["kind"], "image");
  // The middle of the screen is (540, 960) and the panel sits 100 higher, at (540, 1060). Half its
  // size off gives the lower left corner: 540 - 300 = 240 and 1060 - 200 = 860.
  EXPECT_EQ(shown.at("Panel")["rect"],
            json({{"x", 240.0}, {"y", 860.0}, {"w", 600.0}, {"h", 400.0}}));
  EXPECT_EQ(shown.at("Panel/Buy")["kind"], "button");
  EXPECT_TRUE(shown.at("Panel/Buy")["interactable"]);
  EXPECT_FALSE(shown.at("Panel/Disabled")["interactable"]);
  const json& words = shown.at("Panel/Label");
  EXPECT_EQ(words["kind"], "text");
  EXPECT_EQ(words["fontSize"], 48.0);
  EXPECT_GT(words["lines"].get<int>(), 1) << "six words do not fit 200 units at 48";
  EXPECT_FALSE(shown.count("Panel/Group")) << "nothing to see";
  EXPECT_FALSE(shown.count("Panel/Faded")) << "faded to nothing";

  text.wrap = false;
  world.Step(0.02f);
  EXPECT_EQ(Dump().at("Panel/Label")["lines"], 1);
}

TEST_F(UIDumpTest, AGridStackedUnderAHeadingScrollsOutOfItsViewport) {
  engine::GameObject& viewport = Element("Viewport", {1000, 500});
  viewport.AddComponent<engine::RectMask2D>();
  engine::GameObject& content = Element("Content", {1000, 0}, {0, 0}, &viewport);
  auto& contentRect = *content.GetComponent<engine::RectTransform>();
  // Stretched across the viewport's top edge, so a zero sizeDelta means the full 1000 width; the
  // stack sets the height.
  contentRect.anchorMin = {0, 1};
  contentRect.anchorMax = {1, 1};
  contentRect.sizeDelta = {0, 0};
  auto& stack = content.AddComponent<engine::VerticalLayoutGroup>();
  stack.spacing = 20;
  engine::GameObject& heading = Element("Heading", {1000, 80}, {0, 0}, &content);
  Picture(heading);
  engine::GameObject& empty = Element("Empty", {1000, 0}, {0, 0}, &content);
  empty.AddComponent<engine::GridLayoutGroup>();
  engine::GameObject& grid = Element("Grid", {1000, 0}, {0, 0}, &content);
  auto& cells = grid.AddComponent<engine::GridLayoutGroup>();
  cells.cellSize = {300, 200};
  cells.spacing = {30, 40};
  cells.columns = 3;
  // The cells ask for 1 by 1, so a width of 300 in the listing can come from the grid alone.
  for (int i = 0; i < 5; ++i)
    Picture(Element(("Cell" + std::to_string(i)).c_str(), {1, 1}, {0, 0}, &grid));
  // A single frame must settle both levels: the grid's height from its cells, then the content's
  // height from the grid.
  world.Step(0.02f);

  EXPECT_EQ(cells.RowCount(), 2);
  // Five cells in three columns make two rows: 2 * 200 + 40 = 440.
  EXPECT_FLOAT_EQ(grid.GetComponent<engine::RectTransform>()->sizeDelta.y, 440);
  // One gap of 20, between the heading and the full grid; a gap for the empty grid would make it
  // 560.
  EXPECT_FLOAT_EQ(contentRect.sizeDelta.y, 80 + 20 + 440) << "the empty grid takes no gap";
  const auto shown = Dump();
  const json& first = shown.at("Viewport/Content/Grid/Cell0");
  const json& fourth = shown.at("Viewport/Content/Grid/Cell3");
  EXPECT_EQ(first["rect"]["w"], 300.0);
  // The middle column is centred on 540 and starts at 390; the first starts 300 + 30 further left,
  // at 60.
  EXPECT_EQ(first["rect"]["x"], 540.0 - 150 - 330) << "three to a row, centred";
  EXPECT_EQ(fourth["rect"]["x"], first["rect"]["x"]) << "the second row starts on the left";
  // The viewport is 500 high: the heading and the first row show, the second row only
  // partly (it starts 340 units down), nothing below it.
  EXPECT_EQ(first["rect"]["y"].get<double>() - fourth["rect"]["y"].get<double>(), 240.0);
  // A larger y moves the content up, and 600 is more than its whole height of 540, so the first
  // row passes the viewport's top edge.
  contentRect.anchoredPosition.y = 600;  // scrolled down past the first row
  world.Step(0.02f);
  EXPECT_FALSE(Dump().count("Viewport/Content/Grid/Cell0")) << "clipped away";
}

}  // namespace
