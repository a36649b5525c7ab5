#pragma once
// What the screen coordinator asks of the level attempt, without knowing the session
// coordinator above it: the session implements it and the scene wiring hands it over.
#include <string>

#include "core/Items.h"

namespace engine {
class GameObject;
}

class ScreenSession {
 public:
  virtual ~ScreenSession() = default;

  virtual int GetCurrentLevel(bool forOffer, Items::CandleTypes candleType) const = 0;
  /// Only the settings menu stops game time.
  virtual void PauseGame() = 0;
  virtual void ResumeGame() = 0;
  /// Stores the vibration and sound switches.
  virtual void SetSettingsSave(bool isVibrationEnabled, bool isSoundEnabled) = 0;
  virtual std::string GetBrandName() const = 0;
  virtual int GetBrandFontIndex() const = 0;
  virtual engine::GameObject* GetStartButton() const = 0;
  // The stores preview of the pre-level menu.
  virtual void ShowSmallBusinessMenu() = 0;
  virtual void HideSmallBusinessMenu() = 0;
};
