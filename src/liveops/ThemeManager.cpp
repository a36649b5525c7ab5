/*
 * Reads, stores and applies the season's theme. Start first fills ActiveTheme and the material
 * list index through Initialize, then schedules either the stored theme or the requested switch.
 * Both ways meet in Apply, which runs after a short wait and hands the theme to listeners, the
 * render settings and the shared materials.
 */
#include "liveops/ThemeManager.h"

#include <string>

#include "liveops/PrefManager.h"
#include "platform/Log.h"
#include "platform/World.h"
#include "platform/render/Material.h"

namespace StudioVarnel {

ThemeType ThemeManager::StoredTheme() {
  const std::string stored = PrefManager::ActiveTheme();
  if (std::optional<ThemeType> theme = ParseThemeName(stored)) return *theme;
  // Every reader asks again; the player hears of a bad text once.
  static std::string reported;
  // The last reported text is remembered, so a different bad text gets a log line of its own.
  if (reported == stored) return ThemeType::normal_theme;
  reported = stored;
  engine::Log::Warning("themes: stored ActiveTheme \"" + stored +
                       "\" names no theme; showing normal_theme");
  return ThemeType::normal_theme;
}

void ThemeManager::Start() {
  Initialize();
  if (_switchOnStart) {
    SetTheme(*_switchOnStart);
  } else {
    SetActiveTheme();
  }
}

void ThemeManager::Initialize() {
  ActiveTheme = StoredTheme();
  _activeMaterialList = FindList(ActiveTheme);
  ControlEventsStatus();
}

void ThemeManager::ControlEventsStatus() {
  PrefManager::SetIsHalloweenEventEnded(true);
  PrefManager::SetIsChristmasEventEnded(true);
}

int ThemeManager::FindList(ThemeType theme) const {
  const auto& lists = _themeList.ThemeMaterialList;
  for (size_t i = 0; i < lists.size(); ++i) {
    if (lists[i].ThemeType == theme) return static_cast<int>(i);
  }
  return -1;
}

// The index is checked against the current list size, so a theme without a list (-1) or a
// shortened list gives null instead of a bad reference.
const ThemeMaterialList* ThemeManager::ActiveMaterialList() const {
  const auto& lists = _themeList.ThemeMaterialList;
  if (_activeMaterialList < 0 || static_cast<size_t>(_activeMaterialList) >= lists.size()) {
    return nullptr;
  }
  return &lists[static_cast<size_t>(_activeMaterialList)];
}

void ThemeManager::SetActiveTheme() { StartCoroutine(ApplyLater(ActiveTheme)); }

void ThemeManager::SetTheme(ThemeType themeType) {
  ActiveTheme = themeType;
  // Stored before the delayed Apply, so a component enabled during the wait already reads the new
  // theme from StoredTheme.
  PrefManager::SetActiveTheme(std::string(ThemeName(themeType)));
  _activeMaterialList = FindList(themeType);
  StartCoroutine(ApplyLater(themeType));
}

// The theme is taken by value: the coroutine's frame keeps its own copy across the wait.
engine::Routine ThemeManager::ApplyLater(ThemeType theme) {
  co_await engine::WaitForSeconds{0.01f};
  Apply(theme);
}

// Listeners run before the material list, so a material touched by both ends with the list's
// values.
void ThemeManager::Apply(ThemeType theme) {
  OnThemeChanged.Invoke(theme);
  SetSkyBox(theme);
  SetMaterialData();
}

void ThemeManager::SetSkyBox(ThemeType theme) {
  engine::RenderSettings& look = engine::World::Current().renderSettings();
  switch (theme) {
    case ThemeType::normal_theme:
      look.skybox = _defaultSkyBox;
      look.fogColor = _defaultFogColor;
      look.ambientColor = _defaultAmbientColor;
      break;
    case ThemeType::halloween_theme:
      look.skybox = _halloweenSkyBox;
      look.fogColor = _halloweenFogColor;
      break;
    case ThemeType::christmas_theme:
      look.skybox = _christmasSkyBox;
      look.fogColor = _christmasFogColor;
      break;
    case ThemeType::valentines_theme:
      look.skybox = _valentinesSkyBox;
      look.fogColor = _valentinesFogColor;
      look.ambientColor = _valentinesAmbientColor;
      break;
    case ThemeType::spring_break_theme:
      break;
  }
}

void ThemeManager::SetMaterialData() {
  const ThemeMaterialList* list = ActiveMaterialList();
  if (!list) return;  // a theme without materials keeps them as they are
  for (const Data::MaterialData& data : list->MaterialDatas) {
    // An entry carries its own target material; one without a target is skipped.
    if (data.Material) data.ApplyTo(*data.Material);
  }
}

}  // namespace StudioVarnel
