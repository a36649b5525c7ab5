/*
 * Runs the admin panel's buttons and fields. The three display switches are loaded from the
 * preferences into status members, flipped there by their buttons and written back only on save,
 * while the theme button acts on the theme manager at once. Save and the confirmed reset share one
 * ending: the panel closes, the settings event is raised, and a coroutine waits before asking the
 * level loader to reload. A pending flag set by that coroutine makes both handlers ignore further
 * presses.
 */
#include "liveops/AdminManager.h"

#include <cctype>
#include <charconv>
#include <climits>

#include "core/EventManager.h"
#include "core/GameSettings.h"
#include "liveops/AdminPanel.h"
#include "liveops/ThemeManager.h"
#include "persistence/LevelLoader.h"
#include "persistence/PersistentManagerRoot.h"
#include "persistence/SaveData.h"
#include "persistence/SaveSystem.h"
#include "persistence/SaveSystemManager.h"
#include "platform/Log.h"
#include "platform/World.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

using engine::PlayerPrefs;

namespace {

// Only a status of exactly 1 counts as on, so an unexpected stored number such as 7 shows the off
// object. Either object may be missing.
void ShowPair(const std::array<engine::Ref<engine::GameObject>, 2>& pair, int status) {
  if (engine::GameObject* on = pair[0].Get()) on->SetActive(status == 1);
  if (engine::GameObject* off = pair[1].Get()) off->SetActive(status != 1);
}

// Agrees with ShowPair about odd values: a stored 7 is shown as off, and the next press turns it
// into 1, which is on.
int Flip(int status) { return status == 1 ? 0 : 1; }

// Narrows the half-open range [first, last) from both ends. For text of blanks only, first meets
// last and the result is empty. The casts are needed because isspace is undefined for negative
// char values.
std::string Trimmed(const std::string& text) {
  size_t first = 0, last = text.size();
  while (first < last && std::isspace(static_cast<unsigned char>(text[first]))) ++first;
  while (last > first && std::isspace(static_cast<unsigned char>(text[last - 1]))) --last;
  return text.substr(first, last - first);
}

// A missing field reads as empty text, which saving takes to mean "leave this value alone".
std::string FieldText(const engine::Ref<engine::InputField>& field) {
  const engine::InputField* f = field.Get();
  return f ? Trimmed(f->text()) : std::string();
}

}  // namespace

AdminManager::DisplaySwitches AdminManager::DisplaySwitches::Stored() {
  DisplaySwitches s;
  s.greenScreen = PlayerPrefs::GetInt(kGreenScreenKey, 0);
  s.fog = PlayerPrefs::GetInt(kFogKey, 1);
  s.background = PlayerPrefs::GetInt(kBackgroundKey, 1);
  return s;
}

// The scene is searched for the persistent root only when none was assigned beforehand.
void AdminManager::Start() {
  if (!_persistenManagerRoot) {
    _persistenManagerRoot = engine::World::Current().FindObjectOfType<PersistentManagerRoot>();
  }
  const DisplaySwitches stored = DisplaySwitches::Stored();
  _greenScreenStatus = stored.greenScreen;
  _fogStatus = stored.fog;
  _backgroundStatus = stored.background;
  ShowSwitches();
  if (CheckAdminMode()) AdminPanel::AddThemeRow(*this);
  ShowTheme();
}

bool AdminManager::CheckAdminMode() const { return _gameSettings && _gameSettings->isAdmin; }

// The reset question is hidden on opening as well as on closing, so the panel never comes up with
// it already showing. An old refusal message is cleared on opening.
void AdminManager::SetVisibleAdminPanel(bool open) {
  if (engine::GameObject* canvas = _adminCanvas.Get()) canvas->SetActive(open);
  if (engine::GameObject* confirm = _resetConfirm.Get()) confirm->SetActive(false);
  if (open) ShowMessage("");
}

void AdminManager::ShowSwitches() {
  ShowPair(_greenScreenButtons, _greenScreenStatus);
  ShowPair(_fogButtons, _fogStatus);
  ShowPair(_backgroundButtons, _backgroundStatus);
}

void AdminManager::ShowMessage(const std::string& message) {
  if (engine::Text* text = _messageText.Get()) text->SetText(message);
}

// Like the other two switches, this changes only the member and the buttons. Closing the panel
// does not undo a flip, so a later save still stores it.
void AdminManager::SetGreenScreenButtonFunc() {
  _greenScreenStatus = Flip(_greenScreenStatus);
  ShowSwitches();
}

void AdminManager::SetFogButtonFunction() {
  _fogStatus = Flip(_fogStatus);
  ShowSwitches();
}

void AdminManager::SetBackgroundButtonFunction() {
  _backgroundStatus = Flip(_backgroundStatus);
  ShowSwitches();
}

void AdminManager::SetThemeButtonFunction() {
  // An empty std::function throws when called, so it is tested first.
  StudioVarnel::ThemeManager* manager = themes ? themes() : nullptr;
  if (!manager) return engine::Log::Warning("admin: no theme manager in this scene");
  const auto& all = StudioVarnel::kThemeTypes;
  const size_t at = static_cast<size_t>(manager->ActiveTheme);
  // Uses the active theme's numeric value as its position in kThemeTypes, so the two orders must
  // match. The remainder wraps the last theme round to the first.
  manager->SetTheme(all[(at + 1) % all.size()]);
  ShowTheme();
}

void AdminManager::ShowTheme() {
  engine::Text* text = _themeText.Get();
  if (!text) return;
  // This local hides the member of the same name. It looks for a manager already in the scene and
  // otherwise falls back to the stored theme.
  auto* themes = engine::World::Current().FindObjectOfType<StudioVarnel::ThemeManager>();
  const StudioVarnel::ThemeType theme =
      themes ? themes->ActiveTheme : StudioVarnel::ThemeManager::StoredTheme();
  std::string name(StudioVarnel::ThemeName(theme));
  // Cuts six characters by length without comparing them, so each theme name must end in "_theme".
  // A name such as "deep_sea_theme" would be shown as "DEEP SEA".
  name = name.substr(0, name.size() - std::string_view("_theme").size());
  for (char& c : name)
    c = c == '_' ? ' ' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  text->SetText("<b>" + name + "</b>");
}

// Accepts the text only if the whole of it is one number within lo and hi. The result is narrowed
// to int, so both bounds must themselves fit an int.
std::optional<int> AdminManager::ParseWholeNumber(const std::string& text, long long lo,
                                                  long long hi, const char* what,
                                                  std::string* error) {
  long long value = 0;
  const char* begin = text.data();
  const char* end = begin + text.size();
  // from_chars does not accept a leading plus, so it is skipped here to let "+5" read as 5.
  if (begin != end && *begin == '+') ++begin;
  auto [stop, ec] = std::from_chars(begin, end, value);
  std::string why;
  // Two cases meet here: a number that overflows long long, and one that parses but passes hi.
  // With hi at INT_MAX, 3000000000 is caught by the second.
  if (ec == std::errc::result_out_of_range || (ec == std::errc() && stop == end && value > hi)) {
    why = "is too large";
  } else if (ec != std::errc() || stop != end) {
    // "12a" parses as 12 but stops before the end, so it is refused here, as is empty text.
    why = "is not a whole number";
  } else if (value < lo) {
    why = lo == 1 ? "must be 1 or more" : "must be " + std::to_string(lo) + " or more";
  }
  if (why.empty()) return static_cast<int>(value);
  if (error) {
    *error = what;
    *error += " \"";
    *error += text;
    *error += "\" ";
    *error += why;
  }
  return std::nullopt;
}

// An empty field is skipped rather than refused, so the switches can be saved alone.
void AdminManager::SaveButtonFunction() {
  if (_reloadPending) return;
  PersistentManagerRoot* root = _persistenManagerRoot.Get();
  // Both fields are checked before anything is stored: a refused save changes nothing.
  const std::string levelText = FieldText(_levelInputField);
  const std::string candleText = FieldText(_candleInputField);
  std::string error;
  std::optional<int> level, chain;
  if (!levelText.empty()) {
    level = ParseWholeNumber(levelText, 1, INT_MAX, "Level", &error);
    if (!level) return ShowMessage(error);
  }
  if (!candleText.empty()) {
    // The highest chain level is the table's last index: five entries allow 0 to 4. With no
    // settings or an empty table only 0 passes.
    const long long top = _gameSettings && !_gameSettings->longerStackTable.empty()
                              ? static_cast<long long>(_gameSettings->longerStackTable.size()) - 1
                              : 0;
    chain = ParseWholeNumber(candleText, 0, top, "Chain level", &error);
    if (!chain) return ShowMessage(error + " (0 to " + std::to_string(top) + ")");
  }

  PlayerPrefs::SetInt(kGreenScreenKey, _greenScreenStatus);
  PlayerPrefs::SetInt(kFogKey, _fogStatus);
  PlayerPrefs::SetInt(kBackgroundKey, _backgroundStatus);
  if (level && root) {
    // A reference to the save system's own record, so the new level number is already in it when
    // CalculateLevel runs, and the save comes after both.
    SaveData& data = root->GetSaveSystem().Data();
    data.levelNumber = *level;
    if (LevelLoader* loader = root->GetLevelLoader()) loader->CalculateLevel();
    root->GetSaveSystem().SaveTheData(data);
  }
  // Written with the record's next save.
  if (chain && root) root->GetSaveSystem().Data().firstStackLevel = *chain;
  ClosePanelBeforeExecution();
  StartCoroutine(ExecuteOrders());
}

void AdminManager::AskResetAllData() {
  if (engine::GameObject* confirm = _resetConfirm.Get()) confirm->SetActive(true);
}

void AdminManager::CancelResetAllData() {
  if (engine::GameObject* confirm = _resetConfirm.Get()) confirm->SetActive(false);
}

// The reload follows even when there was no save system to reset.
void AdminManager::ResetAllDataButtonFunction() {
  if (_reloadPending) return;
  if (SaveSystemManager* saves = SaveSystemManager::Instance()) {
    saves->ResetAllGameData();
  } else {
    engine::Log::Warning("admin: no save system to reset");
  }
  ClosePanelBeforeExecution();
  StartCoroutine(ExecuteOrders());
}

// Save calls this after storing the switches, so listeners to the event can already read the new
// values.
void AdminManager::ClosePanelBeforeExecution() {
  SetVisibleAdminPanel(false);
  EventManager::OnAdminSettingsChangedFunction();
}

engine::Routine AdminManager::ExecuteOrders() {
  // Set before the wait, so that a second press during the delay cannot start another reload.
  _reloadPending = true;
  // Real time: the game's clock may stand still under a menu.
  co_await engine::WaitForSecondsRealtime{kReloadDelay};
  ResetLevel();
}

// Without a root or a loader nothing is reloaded.
void AdminManager::ResetLevel() {
  PersistentManagerRoot* root = _persistenManagerRoot.Get();
  if (LevelLoader* loader = root ? root->GetLevelLoader() : nullptr) loader->ReloadLevel();
}
