#pragma once
// One shared material that follows theme changes: its colour always, its base and glow
// textures and glow colour where the theme's record sets them. A theme without a record
// keeps the last one.
#include <memory>
#include <vector>

#include "liveops/ThemeType.h"
#include "platform/Component.h"
#include "platform/Math.h"

namespace engine {
class Material;
class Texture;
}  // namespace engine

namespace StudioVarnel {

struct ThemeMaterialData {
  std::shared_ptr<engine::Texture> AlbedoTexture;
  engine::Color AlbedoColor{1, 1, 1, 1};
  std::shared_ptr<engine::Texture> EmissionTexture;
  engine::Color EmissionColor{0, 0, 0, 0};
};

struct ThemeData {
  StudioVarnel::ThemeType ThemeType = StudioVarnel::ThemeType::normal_theme;
  std::vector<ThemeMaterialData> ThemeMaterialDatas;  // the first is used
};

/// The record of `theme` among `datas`, or `previous` when there is none.
int SelectThemeData(const std::vector<ThemeData>& datas, ThemeType theme, int previous);
/// The first look of record `index`, or null.
const ThemeMaterialData* FirstLook(const std::vector<ThemeData>& datas, int index);

class ThemeMaterialController final : public engine::Component {
  ENGINE_COMPONENT(ThemeMaterialController)

 public:
  std::shared_ptr<engine::Material> _sharedMaterial;
  std::vector<ThemeData> _themeDatas;

  void Awake() override;
  void OnDestroy() override;
  void ThemeChanged(ThemeType theme);

 private:
  int _activeThemeData = -1;
};

}  // namespace StudioVarnel
