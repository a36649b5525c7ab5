#pragma once
// A particle effect whose pieces take the season's shape: the first record of the active
// theme gives its material's texture (snowflakes, hearts..). Reads the stored theme whenever
// it is enabled and follows theme changes while it lives. The effect gets a material of its
// own on creation, so the other effects that shared one keep theirs; a theme without a
// texture puts back the one the effect had.
#include <memory>
#include <vector>

#include "liveops/ThemeMaterialController.h"
#include "liveops/ThemeType.h"
#include "platform/Component.h"
#include "platform/Object.h"

namespace engine {
class ParticleEffect;
class Texture;
}  // namespace engine

namespace StudioVarnel {

class ThemeParticleObject final : public engine::Component {
  ENGINE_COMPONENT(ThemeParticleObject)

 public:
  std::vector<ThemeData> _themeDatas;
  /// The effect it dresses: the one on its own object unless set before it wakes.
  engine::Ref<engine::ParticleEffect> _renderer;

  void Awake() override;
  void OnDestroy() override;
  void OnEnable() override;
  void ThemeChanged(ThemeType theme);

 private:
  void Apply();

  std::shared_ptr<engine::Texture> _ownTexture;
  int _activeThemeData = -1;
};

}  // namespace StudioVarnel
