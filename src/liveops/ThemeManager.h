#pragma once
// The season's look: the sky, fog and ambient light, and the shared materials of the track,
// the scenery and the street. The theme is kept under "ActiveTheme"; a stored text that
// names no theme shows the normal theme, with a log line. A theme is applied 0.01 s after
// it is asked for; objects that follow themes hear OnThemeChanged.
#include <memory>
#include <optional>
#include <vector>

#include "core/publisher/VarnelAction.h"
#include "liveops/MaterialData.h"
#include "liveops/ThemeType.h"
#include "platform/Component.h"
#include "platform/Coroutine.h"
#include "platform/Math.h"

namespace engine {
class Material;
}

namespace StudioVarnel {

struct ThemeMaterialList {
  StudioVarnel::ThemeType ThemeType = StudioVarnel::ThemeType::normal_theme;
  std::vector<Data::MaterialData> MaterialDatas;
};

struct ThemeList {
  std::vector<StudioVarnel::ThemeMaterialList> ThemeMaterialList;  // the first per theme is used
};

class ThemeManager final : public engine::Component {
  ENGINE_COMPONENT(ThemeManager)

 public:
  std::shared_ptr<engine::Material> _defaultSkyBox;  // none: the plain sky
  engine::Color _defaultFogColor{0.8f, 0.85f, 0.95f, 1};
  engine::Color _defaultAmbientColor{0.5f, 0.5f, 0.55f, 1};
  std::shared_ptr<engine::Material> _halloweenSkyBox;
  /// The dusk's own haze: the day's fog would wash the far scenery pale under a dusk sky.
  engine::Color _halloweenFogColor{0.42f, 0.3f, 0.42f, 1};
  std::shared_ptr<engine::Material> _christmasSkyBox;
  engine::Color _christmasFogColor{0.9f, 0.94f, 1, 1};
  std::shared_ptr<engine::Material> _valentinesSkyBox;
  engine::Color _valentinesFogColor{1, 0.82f, 0.88f, 1};
  engine::Color _valentinesAmbientColor{0.6f, 0.48f, 0.55f, 1};
  ThemeList _themeList;
  ThemeType ActiveTheme = ThemeType::normal_theme;
  /// What the scene's start does: re-apply the stored theme, or switch to this one.
  std::optional<ThemeType> _switchOnStart;

  static inline VarnelAction<ThemeType> OnThemeChanged;
  static inline VarnelAction<> OnSetDefaultUI;

  /// Initialize, then the stored theme again (or the one to switch to).
  void Start() override;
  /// Reads the stored theme.
  void Initialize();
  /// Applies the active theme again.
  void SetActiveTheme();
  /// Switches to `themeType` and stores it.
  void SetTheme(ThemeType themeType);

  /// The stored theme; a text that names none reads as the normal theme, with a log line.
  static ThemeType StoredTheme();
  const ThemeMaterialList* ActiveMaterialList() const;

 private:
  void ControlEventsStatus();
  int FindList(ThemeType theme) const;
  engine::Routine ApplyLater(ThemeType theme);
  void Apply(ThemeType theme);
  void SetSkyBox(ThemeType theme);
  void SetMaterialData();

  int _activeMaterialList = -1;  // index into _themeList; -1: the theme has none
};

}  // namespace StudioVarnel
