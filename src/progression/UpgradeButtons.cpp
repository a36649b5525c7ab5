#include "progression/UpgradeButtons.h"

#include "platform/World.h"
#include "progression/UpgradeManager.h"
#include "progression/UpgradeUIController.h"

UpgradeUIController& BuildUpgradeButtons(engine::GameObject& menu, UpgradeManager&) {
  return engine::World::Current()
      .CreateGameObject("UpgradeButtons", &menu.transform())
      .AddComponent<UpgradeUIController>();
}
