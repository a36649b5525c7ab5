#include "liveops/ThemeMaterialController.h"

#include "liveops/ThemeManager.h"
#include "platform/render/Material.h"

namespace StudioVarnel {

void ThemeMaterialController::Awake() {
  ThemeManager::OnThemeChanged.Add(*this, &ThemeMaterialController::ThemeChanged, "ThemeChanged");
}

void ThemeMaterialController::OnDestroy() {
  ThemeManager::OnThemeChanged.Remove(*this, &ThemeMaterialController::ThemeChanged);
}

void ThemeMaterialController::ThemeChanged(ThemeType theme) {
  for (size_t i = 0; i < _themeDatas.size(); ++i) {
    if (_themeDatas[i].ThemeType == theme) {
      _activeThemeData = static_cast<int>(i);
      break;
    }
  }
  if (_activeThemeData < 0 || !_sharedMaterial) return;
  const ThemeData& data = _themeDatas[static_cast<size_t>(_activeThemeData)];
  if (data.ThemeMaterialDatas.empty()) return;
  const ThemeMaterialData& look = data.ThemeMaterialDatas.front();
  engine::Material& material = *_sharedMaterial;
  if (look.AlbedoTexture) material.SetMainTexture(look.AlbedoTexture);
  material.SetMainColor(look.AlbedoColor);
  if (look.EmissionTexture) material.SetTexture("_EmissionMap", look.EmissionTexture);
  if (look.EmissionColor.a != 0) material.SetColor("_EmissionColor", look.EmissionColor);
}

}  // namespace StudioVarnel
