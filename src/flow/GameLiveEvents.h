#pragma once
// The scene wiring of the live events and the themes: the summer event with the hooks it
// needs of the game above it, the track platform and scenery its mode changes, and the
// theme manager with the stored (or the asked-for) theme.
#include <memory>
#include <optional>

#include "liveops/ThemeType.h"

class CustomEventManager;
class ItemManager;
class PlayerMovementController;
class SessionManager;
class UIManager;
struct GameContent;
struct SceneBackdrop;

namespace engine {
class GameObject;
}

struct LiveEventsParts {
  const GameContent* content = nullptr;
  CustomEventManager* events = nullptr;
  ItemManager* items = nullptr;
  PlayerMovementController* movement = nullptr;
  SessionManager* session = nullptr;
  UIManager* ui = nullptr;
  engine::GameObject* menu = nullptr;    // the start screen the join button joins
  engine::GameObject* canvas = nullptr;  // the screens, over which a join panel opens
  engine::GameObject* street = nullptr;  // the store street
  const SceneBackdrop* backdrop = nullptr;
  /// --theme: taken by the first scene that applies it.
  std::shared_ptr<std::optional<StudioVarnel::ThemeType>> pendingTheme;
};

void WireLiveEvents(const LiveEventsParts& parts);
