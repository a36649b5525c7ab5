#pragma once
// Shows the objects of the active theme and hides those of the others: reads the stored
// theme whenever it is enabled, and follows theme changes while it lives.
#include <vector>

#include "liveops/ThemeType.h"
#include "platform/Component.h"
#include "platform/Object.h"

namespace engine {
class GameObject;
}

namespace StudioVarnel {

struct ThemeGameObjectData {
  StudioVarnel::ThemeType ThemeType = StudioVarnel::ThemeType::normal_theme;
  std::vector<engine::Ref<engine::GameObject>> ThemeGameObjects;
};

class ThemeGameObjectController final : public engine::Component {
  ENGINE_COMPONENT(ThemeGameObjectController)

 public:
  std::vector<ThemeGameObjectData> _themeGameObjectDatas;

  void Awake() override;
  void OnDestroy() override;
  void OnEnable() override;
  void ThemeChanged(ThemeType theme);

 private:
  void ShowActive();
  ThemeType _activeTheme = ThemeType::normal_theme;
};

}  // namespace StudioVarnel
