#pragma once
// The admin panel, for promotional recordings and testing, reachable only when the tuning
// flag isAdmin ("admin_mode") is set: the green screen, fog and background switches (they
// take effect on the next scene), a level jump, the longer-chain level, and a reset of all
// progress. Save and reset close the panel, wait one real second and load the level again.
//
// Bad input is refused on the panel with a message and nothing saved: a level that is not a
// whole number from 1 up (or beyond the int range), a chain level outside the upgrade
// table. Reset asks once more before it erases progress.
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "core/Singleton.h"
#include "platform/Coroutine.h"
#include "platform/GameObject.h"
#include "platform/Object.h"

class GameSettings;

namespace StudioVarnel {
class ThemeManager;
}
class PersistentManagerRoot;

namespace engine {
class InputField;
class Text;
}  // namespace engine

class AdminManager : public Singleton<AdminManager> {
  ENGINE_COMPONENT(AdminManager)

 public:
  static constexpr const char* kGreenScreenKey = "Green_Screen_Mode";
  static constexpr const char* kFogKey = "Fog_Status";
  static constexpr const char* kBackgroundKey = "Background_Status";
  static constexpr float kReloadDelay = 1;  // real seconds

  /// The three switches as stored (green screen off, fog and background on by default).
  struct DisplaySwitches {
    int greenScreen = 0;
    int fog = 1;
    int background = 1;
    static DisplaySwitches Stored();
  };

  const GameSettings* _gameSettings = nullptr;  // lives for the process
  engine::Ref<PersistentManagerRoot> _persistenManagerRoot;
  engine::Ref<engine::GameObject> _adminCanvas;
  engine::Ref<engine::InputField> _levelInputField;
  engine::Ref<engine::InputField> _candleInputField;
  /// Element 0 shows while the switch is on (1), element 1 while it is off.
  std::array<engine::Ref<engine::GameObject>, 2> _greenScreenButtons;
  std::array<engine::Ref<engine::GameObject>, 2> _fogButtons;
  std::array<engine::Ref<engine::GameObject>, 2> _backgroundButtons;
  engine::Ref<engine::Text> _messageText;         // what was refused
  engine::Ref<engine::GameObject> _resetConfirm;  // "erase everything?"
  engine::Ref<engine::Text> _themeText;           // the shown season's name
  /// The scene's theme manager, made when first asked for; the scene wiring sets it.
  std::function<StudioVarnel::ThemeManager*()> themes;
  int _greenScreenStatus = 0;
  int _fogStatus = 1;
  int _backgroundStatus = 1;

  void Start() override;

  bool CheckAdminMode() const;
  void SetVisibleAdminPanel(bool _isOpen);
  void OpenPanel() { SetVisibleAdminPanel(true); }
  void ClosePanel() { SetVisibleAdminPanel(false); }
  void SetGreenScreenButtonFunc();
  void SetFogButtonFunction();
  void SetBackgroundButtonFunction();
  /// The theme switch: the next season's look, at once and kept.
  void SetThemeButtonFunction();
  void SaveButtonFunction();
  /// The reset button: asks once more.
  void AskResetAllData();
  void CancelResetAllData();
  /// The confirmation: a fresh record, then the reload.
  void ResetAllDataButtonFunction();
  void ResetLevel();

  /// The whole number a field holds, or what is wrong with it; `lo` and `hi` bound it.
  static std::optional<int> ParseWholeNumber(const std::string& text, long long lo, long long hi,
                                             const char* what, std::string* error);
  bool ReloadPending() const { return _reloadPending; }

 private:
  void ShowSwitches();
  void ShowTheme();
  void ShowMessage(const std::string& message);
  void ClosePanelBeforeExecution();
  engine::Routine ExecuteOrders();

  bool _reloadPending = false;
};
