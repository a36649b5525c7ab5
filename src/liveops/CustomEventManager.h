#pragma once
// The seasonal events of a game scene: spawns every event whose remote switch is on, holds
// the game's candle mode (the normal game unless an event's mode switch says otherwise),
// and keeps the registries an event's mode changes: the level objects it shows or hides
// and the platform materials it retextures.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/GameEvent.h"
#include "core/Items.h"
#include "core/Singleton.h"
#include "liveops/CustomEventData.h"
#include "platform/Coroutine.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Object.h"

class CustomEventMaterialSetter;
class CustomEventObject;

class CustomEventManager : public Singleton<CustomEventManager> {
  ENGINE_COMPONENT(CustomEventManager)

 public:
  /// What an event asks of the game above it; the scene wiring fills these in. Unset, the
  /// request does nothing.
  struct GameHooks {
    std::function<void(int candleIndex)> setCurrentCandle;
    std::function<void()> haltRunner;
    std::function<void()> resumeRunner;
    std::function<engine::GameObject*()> levelRoot;
    std::function<void(engine::GameObject& element)> addStartScreenElement;
    /// Makes a placed wick pickup give wick `wickIndex`.
    std::function<void(engine::GameObject& pickup, int wickIndex)> loadWick;
    GameEvent<>* onStartSession = nullptr;  // static events: they live for the process
    GameEvent<>* onOtherModeItemTapped = nullptr;
  };

  Items::CandleTypes currentCandleMode = Items::CandleTypes::CORE_LOOP;
  std::vector<CustomEventData> _customEventDataArray;
  engine::Ref<engine::GameObject> _eventJoinButtonParent;  // the start screen
  /// The join panels open over every screen of the start, so they hang from the canvas.
  engine::Ref<engine::GameObject> _eventJoinPanelParent;
  /// The wick pickup, built into the level's root.
  EventPieceTemplate _wickObject;
  /// Where the pickup lies on each level, by unique level number - 1 (local to the level's
  /// root); a level without a place gets no pickup.
  std::vector<std::optional<engine::Vec3>> _wickObjectPositionsInLevels;
  GameHooks hooks;

  /// The live instance's mode; the normal game when none lives.
  static Items::CandleTypes CurrentCandleMode() {
    CustomEventManager* events = Instance();
    return events ? events->currentCandleMode : Items::CandleTypes::CORE_LOOP;
  }

  /// The key under which the level's ground registers its materials.
  static constexpr const char* kPlatformMaterialKey = "Core_Loop_Platform_Material";

  /// With an event on, the level's ground (tagged "Platform") registers its materials; then
  /// the wick pickups are checked.
  void Start() override;
  /// Spawns every event whose switch is on. The scene wiring calls it once the scene's
  /// data is in place, so the events find their parent and their level.
  void CheckCustomEvents();

  /// Whether the switch of any event is on.
  bool AnyEventEnabled() const;
  /// The remote switch of that name; a value that is no boolean reads as the default.
  /// The save record's level number (1 without a record): what events count from.
  static int LevelNumber();
  static bool CheckCustomEventEnabled(const std::string& _remoteString, bool _defaultValue);
  engine::GameObject* GetMainUIParent() const { return _eventJoinButtonParent.Get(); }
  engine::GameObject* GetPanelParent() const { return _eventJoinPanelParent.Get(); }

  void AddToCustomEventBoundList(CustomEventObject& object);
  void RemoteFromCustomEventBoundList(CustomEventObject& object);
  /// The registered objects named by any element of the array, in registration order.
  std::vector<CustomEventObject*> GetCustomEventBoundObjects(
      const std::vector<CustomEventObjectData>& _targetIdArray) const;

  void AddCoreLoopPlatformMaterial(const std::string& _materialName,
                                   CustomEventMaterialSetter& setter);
  CustomEventMaterialSetter* GetCoreLoopMaterials(const std::string& _materialName) const;

  /// Half a second on, offers the next wick on every third level of the current mode's
  /// count (odd ones: 3, 9, 15..), hides the offer on the others.
  void CheckWickObjects();
  engine::GameObject* WickInLevel() const { return _wickInLevel.Get(); }

 private:
  void RegisterPlatform();
  engine::Routine WickObjectsRoutine();
  void PlaceWick(int wickIndex);

  std::map<std::string, engine::Ref<CustomEventMaterialSetter>> _coreLoopMaterials;
  std::vector<engine::Ref<CustomEventObject>> _customEventBoundObjects;
  engine::Ref<engine::GameObject> _wickInLevel;
};
