#pragma once
// Builds the two upgrade buttons at the bottom of the pre-level menu (a portrait 1080x1920
// canvas), bound to the upgrade manager: "EXTRA +1" on the left, the bonus on the right,
// each with its title, a price with a coin, and the video icon of a step paid by a video.
#include "platform/GameObject.h"

class UpgradeManager;
class UpgradeUIController;

UpgradeUIController& BuildUpgradeButtons(engine::GameObject& menu, UpgradeManager& upgrades);
