// The UI coordinator on the real game scene, pressed by control name as scripts and the bot
// do: the menus over the pre-level screen, what they do to game time and the swerve, the
// shop's force landing, and the start step's buttons.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "core/ControlNames.h"
#include "core/EventManager.h"
#include "core/GameSettings.h"
#include "core/publisher/Kestrine.h"
#include "core/widgets/CameraRig.h"
#include "core/widgets/MenuIcons.h"
#include "flow/SessionManager.h"
#include "levelend/WinCanvasController.h"
#include "movement/SwerveInputManager.h"
#include "persistence/SaveData.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progression/ShopUIController.h"
#include "support/GameProcess.h"
#include "support/GameSessionFixture.h"
#include "ui/SettingsMenuController.h"
#include "ui/UIManager.h"

namespace {

// Drives the UI coordinator in the real scene by pressing controls by name, and checks a rule of
// it as a plain table at the end. BootToMenu brings the game to the waiting pre-level screen,
// Press adds one step so the effect can be seen, and Settle steps on until delayed switches are
// through. The checks read the menus, the time scale, the swerve input, the preferences, the save
// file and the recorded events. Recorded events are cleared at each boot, so Sent answers for the
// current run of the game only. The listener here counts how often the session start event fires.
struct StartListener {
  int heard = 0;
  void Heard() { ++heard; }
};

class UIManagerTest : public testsupport::GameSessionFixture {
 protected:
  // The game up to its pre-level screen, past the start step's force-landing check and
  // every delayed input switch.
  void BootToMenu(const std::string& remoteConfig = "{}") {
    Kestrine::ClearRecorded();
    Boot(remoteConfig);
    ASSERT_TRUE(StepUntil([] { return SessionManager::Instance()->IsWaitingForStartInput(); }));
    Settle();
  }
  // A quit and a fresh start of the game on the same data directory.
  void Restart(const std::string& remoteConfig) {
    // Preferences are written out before the world goes, so the next boot finds them on disk as
    // after a real quit.
    engine::PlayerPrefs::Save();
    world.reset();
    BootToMenu(remoteConfig);
  }
  void Settle() { Step(120); }
  void Press(const char* control) {
    // The step after the press gives the game a frame to act on it before the test looks.
    presses.Press(control);
    Step(1);
  }

  static UIManager& Ui() { return *UIManager::Instance(); }
  static bool ShopShown() {
    ShopUIController* shop = Ui().Shop();
    // No shop at all counts as not shown, so the check also holds where none was built.
    return shop && shop->gameObject().ActiveInHierarchy();
  }
  static bool SettingsShown() {
    return Ui().settingsMenuController &&
           Ui().settingsMenuController->gameObject().ActiveInHierarchy();
  }
  static bool SwerveOn() { return Ui().swerveInputManager->GetInputEnabled(); }
  static bool Sent(const std::string& event, int level) {
    for (const Kestrine::RecordedEvent& e : Kestrine::Recorded()) {
      // Name and level must belong to the same event. The same name sent for another level does
      // not count.
      if (e.name == event && e.level == level) return true;
    }
    return false;
  }
};

TEST_F(UIManagerTest, TheShopLandsByItselfOncePerLevelEvenAfterARestart) {
  // A frequency of 0 lands on the start level alone, here level 1, which is the level a new game
  // begins with.
  const std::string landOnFirstLevel = R"({"shop_force_land_start": 1, "shop_force_land_freq": 0})";
  BootToMenu(landOnFirstLevel);
  EXPECT_TRUE(ShopShown());
  EXPECT_FALSE(SwerveOn());
  // The mark is kept per level: the level's number is the front part of the key.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("1_Force_Landed", 0), 1);
  EXPECT_TRUE(Sent("shop_open", 1));
  Press(ControlNames::kShopCloseButton);
  EXPECT_FALSE(ShopShown());

  // A retry of the level rebuilds the scene; a restart reads the preference from disk.
  EventManager::OnRetryClicked();
  // The retry loads the scene anew, so a mark held only by the old scene's objects would be lost
  // here.
  ASSERT_TRUE(StepToNextScene());
  Settle();
  EXPECT_FALSE(ShopShown());
  Restart(landOnFirstLevel);
  EXPECT_FALSE(ShopShown());
  // The boot inside Restart cleared the recorded events, so the shop_open from the first landing
  // no longer counts.
  EXPECT_FALSE(Sent("shop_open", 1));
}

TEST_F(UIManagerTest, TheSettingsButtonTogglesTheMenuThatPausesTheGame) {
  BootToMenu();
  GameSettings& settings = *Ui().gameSettings;
  // Read first and compared against later, so the test holds whichever way the setting starts.
  const bool vibration = settings.hapticEnabled;
  Press(ControlNames::kSettingsButton);
  ASSERT_TRUE(SettingsShown());
  // The menu stops game time, yet the world can still be stepped, so later presses get through.
  EXPECT_EQ(engine::Time::TimeScale(), 0);
  EXPECT_FALSE(SwerveOn());
  engine::Image* vibrationSwitch = Ui().settingsMenuController->vibrationButtonImage.Get();
  EXPECT_EQ(vibrationSwitch->sprite, vibration ? MenuIcons::SwitchOn() : MenuIcons::SwitchOff());

  // A switch flips the setting, its picture and the saved record at once.
  Press(ControlNames::kVibrationButton);
  EXPECT_EQ(settings.hapticEnabled, !vibration);
  EXPECT_EQ(vibrationSwitch->sprite, vibration ? MenuIcons::SwitchOff() : MenuIcons::SwitchOn());
  EXPECT_EQ(SessionManager::Instance()->Record().isVibrationEnabled, !vibration);
  // Read straight after the press, with no quit or level end in between that could have saved it.
  const std::string saved = SaveFile();
  // If vibration was on, the file must now hold the field with false, written without a space
  // after the colon.
  EXPECT_NE(saved.find(std::string("\"isVibrationEnabled\":") + (vibration ? "false" : "true")),
            std::string::npos)
      << saved;

  Press(ControlNames::kSettingsButton);  // the same button closes it
  EXPECT_FALSE(SettingsShown());
  EXPECT_EQ(engine::Time::TimeScale(), 1);
  // Opening and closing the menu was not taken for a tap that starts the run.
  EXPECT_TRUE(SessionManager::Instance()->IsWaitingForStartInput());
}

TEST_F(UIManagerTest, OpeningTheShopOverTheSettingsClosesThemAndLetsTimeRunAgain) {
  BootToMenu();
  Press(ControlNames::kSettingsButton);
  ASSERT_EQ(engine::Time::TimeScale(), 0);
  Press(ControlNames::kShopButton);
  EXPECT_TRUE(ShopShown());
  EXPECT_FALSE(SettingsShown());
  // The shop holds back the swerve but not the time. Closing the settings has to undo the pause,
  // or the game would stand still behind the shop.
  EXPECT_EQ(engine::Time::TimeScale(), 1);
  EXPECT_FALSE(SwerveOn());
  EXPECT_TRUE(Sent("shop_open", 1));
}

TEST_F(UIManagerTest, EachMenuGivesTheSwerveBackAfterItsOwnDelay) {
  // Level 1 as the start level brings the store button onto the first level, where it is hidden by
  // default.
  BootToMenu(R"({"small_business_button_level": 1})");
  // How a menu is opened and closed, and the seconds from closing until the swerve is back.
  struct Case {
    const char* menu;
    std::function<void()> open, close;
    float delay;
  };
  // Makes a function that presses the given control when called later, so the table can hold
  // presses as plain values. It copies the name's pointer.
  auto press = [this](const char* control) { return [this, control] { Press(control); }; };
  const Case cases[] = {
      {"settings", press(ControlNames::kSettingsButton), press(ControlNames::kSettingsCloseButton),
       0.1f},
      {"shop", press(ControlNames::kShopButton), press(ControlNames::kShopCloseButton), 0.5f},
      {"brand popup", press(ControlNames::kBrandButton), [] { Ui().HideBrandingPopUp(); }, 0.5f},
      {"store preview", press(ControlNames::kSmallBusinessButton),
       press(ControlNames::kSmallBusinessCloseButton), 1.6f},
  };
  // At level 1 the brand button is still hidden, since its default level is 2, so it is switched
  // on by hand.
  Ui().brandingCanvasButton->gameObject().SetActive(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.menu);
    c.open();
    EXPECT_FALSE(SwerveOn());
    c.close();
    // Taken after the close, whose press has already stepped once. The tolerance of two and a half
    // steps below covers that and the rounding to whole steps.
    const double closedAt = engine::Time::CurrentTime();
    ASSERT_TRUE(StepUntil([] { return SwerveOn(); }, 200));
    EXPECT_NEAR(engine::Time::CurrentTime() - closedAt, c.delay, 2.5 * kDt);
    // Lets the closed menu finish before the next one opens, so its delay cannot run into the next
    // measurement.
    Settle();
  }
}

TEST_F(UIManagerTest, TheStorePreviewStartsTheSessionEventWithoutALevelAndComesBack) {
  BootToMenu(R"({"small_business_button_level": 1})");
  StartListener listener;
  UIManager::OnStartSession.Add(&listener, &StartListener::Heard);
  Press(ControlNames::kSmallBusinessButton);
  // The event is static and the listener a local, so it must be taken off before the test ends, or
  // the event would keep a pointer to a dead object.
  UIManager::OnStartSession.Remove(&listener, &StartListener::Heard);
  EXPECT_EQ(listener.heard, 1);
  SessionManager& session = *SessionManager::Instance();
  // The event went out once, but the session still waits: looking at the stores does not start the
  // level.
  EXPECT_TRUE(session.IsWaitingForStartInput());
  EXPECT_FALSE(Shown(ControlNames::kStartButton));
  EXPECT_FALSE(Shown(ControlNames::kShopButton));
  EXPECT_FALSE(Shown("SwerveTutorial"));
  EXPECT_EQ(engine::World::Current().FindObjectOfType<CameraRaiser>()->LiveCamera(), "business");

  Press(ControlNames::kSmallBusinessCloseButton);
  Settle();
  EXPECT_TRUE(Shown(ControlNames::kStartButton));
  EXPECT_TRUE(Shown(ControlNames::kShopButton));
  EXPECT_TRUE(Shown(ControlNames::kSmallBusinessButton));
  EXPECT_TRUE(Shown("SwerveTutorial"));
  EXPECT_FALSE(Shown("SeeBusinessCanvas"));
  // After the way there and back, the start button still begins the run.
  Press(ControlNames::kStartButton);
  EXPECT_FALSE(session.IsWaitingForStartInput());
}

TEST_F(UIManagerTest, TheStartStepShowsTheBrandAndStoreButtonsFromTheirLevels) {
  // The save's level, the remote settings and which of the two buttons should then show.
  struct Case {
    int level;
    const char* remote;
    bool brand, stores;
  };
  const Case cases[] = {
      {1, "{}", false, false},  // both from level 2 by default
      {2, R"({"brand_name_level": 2, "small_business_button_level": 3})", true, false},
      {3, R"({"brand_name_level": 5, "small_business_button_level": 3})", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level) + " " + c.remote);
    // The old game is gone before the save is planted, so the next boot reads the planted level
    // and nothing running can write over it.
    world.reset();
    testsupport::PlantSaveAtLevel(data.Path(), c.level);
    BootToMenu(c.remote);
    // In the last row level 3 has reached the stores' 3 but not the brand's 5, so only the store
    // button shows.
    EXPECT_EQ(Shown(ControlNames::kBrandButton), c.brand);
    EXPECT_EQ(Shown(ControlNames::kSmallBusinessButton), c.stores);
    EXPECT_TRUE(Shown(ControlNames::kShopButton));
  }
}

TEST_F(UIManagerTest, TheLevelCompleteCardTakesTheMoneyPanelWhereItStands) {
  BootToMenu();
  Ui().SetCoin(120);
  engine::RectTransform& panel = *Ui().currencyPanel;
  EXPECT_EQ(panel.gameObject()
                .transform()
                .Find("Text")
                ->gameObject()
                .GetComponent<engine::Text>()
                ->text(),
            "120 $");
  // Measured before the card opens, as the card becomes the panel's new parent.
  const engine::UIRect before = panel.ScreenRect();
  Ui().ShowWinCanvas(WinCanvasArgs{});
  WinCanvasController& card = *Ui().winCanvasController;
  EXPECT_TRUE(card.gameObject().ActiveInHierarchy());
  // The panel itself moves under the card, it is not copied. The four edges below show that its
  // place on screen did not change with the parent.
  EXPECT_EQ(panel.transform().Parent(), &card.transform());
  const engine::UIRect after = panel.ScreenRect();
  EXPECT_NEAR(after.min.x, before.min.x, 0.01f);
  EXPECT_NEAR(after.min.y, before.min.y, 0.01f);
  EXPECT_NEAR(after.max.x, before.max.x, 0.01f);
  EXPECT_NEAR(after.max.y, before.max.y, 0.01f);
}

// ---- the coordinator's rules as tables ---------------------------------------------

TEST(UIManagerRulesTest, TheShopForceLandsFromItsStartLevelAtItsFrequency) {
  // The level asked about, the first landing level, the number of levels between landings and the
  // answer.
  struct Case {
    int level, start, frequency;
    bool lands;
  };
  // Below the start there is no landing. From it on, the distance must be a multiple of the
  // frequency: with start 4 and every 6, level 10 is 6 away and lands, level 9 is 5 away and does
  // not. Frequency 0 lands on the start level only, and -1 gives the same answers as 1.
  const Case cases[] = {
      {3, 4, 6, false}, {4, 4, 6, true},   {9, 4, 6, false}, {10, 4, 6, true}, {16, 4, 6, true},
      {4, 4, 0, true},  {5, 4, 0, false},  {3, 4, 1, false}, {4, 4, 1, true},  {7, 4, 1, true},
      {7, 4, -1, true}, {3, 4, -1, false}, {7, 4, 3, true},  {8, 4, 3, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(UIManager::IsShopForceLandLevel(c.level, c.start, c.frequency), c.lands)
        << "level " << c.level << " start " << c.start << " every " << c.frequency;
  }
}

}  // namespace
