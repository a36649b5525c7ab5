/*
 * Recolours one shared material when the theme changes. The two free functions do the choosing:
 * SelectThemeData turns a theme into a record index and FirstLook turns that index into a look or
 * null.
 */
#include "liveops/ThemeMaterialController.h"

#include "liveops/ThemeManager.h"
#include "platform/render/Material.h"

namespace StudioVarnel {

int SelectThemeData(const std::vector<ThemeData>& datas, ThemeType theme, int previous) {
  for (size_t i = 0; i < datas.size(); ++i) {
    if (datas[i].ThemeType == theme) return static_cast<int>(i);
  }
  // With no record ever matched, previous is still the initial -1, which FirstLook answers with
  // null, so the material stays untouched.
  return previous;
}

const ThemeMaterialData* FirstLook(const std::vector<ThemeData>& datas, int index) {
  if (index < 0 || index >= static_cast<int>(datas.size())) return nullptr;
  const ThemeData& data = datas[static_cast<size_t>(index)];
  return data.ThemeMaterialDatas.empty() ? nullptr : &data.ThemeMaterialDatas.front();
}

void ThemeMaterialController::Awake() {
  ThemeManager::OnThemeChanged.Add(*this, &ThemeMaterialController::ThemeChanged, "ThemeChanged");
}

void ThemeMaterialController::OnDestroy() {
  ThemeManager::OnThemeChanged.Remove(*this, &ThemeMaterialController::ThemeChanged);
}

void ThemeMaterialController::ThemeChanged(ThemeType theme) {
  _activeThemeData = SelectThemeData(_themeDatas, theme, _activeThemeData);
  const ThemeMaterialData* look = FirstLook(_themeDatas, _activeThemeData);
  if (!look || !_sharedMaterial) return;
  engine::Material& material = *_sharedMaterial;
  if (look->AlbedoTexture) material.SetMainTexture(look->AlbedoTexture);
  material.SetMainColor(look->AlbedoColor);
  if (look->EmissionTexture) material.SetTexture("_EmissionMap", look->EmissionTexture);
  // Alpha 0, the default, means "not set". Black with alpha 1 does count and replaces the glow
  // colour.
  if (look->EmissionColor.a != 0) material.SetColor("_EmissionColor", look->EmissionColor);
}

}  // namespace StudioVarnel
