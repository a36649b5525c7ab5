/*
 * Lays out the editor's controls on one canvas: a top bar with a status bar below it, the view
 * controls at the right, and two sheets at the bottom. Every button is made by Control, which ties
 * a press to a command and up to two numbers, so no layout code handles a press itself. While
 * building, the functions store the texts, images and sheets in the LevelEditor's fields, where
 * the editor can reach them afterwards. The palette and the inspector cover the same area, and the
 * inspector starts hidden.
 */
#include "backends/editor/EditorScreens.h"

#include <string>

#include "backends/editor/EditorButton.h"
#include "backends/editor/EditorTrackStrip.h"
#include "backends/editor/LevelEditor.h"
#include "backends/editor/TrackKinds.h"
#include "core/widgets/ScreenKit.h"
#include "persistence/ObjectData.h"
#include "persistence/TrackObjectRegistry.h"
#include "platform/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/ProceduralSprites.h"
#include "platform/ui/Text.h"

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using Command = EditorButton::Command;

namespace {

using namespace ScreenKit;

const Color kBar{0.13f, 0.11f, 0.18f, 0.92f};
const Color kSheet{0.98f, 0.95f, 0.9f, 0.97f};
const Color kKey{0.62f, 0.58f, 0.68f, 1};
// These heights are shared so that everything placed between the bars and the sheets moves along
// when one changes. On a screen 1920 high, 1920 - 150 - 84 - 760 leaves 926 free.
constexpr float kTopBar = 150;
constexpr float kStatus = 84;
constexpr float kSheetHeight = 760;

// A button running `command`, its face in `colour` with `caption`.
GameObject& Control(const std::string& name, GameObject& parent, LevelEditor& editor,
                    Command command, const std::string& caption, Color colour, float textSize,
                    int argument = 0, int second = 0) {
  GameObject& object = Node(name.c_str(), parent);
  EditorButton& run = object.AddComponent<EditorButton>();
  run.editor = editor;
  run.command = command;
  // What the two numbers mean depends on the command: an index for Place, a row for ParamLess and
  // ParamMore, a step for Length, and a step in each of two directions for Nudge.
  run.argument = argument;
  run.second = second;
  // The press goes to the EditorButton on the same object, which already holds its command and
  // numbers.
  object.AddComponent<engine::Button>().AddListener(run, &EditorButton::Run);
  engine::Text& text = DressButton(object, caption, colour);
  text.fontSize = textSize;
  // Captions stay on one line unless the caller turns wrapping back on, as the palette does.
  text.wrap = false;
  return object;
}

// The anchor sets both the place and the alignment: an x of 0 gives text aligned left, 0.5 centred
// and 1 aligned right. A label anchored at the right edge therefore grows leftwards as its text
// gets longer.
engine::Text& Line(GameObject& parent, const char* name, const std::string& text, float size,
                   Color colour, Vec2 anchor, Vec2 box, Vec2 at) {
  engine::Text& label = Label(parent, name, text, size, colour);
  RectOf(label.gameObject()).Anchor(anchor, box, at);
  label.alignment = anchor.x < 0.5f   ? engine::UITextAnchor::MiddleLeft
                    : anchor.x > 0.5f ? engine::UITextAnchor::MiddleRight
                                      : engine::UITextAnchor::MiddleCenter;
  label.wrap = false;
  return label;
}

void BuildTopBar(GameObject& screen, LevelEditor& editor) {
  GameObject& bar = Node("TopBar", screen);
  RectOf(bar).Anchor({0.5f, 1}, {1080, kTopBar});
  Picture(bar, nullptr, kBar, true);
  struct Item {
    const char* name;
    Command command;
    const char* caption;
    Color colour;
  };
  const Item items[] = {{"EditorUndoButton", Command::Undo, "UNDO", kSoftInk},
                        {"EditorRedoButton", Command::Redo, "REDO", kSoftInk},
                        {"EditorViewButton", Command::ToggleView, "TOP", kBlue},
                        {"EditorPlayButton", Command::Play, "PLAY", kOrange},
                        {"EditorSaveButton", Command::Save, "SAVE", kGreen}};
  constexpr float kWidth = 196, kGap = 12;
  for (size_t i = 0; i < std::size(items); ++i) {
    // The factor -2 centres exactly five buttons: they stand at -416, -208, 0, 208 and 416 and
    // take 1028 of the 1080 units. Another item needs a new factor and a smaller width.
    const float x = -2 * (kWidth + kGap) + float(i) * (kWidth + kGap);
    GameObject& b = Control(items[i].name, bar, editor, items[i].command, items[i].caption,
                            items[i].colour, items[i].command == Command::ToggleView ? 40 : 46);
    RectOf(b).Anchor({0.5f, 0.5f}, {kWidth, 104}, {x, -6});
    if (items[i].command == Command::ToggleView) {
      // The lookup needs DressButton to name the button's text child "Caption". The editor gets
      // this text so that it can change it with the view.
      editor.viewCaption = b.transform().Find("Caption")->gameObject().GetComponent<engine::Text>();
    }
  }
  GameObject& status = Node("StatusBar", screen);
  // The offset puts this bar directly below the top bar.
  RectOf(status).Anchor({0.5f, 1}, {1080, kStatus}, {0, -kTopBar});
  Picture(status, nullptr, Color{0.08f, 0.07f, 0.12f, 0.8f}, true);
  // Both lines start empty; one hangs from the top of the bar and the other stands on its bottom
  // edge.
  editor.titleText = Line(status, "Title", "", 32, kWhite, {0, 1}, {1040, 40}, {20, -4});
  editor.statusText = Line(status, "Status", "", 32, kGreen, {0, 0}, {1040, 40}, {20, 4});
}

void BuildViewControls(GameObject& screen, LevelEditor& editor) {
  // The track strip at the right edge: press or drag to go there.
  GameObject& strip = Node("EditorTrackStrip", screen);
  // The strip starts 30 above the sheets and ends 30 below the status bar: on a screen 1920 high
  // it runs from 790 to 1656, which is 866 long.
  RectOf(strip).Anchor({1, 0}, {70, 1920 - kTopBar - kStatus - kSheetHeight - 60},
                       {-14, kSheetHeight + 30});
  Panel(strip, Color{0.1f, 0.08f, 0.16f, 0.55f}, true);
  GameObject& viewBox = Node("View", strip);
  // The view box and the marks both fill the strip at first; the strip component is given their
  // rectangles to work with.
  RectOf(viewBox).Stretch();
  Picture(viewBox, nullptr, Color{1, 1, 1, 0.22f});
  GameObject& marks = Node("Marks", strip);
  RectOf(marks).Stretch();
  EditorTrackStrip& track = strip.AddComponent<EditorTrackStrip>();
  track.editor = editor;
  track.marks = RectOf(marks);
  track.viewBox = RectOf(viewBox);
  editor.strip = track;

  struct Item {
    const char* name;
    Command command;
    const char* caption;
  };
  const Item items[] = {{"EditorForwardButton", Command::ViewForward, "^"},
                        {"EditorBackwardButton", Command::ViewBack, "v"},
                        {"EditorZoomInButton", Command::ZoomIn, "+"},
                        {"EditorZoomOutButton", Command::ZoomOut, "-"}};
  for (size_t i = 0; i < std::size(items); ++i) {
    GameObject& b =
        Control(items[i].name, screen, editor, items[i].command, items[i].caption, kHudBack, 60);
    // The column starts 24 below the status bar, with tops at -258, -368, -478 and -588, so
    // buttons 96 high leave gaps of 14. The offset of -100 keeps them clear of the strip, which
    // reaches 84 in from the edge.
    RectOf(b).Anchor({1, 1}, {96, 96}, {-100, -kTopBar - kStatus - 24 - float(i) * 110});
  }
  // Going through the objects one by one, over both bottom sheets.
  GameObject& previous = Control("EditorPreviousButton", screen, editor, Command::SelectPrevious,
                                 "< PICK", kHudBack, 38);
  RectOf(previous).Anchor({0, 0}, {200, 84}, {24, kSheetHeight + 24});
  GameObject& next =
      Control("EditorNextButton", screen, editor, Command::SelectNext, "PICK >", kHudBack, 38);
  // The left edge follows from the button before: 24 + 200 and a gap of 16.
  RectOf(next).Anchor({0, 0}, {200, 84}, {240, kSheetHeight + 24});
}

void BuildPalette(GameObject& screen, LevelEditor& editor) {
  GameObject& sheet = Node("Palette", screen);
  RectOf(sheet).Anchor({0.5f, 0}, {1080, kSheetHeight});
  Panel(sheet, kSheet, true);
  Line(sheet, "Title", "<b>ADD TO THE TRACK</b>", 40, kInk, {0, 1}, {500, 60}, {30, -18});
  // The text ends 184 from the right edge, which leaves room for the two length buttons beside it.
  editor.lengthText = Line(sheet, "Length", "", 34, kSoftInk, {1, 1}, {330, 60}, {-184, -18});
  // Both length buttons run the same command; only the sign of the argument tells shorter from
  // longer.
  GameObject& shorter =
      Control("EditorShorterButton", sheet, editor, Command::Length, "-", kKey, 50, -1);
  RectOf(shorter).Anchor({1, 1}, {70, 64}, {-100, -16});
  GameObject& longer =
      Control("EditorLongerButton", sheet, editor, Command::Length, "+", kKey, 50, 1);
  RectOf(longer).Anchor({1, 1}, {70, 64}, {-22, -16});

  // Every kind of the registry, four to a row.
  std::vector<std::string> kinds;
  for (const ObjectData& data : ObjectData::All()) {
    // A kind the registry does not know gets no button, so an index into this list can differ from
    // one into ObjectData::All().
    if (TrackObjectRegistry::Find(data.kind)) kinds.push_back(data.kind);
  }
  constexpr float kCell = 250, kRow = 104, kGap = 10;
  for (size_t i = 0; i < kinds.size(); ++i) {
    // Column and row come from the remainder and the quotient by four: kind 5 is in column 1, row
    // 1, at x = 30 + 260 = 290 and y = -96 - 114 = -210. Four cells with their gaps take 1030 of
    // the 1080 units.
    const float x = 30 + float(i % 4) * (kCell + kGap);
    const float y = -96 - float(i / 4) * (kRow + kGap);
    // The argument is the place in the filtered list, not an object id. Whatever turns it back
    // into a kind must filter and order the kinds in the same way.
    GameObject& b = Control("EditorPalette_" + kinds[i], sheet, editor, Command::Place,
                            TrackKinds::Label(kinds[i]), kInk, 30, static_cast<int>(i));
    RectOf(b).Anchor({0, 1}, {kCell, kRow}, {x, y});
    engine::Image* face = b.GetComponent<engine::Image>();
    // Control dressed the button in the dark ink colour; the face is made light here, and the
    // caption below is made dark to stay readable on it.
    face->color = Color{0.93f, 0.89f, 0.83f, 1};
    if (GameObject* caption = Find(b, "Caption")) {
      // The left inset of 46 keeps the caption off the swatch, which covers 14 to 44.
      RectOf(*caption).Stretch({46, 0}, {8, 0});
      caption->GetComponent<engine::Text>()->color = kInk;
      caption->GetComponent<engine::Text>()->wrap = true;
    }
    GameObject& swatch = Node("Swatch", b);
    RectOf(swatch).Anchor({0, 0.5f}, {30, 30}, {14, 0});
    Picture(swatch, engine::ProceduralSprites::Circle(), TrackKinds::Colour(kinds[i]));
  }
  editor.palette = sheet;
}

// Fills the sheet for the selected object from top to bottom: title and pose, drag modes, nudges
// with copy and delete, then the parameter rows. It has the palette's size and place, so only one
// of the two should be active at a time.
void BuildInspector(GameObject& screen, LevelEditor& editor) {
  GameObject& sheet = Node("Inspector", screen);
  RectOf(sheet).Anchor({0.5f, 0}, {1080, kSheetHeight});
  Panel(sheet, kSheet, true);
  editor.inspectorTitle = Line(sheet, "Title", "", 44, kInk, {0, 1}, {640, 60}, {30, -16});
  editor.inspectorPose = Line(sheet, "Pose", "", 32, kSoftInk, {0, 1}, {760, 44}, {30, -74});
  GameObject& done = Control("EditorDoneButton", sheet, editor, Command::Done, "DONE", kBlue, 40);
  RectOf(done).Anchor({1, 1}, {200, 88}, {-24, -20});

  // How a drag acts: move, or turn about one axis.
  float x = 30;
  const float y = -134;
  GameObject& move =
      Control("EditorMoveModeButton", sheet, editor, Command::MoveMode, "MOVE", kKey, 36);
  RectOf(move).Anchor({0, 1}, {170, 90}, {x, y});
  // The editor gets the button's face, which is what it needs to recolour it.
  editor.moveModeButton = move.GetComponent<engine::Image>();
  x += 180;
  GameObject& rotate =
      Control("EditorRotateModeButton", sheet, editor, Command::RotateMode, "TURN", kKey, 36);
  RectOf(rotate).Anchor({0, 1}, {170, 90}, {x, y});
  editor.rotateModeButton = rotate.GetComponent<engine::Image>();
  // The step is 10 wider than the one before, which sets the axis buttons apart from the two mode
  // buttons.
  x += 190;
  const char* axes[] = {"ROLL", "SPIN", "TILT"};  // about forward, up, right
  // The number a serves as the command's argument and as the index into axisButtons, so the order
  // of the captions must match the axis numbers the editor uses.
  for (int a = 0; a < 3; ++a) {
    GameObject& b = Control("EditorAxisButton" + std::to_string(a), sheet, editor, Command::Axis,
                            axes[a], kKey, 32, a);
    RectOf(b).Anchor({0, 1}, {150, 90}, {x, y});
    editor.axisButtons[static_cast<size_t>(a)] = b.GetComponent<engine::Image>();
    x += 160;
  }

  // Nudges, copy and delete.
  struct Item {
    const char* name;
    Command command;
    const char* caption;
    int argument;
    int second;
    Color colour;
    float width;
  };
  // For a nudge the first number is the step sideways and the second the step along the track: "<"
  // is -1, 0 and "^" is 0, 1. Copy and delete leave both at 0.
  const Item items[] = {{"EditorNudgeLeft", Command::Nudge, "<", -1, 0, kSoftInk, 90},
                        {"EditorNudgeRight", Command::Nudge, ">", 1, 0, kSoftInk, 90},
                        {"EditorNudgeBack", Command::Nudge, "v", 0, -1, kSoftInk, 90},
                        {"EditorNudgeAhead", Command::Nudge, "^", 0, 1, kSoftInk, 90},
                        {"EditorDuplicateButton", Command::Duplicate, "COPY", 0, 0, kPurple, 220},
                        {"EditorDeleteButton", Command::Delete, "DELETE", 0, 0, kRed, 240}};
  x = 30;
  for (const Item& item : items) {
    GameObject& b = Control(item.name, sheet, editor, item.command, item.caption, item.colour,
                            item.width > 100 ? 38 : 50, item.argument, item.second);
    RectOf(b).Anchor({0, 1}, {item.width, 90}, {x, -236});
    // A width above 100 marks a button with a word on it, which gets smaller text and a wider gap.
    // The six start at 30, 130, 230, 330, 430 and 664, and the last ends at 904.
    x += item.width + (item.width > 100 ? 14 : 10);
  }

  // One row per parameter: its name, its value, a step down and a step up.
  for (size_t row = 0; row < LevelEditor::kParamRows; ++row) {
    GameObject& r = Node("Param", sheet);
    // Rows are 80 high and 86 apart: row 0 starts at -346, row 1 at -432.
    RectOf(r).Anchor({0.5f, 1}, {1020, 80}, {0, -346 - float(row) * 86});
    Panel(r, Color{0.93f, 0.89f, 0.83f, 1}, false);
    // The slot is a reference into the editor's own array, so filling it here is all the linking a
    // row needs.
    LevelEditor::ParamRow& slot = editor.paramRows[row];
    slot.row = r;
    slot.name = Line(r, "Name", "", 36, kInk, {0, 0.5f}, {340, 70}, {24, 0});
    slot.value = Line(r, "Value", "", 36, kInk, {0, 0.5f}, {420, 70}, {370, 0});
    // The buttons have the same names in every row; only the argument tells the editor which row
    // was pressed.
    GameObject& less = Control("EditorParamLess", r, editor, Command::ParamLess, "-", kKey, 56,
                               static_cast<int>(row));
    RectOf(less).Anchor({1, 0.5f}, {110, 68}, {-136, 0});
    GameObject& more = Control("EditorParamMore", r, editor, Command::ParamMore, "+", kKey, 56,
                               static_cast<int>(row));
    RectOf(more).Anchor({1, 0.5f}, {110, 68}, {-14, 0});
    slot.less = less;
    slot.more = more;
  }
  // The sheet is switched off once it is complete, so the editor opens with the palette showing.
  sheet.SetActive(false);
  editor.inspector = sheet;
}

}  // namespace

void EditorScreens::Build(LevelEditor& editor) {
  GameObject& screen = engine::World::Current().CreateGameObject("EditorCanvas");
  screen.AddComponent<engine::Canvas>().matchWidthOrHeight = 0.5f;
  RectOf(screen);
  BuildTopBar(screen, editor);
  BuildViewControls(screen, editor);
  BuildPalette(screen, editor);
  BuildInspector(screen, editor);
}
