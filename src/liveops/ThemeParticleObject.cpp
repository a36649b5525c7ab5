/*
 * Gives a particle effect a private material and swaps its main texture with the theme. Awake
 * prepares the material and remembers its texture; OnEnable and ThemeChanged then choose a record
 * and meet in Apply.
 */
#include "liveops/ThemeParticleObject.h"

#include "liveops/ThemeManager.h"
#include "platform/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleEffect.h"

namespace StudioVarnel {

void ThemeParticleObject::Awake() {
  if (!_renderer) {
    if (auto* own = gameObject().GetComponent<engine::ParticleEffect>()) _renderer = *own;
  }
  if (engine::ParticleEffect* effect = _renderer.Get()) {
    // The private copy comes before any Apply, since writing to a shared material would change the
    // other effects using it. An effect without a material gets a new one.
    effect->material = effect->material ? std::make_shared<engine::Material>(*effect->material)
                                        : std::make_shared<engine::Material>("Particles");
    _ownTexture = effect->material->MainTexture();
  }
  ThemeManager::OnThemeChanged.Add(*this, &ThemeParticleObject::ThemeChanged, "ThemeChanged");
}

void ThemeParticleObject::OnDestroy() {
  ThemeManager::OnThemeChanged.Remove(*this, &ThemeParticleObject::ThemeChanged);
}

void ThemeParticleObject::OnEnable() {
  _activeThemeData = SelectThemeData(_themeDatas, ThemeManager::StoredTheme(), _activeThemeData);
  Apply();
}

void ThemeParticleObject::ThemeChanged(ThemeType theme) {
  _activeThemeData = SelectThemeData(_themeDatas, theme, _activeThemeData);
  Apply();
}

void ThemeParticleObject::Apply() {
  engine::ParticleEffect* effect = _renderer.Get();
  const ThemeMaterialData* look = FirstLook(_themeDatas, _activeThemeData);
  if (!effect || !effect->material || !look) return;
  // _ownTexture may be null if the material had no texture; that null is then what is put back.
  effect->material->SetMainTexture(look->AlbedoTexture ? look->AlbedoTexture : _ownTexture);
}

}  // namespace StudioVarnel
