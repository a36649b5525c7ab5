// Admin mode in the real game, driven by input scripts as --input-script plays them: the
// button shows exactly in admin mode, each display switch is seen on the next scene, a
// level jump plays that level, bad numbers are refused on the panel, and reset asks once
// more, then brings back a fresh record.
#include <gtest/gtest.h>

#include "core/ControlNames.h"
#include "core/GameSettings.h"
#include "liveops/AdminManager.h"
#include "liveops/AdminPanel.h"
#include "liveops/AdminSceneController.h"
#include "persistence/LevelLoader.h"
#include "persistence/PersistentManagerRoot.h"
#include "persistence/SaveData.h"
#include "persistence/SaveSystem.h"
#include "platform/ScriptedInput.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/Camera.h"
#include "platform/ui/Text.h"
#include "support/GameProcess.h"
#include "support/GameSessionFixture.h"

namespace {

// Plays admin mode end to end: a script opens the panel, presses or types, and the test then reads
// the panel, the save file, the stored switches and the next scene. The fixture builds the script
// from small JSON lines and boots a game on it; each table case boots again and tears down itself.
// A save takes effect in two stages, first in storage and then after a delayed scene reload, so
// the tests check before and after StepToNextScene. The last test sends a similar script through
// the executable.
constexpr const char* kAdminConfig = R"({"admin_mode": true, "android_loading_duration": 0})";

// Holds the script object for as long as the game reads from it, and offers short ways to write
// script lines and read results.
class AdminModeTest : public testsupport::GameSessionFixture {
 protected:
  // Boots in admin mode with `script` (one event a line) as the input.
  void BootWithScript(const std::string& script, const char* config = kAdminConfig) {
    // Each case of a table starts from an empty data directory.
    for (const auto& entry : std::filesystem::directory_iterator(data.Path())) {
      // Everything in the directory goes, except the Saves folder when keepSave is set, so a test
      // that plants a record must set the flag before booting.
      if (entry.path().filename() != "Saves" || !keepSave) std::filesystem::remove_all(entry);
    }
    std::string error;
    // A script that does not parse stops the boot here and shows the parser's own message.
    auto parsed = engine::ScriptedInput::Parse(script, &error);
    ASSERT_TRUE(parsed) << error;
    scripted = std::make_unique<engine::ScriptedInput>(std::move(*parsed));
    // The input is a plain pointer into scripted, which keeps ownership, and it is set before Boot
    // so that the game starts with the script in place.
    input = scripted.get();
    Boot(config);
  }
  // One script line: a tenth of a second after the one before, the control is pressed once it is
  // shown. The name is put in unescaped, so it must hold no quotes or backslashes.
  static std::string Press(const char* control) {
    return std::string(R"({"after": 0.1, "press": ")") + control + R"(", "when": "shown"})" + "\n";
  }
  // The text goes in as a JSON string even when it is a number, and is not escaped either.
  static std::string Type(const char* text) {
    return std::string(R"({"after": 0.1, "text": ")") + text + "\"}\n";
  }
  bool StepUntilScriptDone() {
    // The limit makes a script that waits for a control that never shows fail instead of hanging.
    return StepUntil([this] { return scripted->Finished(); }, 1200);
  }
  // Gives an empty string when the message or its text component is absent, so a failed check
  // prints a readable comparison instead of crashing.
  static std::string PanelMessage() {
    engine::GameObject* message = engine::World::Current().FindGameObject(AdminPanel::kMessage);
    engine::Text* text = message ? message->GetComponent<engine::Text>() : nullptr;
    return text ? text->text() : "";
  }
  // Looks the record up again in the current world on each call, because a reload or a new boot
  // can replace the objects. It needs a running game: the persistent root is not checked for null.
  static const SaveData& Record() {
    return engine::World::Current()
        .FindObjectOfType<PersistentManagerRoot>()
        ->GetSaveSystem()
        .Data();
  }

  std::unique_ptr<engine::ScriptedInput> scripted;
  bool keepSave = false;  // a planted save file stays
};

// An absent setting and an explicit false must behave alike, so both are in the table beside the
// true case.
TEST_F(AdminModeTest, TheButtonShowsExactlyInAdminModeAndOpensThePanel) {
  struct Case {
    const char* config;
    bool shown;
  };
  for (const Case& c :
       {Case{"{}", false}, Case{R"({"admin_mode": false})", false}, Case{kAdminConfig, true}}) {
    BootWithScript(Press(ControlNames::kAdminButton), c.config);
    EXPECT_EQ(Shown(ControlNames::kAdminButton), c.shown) << c.config;
    // The result is left unchecked on purpose: in the two cases without admin mode the panel must
    // not appear, and this wait simply runs out.
    StepUntil([] { return Shown(AdminPanel::kPanel); }, 120);
    EXPECT_EQ(Shown(AdminPanel::kPanel), c.shown) << c.config;
    // Ends this case's game so the next boot starts clean. The framework calls TearDown once more
    // after the last case.
    TearDown();
  }
}

// Checks each switch twice over, as a stored number and as its effect on the camera, fog and
// background of the reloaded scene.
TEST_F(AdminModeTest, EachSwitchIsSeenOnTheNextScene) {
  struct Case {
    const char* name;
    std::vector<const char*> presses;
    AdminManager::DisplaySwitches stored;
  };
  // The three numbers are green screen, fog and background. They start as 0, 1, 1 and each press
  // flips one, so fog gives 0, 0, 1 and green screen pressed twice comes back to 0, 1, 1.
  const Case cases[] = {
      {"green screen", {AdminPanel::kGreenScreenButton}, {1, 1, 1}},
      {"fog", {AdminPanel::kFogButton}, {0, 0, 1}},
      {"background", {AdminPanel::kBackgroundButton}, {0, 1, 0}},
      {"green screen twice",
       {AdminPanel::kGreenScreenButton, AdminPanel::kGreenScreenButton},
       {0, 1, 1}},
  };
  for (const Case& c : cases) {
    std::string script = Press(ControlNames::kAdminButton);
    for (const char* control : c.presses) script += Press(control);
    script += Press(AdminPanel::kSaveButton);
    BootWithScript(script);
    ASSERT_TRUE(StepUntilScriptDone()) << c.name;
    // Nothing shows before the reload, a real second later.
    EXPECT_TRUE(engine::World::Current().renderSettings().fog) << c.name;
    const int64_t saved = engine::World::Current().clock().frameCount;
    ASSERT_TRUE(StepToNextScene()) << c.name;
    // At 60 frames a second, 58 frames are just short of one second, which leaves two frames of
    // slack.
    EXPECT_GE(engine::World::Current().clock().frameCount - saved, 58) << c.name;

    const auto stored = AdminManager::DisplaySwitches::Stored();
    EXPECT_EQ(stored.greenScreen, c.stored.greenScreen) << c.name;
    EXPECT_EQ(stored.fog, c.stored.fog) << c.name;
    EXPECT_EQ(stored.background, c.stored.background) << c.name;
    auto* scene = engine::World::Current().FindObjectOfType<AdminSceneController>();
    ASSERT_NE(scene, nullptr);
    const engine::Camera* camera = scene->_camera.Get();
    ASSERT_NE(camera, nullptr);
    // The green screen swaps two things together: the camera clears to a plain colour and the
    // picture behind it is hidden. Checking only one would miss a half-made switch.
    EXPECT_EQ(camera->clearMode == engine::CameraClearMode::SolidColor, c.stored.greenScreen == 1)
        << c.name;
    EXPECT_EQ(scene->_cameraBackground->ActiveSelf(), c.stored.greenScreen == 0) << c.name;
    EXPECT_EQ(engine::World::Current().renderSettings().fog, c.stored.fog == 1) << c.name;
    EXPECT_EQ(scene->_sceneBackground->ActiveSelf(), c.stored.background == 1) << c.name;
    TearDown();
  }
}

// Follows the jump from the typed number to a run that has started, through the file, the session,
// the loader and the level object.
TEST_F(AdminModeTest, ALevelJumpTo15PlaysLevel15) {
  BootWithScript(Press(ControlNames::kAdminButton) + Press(AdminPanel::kLevelField) + Type("15") +
                 Press(AdminPanel::kSaveButton));
  ASSERT_TRUE(StepUntilScriptDone());
  // The record is in the file before the reload.
  EXPECT_NE(SaveFile().find("\"levelNumber\":15"), std::string::npos) << SaveFile();
  ASSERT_TRUE(StepToNextScene());
  EXPECT_EQ(SessionManager::Instance()->GetCurrentLevel(false, Items::CandleTypes::CORE_LOOP), 15);
  LevelLoader* loader = engine::World::Current().FindObjectOfType<LevelLoader>();
  EXPECT_EQ(loader->levelNumberToLoad, 15);
  ASSERT_TRUE(SessionManager::Instance()->currentLevelObject);
  // Levels count from 1 and the content list from 0, so level 15 is entry 14.
  EXPECT_EQ(SessionManager::Instance()->currentLevelObject->Name(), game.Content().levels[14].name);
  // Level 15 asks for the brand name first; then the run starts.
  world->SetInputSource(&presses);
  ASSERT_TRUE(StepUntil([] { return Shown(ControlNames::kBrandCloseButton); }, 120));
  presses.Press(ControlNames::kBrandCloseButton);
  // Gives the brand panel time to go away before the start button is pressed.
  Step(40);
  presses.Press(ControlNames::kStartButton);
  Step(5);
  EXPECT_FALSE(SessionManager::Instance()->IsWaitingForStartInput());
}

// Each case also presses the fog button, a valid change. One bad number must hold back the whole
// save, so the fog has to stay unstored too.
TEST_F(AdminModeTest, ABadNumberIsRefusedOnThePanelAndNothingIsSaved) {
  struct Case {
    const char* field;
    const char* text;
    const char* says;
  };
  // The cases cover text, zero, negatives, fractions and size. 2147483648 is one more than a
  // 32-bit int can hold, so it must be refused and not wrap to a negative level.
  const Case cases[] = {
      {AdminPanel::kLevelField, "abc", "Level \"abc\" is not a whole number"},
      {AdminPanel::kLevelField, "0", "Level \"0\" must be 1 or more"},
      {AdminPanel::kLevelField, "-4", "Level \"-4\" must be 1 or more"},
      {AdminPanel::kLevelField, "99999999999", "Level \"99999999999\" is too large"},
      {AdminPanel::kLevelField, "2147483648", "is too large"},
      {AdminPanel::kLevelField, "1.5", "is not a whole number"},
      {AdminPanel::kChainField, "99", "Chain level \"99\" is too large"},
  };
  for (const Case& c : cases) {
    BootWithScript(Press(ControlNames::kAdminButton) + Press(AdminPanel::kFogButton) +
                   Press(c.field) + Type(c.text) + Press(AdminPanel::kSaveButton));
    // Read before the script has run to its end, to compare with the file after the refused save.
    const std::string fileBefore = SaveFile();
    ASSERT_TRUE(StepUntilScriptDone()) << c.text;
    Step(90);  // past the reload a save would start
    EXPECT_NE(PanelMessage().find(c.says), std::string::npos) << c.text << ": " << PanelMessage();
    EXPECT_TRUE(Shown(AdminPanel::kPanel)) << c.text;
    EXPECT_FALSE(AdminManager::Instance()->ReloadPending()) << c.text;
    EXPECT_EQ(SaveFile(), fileBefore) << c.text;
    EXPECT_EQ(AdminManager::DisplaySwitches::Stored().fog, 1) << c.text << ": fog not stored";
    // 1 is the level of a fresh record, which each of these cases starts from.
    EXPECT_EQ(Record().levelNumber, 1) << c.text;
    TearDown();
  }
}

// The script asks for the reset, cancels, and asks again, so the test stands at the second
// question with the old record whole. Only the confirm press after that may erase it.
TEST_F(AdminModeTest, ResetAsksOnceMoreThenBringsBackAFreshRecord) {
  // The record is written before the boot so that the game loads it as its own; its values differ
  // from a fresh one in both level and money.
  testsupport::WriteText(data.Path() / "Saves" / "app_data.dat",
                         R"({"levelNumber":7,"lastPlayedUniqueLevel":7,"coin":500})");
  keepSave = true;
  BootWithScript(Press(ControlNames::kAdminButton) + Press(AdminPanel::kResetButton) +
                 Press(AdminPanel::kResetCancelButton) + Press(AdminPanel::kResetButton));
  ASSERT_TRUE(StepUntilScriptDone());
  // Long enough for a reload to have happened if the first reset or the cancel had wrongly started
  // one.
  Step(90);
  // Asked twice, answered "keep" once: nothing erased yet.
  EXPECT_TRUE(Shown(AdminPanel::kResetConfirmButton));
  EXPECT_EQ(Record().levelNumber, 7);
  EXPECT_EQ(Record().coin, 500);
  presses.Press(AdminPanel::kResetConfirmButton);
  // Input passes from the finished script to the fixture's own presses, where the confirm press is
  // already waiting.
  world->SetInputSource(&presses);
  Step(2);
  // The fresh record is in the file before the reload.
  EXPECT_NE(SaveFile().find("\"levelNumber\":1,"), std::string::npos) << SaveFile();
  EXPECT_NE(SaveFile().find("\"coin\":0"), std::string::npos) << SaveFile();
  ASSERT_TRUE(StepToNextScene());
  // After the reload the session must agree with the file, so the old level and money cannot live
  // on in memory.
  EXPECT_EQ(SessionManager::Instance()->GetCurrentLevel(false, Items::CandleTypes::CORE_LOOP), 1);
  EXPECT_EQ(SessionManager::Instance()->GetMoney(), 0);
}

// The same script format, through the executable.
TEST(AdminModeProcessTest, ALevelJumpThroughTheInputScriptStartsLevel15) {
  // The process gets its own directory, which holds the settings, the script, the saves and the
  // analytics it writes.
  testsupport::TempDataDirectory data;
  testsupport::WriteText(data.Path() / "remote.json", kAdminConfig);
  // The delays add up to 0.2 + 0.1 + 0.1 + 0.1 + 1.5 + 0.7, or 2.7 s. The wait of 1.5 s spans the
  // delayed reload after the save, and the brand panel must be closed before the start button can
  // be used.
  testsupport::WriteText(data.Path() / "script.txt",
                         "{\"t\": 0.2, \"press\": \"AdminButton\", \"when\": \"shown\"}\n"
                         "{\"after\": 0.1, \"press\": \"AdminLevelField\"}\n"
                         "{\"after\": 0.1, \"text\": \"15\"}\n"
                         "{\"after\": 0.1, \"press\": \"AdminSaveButton\"}\n"
                         "{\"after\": 1.5, \"press\": \"BrandCloseButton\", \"when\": \"shown\"}\n"
                         "{\"after\": 0.7, \"press\": \"StartButton\", \"when\": \"shown\"}\n");
  const std::string dir = data.Path().string();
  // At 60 frames a second 300 frames are 5 s, enough for the 2.7 s script and the waits for shown
  // controls.
  auto run = testsupport::RunGameProcess("--headless --frames 300 --data-dir " + dir +
                                         " --remote-config " + dir + "/remote.json" +
                                         " --input-script " + dir + "/script.txt");
  ASSERT_EQ(run.exitCode, 0) << run.stderrText;
  EXPECT_EQ(testsupport::LastJsonObjectLine(run.stdoutText)["level"], 15) << run.stdoutText;
  const auto events = testsupport::AnalyticsLines(data.Path() / "analytics.jsonl");
  // The lookup gives null when there is no such event, so it is checked before use.
  const nlohmann::json* started = testsupport::FindEvent(events, "level_started");
  ASSERT_NE(started, nullptr) << run.stderrText;
  EXPECT_EQ((*started)["level"], 15);
}

}  // namespace
