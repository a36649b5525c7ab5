// The level editor end to end: a script edits level 2 and saves it; parameters step inside
// their ranges; a save that fails the level check writes nothing and names the object; a
// file that does not parse opens nothing; a new level made from an empty track is played
// and the editor comes back; the level data flags convert both ways.
#include <gtest/gtest.h>

#include "backends/editor/EditorFixture.h"
#include "backends/editor/EditorScene.h"
#include "backends/editor/TestPlayOverlay.h"
#include "flow/SessionManager.h"
#include "persistence/LevelData.h"
#include "persistence/LevelDataManager.h"
#include "persistence/LevelEditorManager.h"
#include "persistence/ObjectData.h"
#include "persistence/Rotator.h"
#include "support/GameProcess.h"

namespace {

// Helpers that look objects up in the open editor's record by kind or index. They read the record
// afresh on each call, so an index holds only until an edit adds or removes an object before it.
class LevelEditorTest : public testsupport::EditorFixture {
 protected:
  // The tests save over the file they open, so they work on a copy in the temporary data directory
  // and the shipped level stays as it was. The number is padded to two digits: 2 gives
  // level_02.json. copy_file throws when the target already exists, so a name can be used once per
  // test.
  std::filesystem::path CopyOfLevel(int number, const char* name) {
    char file[32];
    std::snprintf(file, sizeof file, "level_%02d.json", number);
    const auto copy = data.Path() / name;
    std::filesystem::copy_file(GameBoot::DefaultAssetDir() / "levels" / file, copy);
    return copy;
  }
  // nth counts from 0 and drops only on a match, because && skips the decrement for other kinds.
  // With nth 2 the first two coins bring it to 0 and the third is returned; with only two coins
  // the result is -1.
  int IndexOfKind(const char* kind, int nth = 0) {
    const LevelData& record = Editor().Record();
    for (size_t i = 0; i < record.ObjectCount(); ++i) {
      if (ObjectData::ForId(record._levelObjectIDArray[i])->kind == kind && nth-- == 0) {
        return static_cast<int>(i);
      }
    }
    return -1;
  }
  // Returns a copy, so a position taken before a drag still holds the old place afterwards.
  engine::Vec3 PositionOf(int index) {
    return Editor().Record()._levelObjectPosArray[static_cast<size_t>(index)];
  }
  // Brings object `index` into view by picking through the objects.
  void PickUntil(int index) {
    // The first press picks object 0, so index 3 takes four presses. This counts from no
    // selection; call it before anything is picked. The ASSERT leaves only this helper, not the
    // calling test.
    std::string presses;
    for (int i = 0; i <= index; ++i) presses += Press("EditorNextButton");
    Play(presses);
    ASSERT_EQ(Editor().Selected(), index);
  }
  // Changes the first occurrence only. Text that is not found fails the test but comes back
  // unchanged, so the comparison that follows still runs.
  static std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
  }
};

// The edits build on one another, and the final comparison covers the whole file text, so a save
// that also reordered, reformatted or dropped something else would fail.
TEST_F(LevelEditorTest, AScriptEditsLevel2AndTheSavedFileHoldsExactlyItsChanges) {
  const auto file = CopyOfLevel(2, "level_02.json");
  const std::string original = testsupport::ReadText(file);
  ASSERT_TRUE(Open(file));
  ASSERT_TRUE(LevelEditorManager::IsActive());

  // Drag the first wax pool 3 units up the track.
  const int pool = IndexOfKind("wax_pool");
  PickUntil(pool);
  const engine::Vec3 at = PositionOf(pool);
  // Both screen points are worked out before the drag starts, through the camera as it stands with
  // the pool picked.
  Play(Drag(OnScreen(at), OnScreen(at + engine::Vec3(0, 0, 3))));
  // Exact on purpose: the saved file must later read 83, with no remainder from the trip through
  // screen pixels.
  EXPECT_EQ(PositionOf(pool), at + engine::Vec3(0, 0, 3));

  // A knife from the palette, turned a quarter of a right angle about the up axis by a drag.
  Play(Press("EditorDoneButton") + Press("EditorPalette_knife") + Press("EditorAxisButton1"));
  const int knife = Editor().Selected();  // before the finish line, which stays last
  // With the finish last at count - 1, an object put in just before it sits at count - 2: of 10
  // objects the finish is 9 and the knife 8.
  ASSERT_EQ(knife, static_cast<int>(Editor().Record().ObjectCount()) - 2);
  const engine::Vec2 knifeOnScreen = OnScreen(PositionOf(knife));
  // The sum takes 2 degrees of turn per unit of drag, so 45 degrees needs 22.5 units, turned into
  // pixels by the rotator's own scale.
  const float pixelsFor45 = 45 / 2.0f * Rotator::kPixelsPerUnit;
  Play(Drag(knifeOnScreen, knifeOnScreen + engine::Vec2(pixelsFor45, 0)));
  EXPECT_NEAR(Editor().Record()._levelObjectRotArray[static_cast<size_t>(knife)].y, 45, 1e-3);
  // `at` is the pool's place before its drag, so the knife stands at z 80 and not at the moved
  // pool's 83. The expected file text below relies on this.
  EXPECT_EQ(PositionOf(knife), at) << "a turn does not move it";

  // Delete a coin, and undo that.
  const int coin = IndexOfKind("coin");
  // Played separately from the tap, because the coin's screen position must be taken after these
  // presses have had their effect on the view.
  Play(Press("EditorDoneButton") + Press("EditorForwardButton"));
  Play(Drag(OnScreen(PositionOf(coin)), OnScreen(PositionOf(coin))));  // a tap picks it
  ASSERT_EQ(Editor().Selected(), coin);
  Play(Press("EditorDeleteButton"));
  // Asks for a third coin; finding none shows that the delete took effect before it is undone.
  EXPECT_EQ(IndexOfKind("coin", 2), -1) << "two coins left";
  // One undo must bring back the coin alone. The pool's drag, the knife and its turn came earlier
  // and have to survive into the file.
  Play(Press("EditorUndoButton") + Press("EditorSaveButton"));
  EXPECT_EQ(session.status, "Saved level_02.json");

  std::string expected = Replaced(original, R"({"kind": "wax_pool", "position": [0, 0, 80])",
                                  R"({"kind": "wax_pool", "position": [0, 0, 83])");
  // The finish is the last array entry and has no trailing comma, so the knife's line goes before
  // it and carries the comma itself.
  expected = Replaced(expected, "    {\"kind\": \"finish\", \"position\": [0, 0, 200]}\n",
                      "    {\"kind\": \"knife\", \"position\": [0, 0, 80], "
                      "\"rotation\": [0, 45, 0]},\n"
                      "    {\"kind\": \"finish\", \"position\": [0, 0, 200]}\n");
  EXPECT_EQ(testsupport::ReadText(file), expected);
  // What the editor wrote passes the game's own level check.
  std::vector<std::string> errors;
  EXPECT_TRUE(LevelTemplateData::Load(file, errors)) << (errors.empty() ? "" : errors[0]);
}

TEST_F(LevelEditorTest, ParametersStepInsideTheirRangesAndUndoRedoFollow) {
  const auto file = CopyOfLevel(2, "level_02.json");
  ASSERT_TRUE(Open(file));
  struct Case {
    const char* kind;
    const char* control;
    int presses;
    const char* key;
    nlohmann::json value;
  };
  // Each value is what the record must hold after the presses: three steps up from 0.8 give 1.1, a
  // step of 0.1. The 40 presses on width go on past the lower limit to show that it holds. The
  // pool must stay last, since the undo checks after the loop use it.
  const Case cases[] = {
      {"knife", "EditorParamMore_height", 3, "height", 1.1},   // 0.8 by default
      {"knife", "EditorParamLess_width", 40, "width", 1},      // down to its lowest
      {"candle_row", "EditorParamMore_count", 2, "count", 5},  // a whole number
      {"candle_row", "EditorParamMore_along", 1, "along", true},
      {"saw", "EditorParamMore_direction", 1, "direction", "left"},  // choices cycle
      {"wax_pool", "EditorParamMore_color", 2, "color", "#F2C94C"},  // through the colours
  };
  for (const Case& c : cases) {
    Play(Press("EditorDoneButton") + Press(std::string("EditorPalette_") + c.kind));
    // The newly placed object is the selected one, so its index is read before the parameter
    // presses.
    const size_t placed = static_cast<size_t>(Editor().Selected());
    std::string presses;
    for (int i = 0; i < c.presses; ++i) presses += Press(c.control);
    Play(presses);
    const nlohmann::ordered_json& params = Editor().Record()._levelObjectParamsArray[placed];
    // Must stop here when the key is missing: operator[] on a const JSON object may not be given
    // an absent key.
    ASSERT_TRUE(params.contains(c.key)) << c.control;
    // The record keeps ordered JSON; converting it gives both sides one type. Numbers compare by
    // value, so a stored 1.0 equals the 1 in the table.
    EXPECT_EQ(nlohmann::json(params[c.key]), c.value) << c.control;
  }
  // The loop's last case leaves its wax pool selected.
  const size_t pool = static_cast<size_t>(Editor().Selected());
  // Each press is its own undo step. The first undo goes back to the colour after one press, the
  // second to no "color" key at all, and two redos return to the second colour.
  Play(Press("EditorUndoButton"));
  EXPECT_EQ(Editor().Record()._levelObjectParamsArray[pool].value("color", ""), "#F2994A");
  Play(Press("EditorUndoButton"));
  EXPECT_FALSE(Editor().Record()._levelObjectParamsArray[pool].contains("color"));
  Play(Press("EditorRedoButton"));
  Play(Press("EditorRedoButton"));
  EXPECT_EQ(Editor().Record()._levelObjectParamsArray[pool].value("color", ""), "#F2C94C");
}

TEST_F(LevelEditorTest, ASaveThatFailsTheCheckWritesNothingAndNamesTheObject) {
  const auto file = CopyOfLevel(2, "level_02.json");
  const std::string original = testsupport::ReadText(file);
  ASSERT_TRUE(Open(file));
  const int coin = IndexOfKind("coin");
  PickUntil(coin);
  std::string nudges;
  for (int i = 0; i < 12; ++i) nudges += Press("EditorNudgeRight");  // 6 units: off the track
  Play(nudges);
  // The warning is already there after the nudges, before a save is tried; the failed save then
  // raises it to an error.
  EXPECT_EQ(session.tone, EditorSession::Tone::Warning);
  Play(Press("EditorSaveButton"));
  const std::string named = "object " + std::to_string(coin) + " (coin): stands outside the track";
  EXPECT_EQ(session.tone, EditorSession::Tone::Error);
  EXPECT_NE(session.status.find("Not saved"), std::string::npos) << session.status;
  EXPECT_NE(session.status.find(named), std::string::npos) << session.status;
  EXPECT_EQ(testsupport::ReadText(file), original);
  // The failed save must not leave a temporary file beside the level either.
  EXPECT_TRUE(testsupport::FilesStartingWith(data.Path(), "level_02.json.tmp").empty());
}

TEST_F(LevelEditorTest, AFileThatDoesNotParseOpensNothingAndSaysWhy) {
  struct Case {
    const char* name;
    const char* text;
    const char* says;
  };
  const Case cases[] = {
      {"broken.json", "{\"name\": \"Half", "not JSON"},
      {"no_objects.json", R"({"name": "Empty"})", "\"objects\" must be an array"},
      {"bad_kind.json", R"({"objects": [{"kind": "volcano", "position": [0, 0, 10]}]})",
       "object 0 (volcano): unknown kind"},
  };
  for (const Case& c : cases) {
    testsupport::WriteText(data.Path() / c.name, c.text);
    std::string error;
    EXPECT_FALSE(Open(data.Path() / c.name, &error)) << c.name;
    EXPECT_NE(error.find(c.says), std::string::npos) << c.name << ": " << error;
    // A world exists even after a failed open, because the fixture makes it before it tries the
    // file; it just holds no editor.
    EXPECT_EQ(engine::World::Current().FindObjectOfType<LevelEditor>(), nullptr) << c.name;
    // Ends this case's world before the next Open makes another. The framework calls TearDown once
    // more after the test, which is harmless on an empty pointer.
    TearDown();
  }
  // The executable says it too, and opens no window.
  auto run =
      testsupport::RunGameProcess("--editor " + (data.Path() / "broken.json").string() +
                                  " --headless --frames 5 --data-dir " + data.Path().string());
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.stderrText.find("not JSON"), std::string::npos) << run.stderrText;
}

TEST_F(LevelEditorTest, ANewLevelFromAnEmptyTrackIsPlayedAndTheEditorComesBack) {
  const auto file = data.Path() / "my_first_level.json";
  ASSERT_TRUE(Open(file));
  // The file does not exist yet, so the level's name is made from the file name: my_first_level
  // becomes My First Level.
  EXPECT_EQ(Editor().Record().levelName, "My First Level");
  ASSERT_EQ(Editor().Record().ObjectCount(), 1u);  // the finish
  // Candles near the start, a coin a little further, then save.
  Play(Press("EditorPalette_candle_row") + Press("EditorParamMore_count") +
       Press("EditorDoneButton") + Press("EditorForwardButton") + Press("EditorPalette_coin") +
       Press("EditorSaveButton"));
  ASSERT_EQ(session.status, "Saved my_first_level.json") << session.status;
  std::vector<std::string> errors;
  ASSERT_TRUE(LevelTemplateData::Load(file, errors)) << errors.front();

  Play(Press("EditorPlayButton"));
  // The game scene takes some frames to appear, so this steps up to 600 of them, 10 seconds at 60
  // a second, and stops as soon as a session exists.
  ASSERT_TRUE([&] {
    for (int i = 0; i < 600 && !SessionManager::Instance(); ++i) Step(1);
    return SessionManager::Instance() != nullptr;
  }());
  EXPECT_FALSE(LevelEditorManager::IsActive());
  Step(60);
  Play(Press("StartButton"));
  // At most 1800 passes, 30 seconds of frames besides those Play uses. The button may exist while
  // hidden, so it is pressed only when active, and it is looked up again on every pass.
  for (int i = 0; i < 1800 && !SessionManager::Instance()->LevelEndCardShown(); ++i) {
    if (engine::GameObject* go = engine::World::Current().FindGameObject("BusinessPassedButton")) {
      if (go->ActiveInHierarchy()) Play(Press("BusinessPassedButton"));
    }
    Step(1);
  }
  ASSERT_TRUE(SessionManager::Instance()->LevelEndCardShown()) << "the level played to its end";
  EXPECT_EQ(SessionManager::Instance()->currentLevelObject->Name(), "My First Level");
  Play(Press(TestPlayOverlay::kBackButton));
  Step(3);
  EXPECT_TRUE(LevelEditorManager::IsActive());
  // No session may be left over once the editor is back.
  EXPECT_EQ(SessionManager::Instance(), nullptr);
  // The candle row, the coin and the finish.
  EXPECT_EQ(Editor().Record().ObjectCount(), 3u) << "the same level, back in the editor";
}

// The executable with --input-script: the same editor, headless, on the phone screen of a
// headless run (1080 x 1920). The top view puts the picked object's middle at 64 % of the
// screen's height, 48 units of track from bottom to top.
TEST(EditorProcessTest, AnInputScriptDragsAPoolAndSaves) {
  testsupport::TempDataDirectory data;
  const auto file = data.Path() / "level_02.json";
  std::filesystem::copy_file(GameBoot::DefaultAssetDir() / "levels" / "level_02.json", file);
  std::string script;
  // Four presses pick object 3, the first wax pool.
  for (int i = 0; i < 4; ++i)
    script += R"({"after": 0.1, "press": "EditorNextButton"})"
              "\n";
  // The camera of another process cannot be asked, so the pixels are computed: y is 1228.8, and 3
  // of 48 units on 1920 pixels are 120, or 40 pixels a unit. Adding them moves up the track, as y
  // grows upwards.
  const float y = 0.64f * 1920, up = 3.0f / 48 * 1920;
  script += "{\"after\": 0.1, \"touch\": \"down\", \"x\": 540, \"y\": " + std::to_string(y) + "}\n";
  script +=
      "{\"after\": 0.1, \"touch\": \"move\", \"x\": 540, \"y\": " + std::to_string(y + up) + "}\n";
  script += R"({"after": 0.1, "touch": "up"})"
            "\n";
  script += R"({"after": 0.1, "press": "EditorSaveButton"})"
            "\n";
  testsupport::WriteText(data.Path() / "script.txt", script);
  // The 120 frames must outlast the script's eight events, 0.1 seconds apart, or the save would
  // not be reached.
  auto run = testsupport::RunGameProcess(
      "--editor " + file.string() + " --headless --frames 120" + " --data-dir " +
      data.Path().string() + " --input-script " + (data.Path() / "script.txt").string());
  ASSERT_EQ(run.exitCode, 0) << run.stderrText;
  const std::string saved = testsupport::ReadText(file);
  EXPECT_NE(saved.find(R"({"kind": "wax_pool", "position": [0, 0, 83])"), std::string::npos)
      << saved;
  // The editor's own records stay apart from the player's.
  EXPECT_FALSE(std::filesystem::exists(data.Path() / "Saves" / "app_data.dat"));
}

TEST(LevelDataFlagsTest, ALevelGoesOutAsItsRecordAndComesBackTheSame) {
  testsupport::TempDataDirectory data;
  const auto level = GameBoot::DefaultAssetDir() / "levels" / "level_14.json";
  auto out = testsupport::RunGameProcess("--export-level-data " + level.string());
  ASSERT_EQ(out.exitCode, 0) << out.stderrText;
  // With exceptions off, bad JSON gives a discarded value, which the is_object check below
  // catches.
  const auto record = nlohmann::json::parse(out.stdoutText, nullptr, false);
  ASSERT_TRUE(record.is_object()) << out.stdoutText;
  // Makes sure the level has pool colours, so the round trip covers that array too.
  EXPECT_FALSE(record["_levelPoolsColorArray"].empty());
  testsupport::WriteText(data.Path() / "level_14.data.json", out.stdoutText);
  auto back = testsupport::RunGameProcess("--import-level-data " +
                                          (data.Path() / "level_14.data.json").string());
  ASSERT_EQ(back.exitCode, 0) << back.stderrText;
  // Compares text and not parsed values, so key order, number format and spacing must come back as
  // well.
  EXPECT_EQ(back.stdoutText, testsupport::ReadText(level));

  // A record that names no kind is refused with the object named.
  testsupport::WriteText(data.Path() / "bad.json",
                         R"({"_levelObjectIDArray": [99], "_levelObjectPosArray": [[0, 0, 1]],
                             "_levelObjectRotArray": [[0, 0, 0]], "_levelObjectScaleArray": [[1, 1, 1]]})");
  // The record's four arrays agree in length, one object each, which leaves the identifier 99 as
  // the reason for the refusal.
  auto bad =
      testsupport::RunGameProcess("--import-level-data " + (data.Path() / "bad.json").string());
  EXPECT_EQ(bad.exitCode, 1);
  EXPECT_NE(bad.stderrText.find("object 0: no kind has the identifier 99"), std::string::npos)
      << bad.stderrText;
}

}  // namespace
