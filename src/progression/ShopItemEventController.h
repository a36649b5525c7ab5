#pragma once
// A shop element that belongs to a seasonal event: it shows itself on start only while the
// event is on (its mode switch) and the player's level has reached the event's active level
// (a remote integer, with a default). Whether an event is on is the custom events' answer,
// handed over as `checkCustomEventEnabled`; without one no event is on and it stays hidden.
#include <functional>
#include <string>

#include "platform/Component.h"

class ShopItemEventController final : public engine::Component {
  ENGINE_COMPONENT(ShopItemEventController)

 public:
  /// The event's remote switch and its default, and the remote key of its first level.
  struct EventData {
    std::string eventModeRemoteString;
    bool eventModeDefaultValue = false;
    std::string eventActiveLevelRemoteString;
    int eventActiveDefaultLevel = 1;
  };
  EventData _eventData;
  std::function<bool(const std::string& remoteKey, bool defaultValue)> checkCustomEventEnabled;

  void Start() override;
  /// Whether the element shows for a player at `levelNumber`.
  bool ShouldShow(int levelNumber) const;
};
