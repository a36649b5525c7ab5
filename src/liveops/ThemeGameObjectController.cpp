/*
 * Switches groups of scene objects on or off to match one theme. The subscription lasts from Awake
 * to OnDestroy, while OnEnable reads the stored theme again.
 */
#include "liveops/ThemeGameObjectController.h"

#include "liveops/ThemeManager.h"
#include "platform/GameObject.h"

namespace StudioVarnel {

void ThemeGameObjectController::Awake() {
  ThemeManager::OnThemeChanged.Add(*this, &ThemeGameObjectController::ThemeChanged, "ThemeChanged");
}

void ThemeGameObjectController::OnDestroy() {
  ThemeManager::OnThemeChanged.Remove(*this, &ThemeGameObjectController::ThemeChanged);
}

void ThemeGameObjectController::OnEnable() {
  _activeTheme = ThemeManager::StoredTheme();
  ShowActive();
}

void ThemeGameObjectController::ThemeChanged(ThemeType theme) {
  _activeTheme = theme;
  ShowActive();
}

void ThemeGameObjectController::ShowActive() {
  for (const ThemeGameObjectData& data : _themeGameObjectDatas) {
    for (const engine::Ref<engine::GameObject>& object : data.ThemeGameObjects) {
      // A reference whose object is gone is skipped; an object listed under two themes ends in the
      // state its later record gives.
      if (engine::GameObject* o = object.Get()) o->SetActive(data.ThemeType == _activeTheme);
    }
  }
}

}  // namespace StudioVarnel
