#pragma once
// Builds the two upgrade buttons under the pre-level menu, bound to the upgrade manager.
#include "platform/GameObject.h"

class UpgradeManager;
class UpgradeUIController;

UpgradeUIController& BuildUpgradeButtons(engine::GameObject& menu, UpgradeManager& upgrades);
