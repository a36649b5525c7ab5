#pragma once
// The authored record of one seasonal event: its remote switch (whose name is also the
// prefix of every preference key of the event), unlock video count and first level, the
// analytics and attribution names it reports, its platform texture, its pieces and the
// level objects its mode hides.
#include <functional>
#include <string>
#include <vector>

#include "liveops/MaterialData.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

/// Names a level object that an event's mode changes.
struct CustomEventObjectData {
  int objectID = 0;
};

/// A piece an event spawns, built into `parent` (null: a scene root).
using EventPieceTemplate = std::function<engine::GameObject&(engine::Transform* parent)>;

struct CustomEventData {
  std::string eventModeRemoteString;
  std::string eventUnlockRwCountRemoteString;
  std::string eventActiveLevelRemoteString;
  bool eventModeDefaultValue = false;
  int eventUnlockRwCountDefaultValue = 3;
  int eventActiveDefaultLevel = 1;
  std::string joinRwStartedEvent;
  std::string joinRwCompletedEvent;
  std::string joinButtonTappedEvent;
  std::string panelForcedEvent;
  std::string modeOnEvent;
  std::string modeOffEvent;
  std::string attributionEventUnlockString;
  std::string attributionRewardedEventString;
  StudioVarnel::Data::MaterialData eventPlatformMaterialData;
  EventPieceTemplate eventMainObject;
  EventPieceTemplate eventJoinButton;  // optional
  EventPieceTemplate eventJoinPanel;   // optional
  std::vector<CustomEventObjectData> ignoreObjectArray;

  /// The event's preference key `suffix` ("_unlocked", "_active", ...).
  std::string Key(const char* suffix) const { return eventModeRemoteString + suffix; }
};
