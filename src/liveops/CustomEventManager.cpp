/*
 * Runs the event side of a level: it starts events by their remote switches, keeps two registries
 * for them and places a wick pickup. Start gives at most one ground piece a material setter and
 * launches the wick coroutine, while CheckCustomEvents waits for its own call. Level objects and
 * material setters add themselves, and are then looked up by ID or by key. Registries and the
 * placed pickup are held as Refs, so a lookup has to cope with a null one.
 */
#include "liveops/CustomEventManager.h"

#include <algorithm>

#include "core/publisher/RemoteConfig.h"
#include "liveops/CustomEventMaterialSetter.h"
#include "liveops/CustomEventObject.h"
#include "persistence/SaveData.h"
#include "persistence/SaveSystemManager.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "platform/prefs/PlayerPrefs.h"

using engine::PlayerPrefs;

int CustomEventManager::LevelNumber() {
  const SaveSystemManager* saves = SaveSystemManager::Instance();
  const SaveData* record = saves ? saves->GetSaveData() : nullptr;
  return record ? record->levelNumber : 1;
}

bool CustomEventManager::CheckCustomEventEnabled(const std::string& _remoteString,
                                                 bool _defaultValue) {
  return RemoteConfig::GetInstance().GetBool(_remoteString, _defaultValue);
}

bool CustomEventManager::AnyEventEnabled() const {
  for (const CustomEventData& event : _customEventDataArray) {
    if (CheckCustomEventEnabled(event.eventModeRemoteString, event.eventModeDefaultValue)) {
      return true;
    }
  }
  return false;
}

void CustomEventManager::Start() {
  RegisterPlatform();
  CheckWickObjects();
}

void CustomEventManager::RegisterPlatform() {
  engine::GameObject* level = hooks.levelRoot ? hooks.levelRoot() : nullptr;
  if (!level || !AnyEventEnabled()) return;  // nothing changes the ground of this level
  for (engine::Transform* child : level->transform().Children()) {
    if (!child->gameObject().CompareTag("Platform")) continue;
    auto& setter = child->gameObject().AddComponent<CustomEventMaterialSetter>();
    setter._materialKey = kPlatformMaterialKey;
    // Registering here makes the key resolvable at once. The setter's own Start registers it a
    // second time, which is harmless because the same setter under the same key passes silently.
    AddCoreLoopPlatformMaterial(kPlatformMaterialKey, setter);
    return;
  }
}

void CustomEventManager::CheckCustomEvents() {
  for (const CustomEventData& event : _customEventDataArray) {
    if (!event.eventMainObject) continue;
    if (!CheckCustomEventEnabled(event.eventModeRemoteString, event.eventModeDefaultValue)) {
      continue;
    }
    event.eventMainObject(nullptr);
  }
}

// The linear search keeps each object listed once, although CustomEventObject calls this on every
// enable.
void CustomEventManager::AddToCustomEventBoundList(CustomEventObject& object) {
  for (const engine::Ref<CustomEventObject>& known : _customEventBoundObjects) {
    if (known.Get() == &object) return;
  }
  _customEventBoundObjects.emplace_back(object);
}

void CustomEventManager::RemoteFromCustomEventBoundList(CustomEventObject& object) {
  std::erase_if(_customEventBoundObjects, [&](const engine::Ref<CustomEventObject>& known) {
    return known.Get() == &object;
  });
}

// Walks the registry rather than the ID array, so an ID listed twice does not return its object
// twice, while two objects sharing an ID are both returned.
std::vector<CustomEventObject*> CustomEventManager::GetCustomEventBoundObjects(
    const std::vector<CustomEventObjectData>& _targetIdArray) const {
  std::vector<CustomEventObject*> found;
  for (const engine::Ref<CustomEventObject>& known : _customEventBoundObjects) {
    CustomEventObject* object = known.Get();
    if (!object) continue;
    const int id = object->GetObjectID();
    if (std::any_of(_targetIdArray.begin(), _targetIdArray.end(),
                    [id](const CustomEventObjectData& data) { return data.objectID == id; })) {
      found.push_back(object);
    }
  }
  return found;
}

void CustomEventManager::AddCoreLoopPlatformMaterial(const std::string& _materialName,
                                                     CustomEventMaterialSetter& setter) {
  auto [slot, added] = _coreLoopMaterials.try_emplace(_materialName, setter);
  // An existing key whose setter is gone counts as free, so a new level's ground can take it over.
  if (added || !slot->second) {
    slot->second = setter;
    return;
  }
  // The first one keeps the key: the event retextures the platform it found first.
  if (slot->second.Get() != &setter) {
    engine::Log::Warning("custom events: a second platform material under \"" + _materialName +
                         "\" is ignored");
  }
}

CustomEventMaterialSetter* CustomEventManager::GetCoreLoopMaterials(
    const std::string& _materialName) const {
  auto it = _coreLoopMaterials.find(_materialName);
  return it == _coreLoopMaterials.end() ? nullptr : it->second.Get();
}

void CustomEventManager::CheckWickObjects() { StartCoroutine(WickObjectsRoutine()); }

engine::Routine CustomEventManager::WickObjectsRoutine() {
  co_await engine::WaitForSeconds{0.5f};
  const int target = PlayerPrefs::GetInt("Target_Wick_Index", 0);
  if (target != 0 && target != 1) co_return;  // -1: every wick is handed out
  const int played = PlayerPrefs::GetInt("Level_Played_" + Items::Name(currentCandleMode), 1);
  engine::GameObject* placed = _wickInLevel.Get();
  // A count passes when it is odd and divisible by 3: 3 and 9 go on, 6 fails the first test and 5
  // the second. An unset count reads as 1 and fails too.
  if (played % 2 == 0 || played % 3 != 0) {
    if (placed) placed->SetActive(false);
    co_return;
  }
  // A pickup built earlier is shown again instead of building a second one.
  if (placed) {
    placed->SetActive(true);
    co_return;
  }
  const SaveSystemManager* saves = SaveSystemManager::Instance();
  const SaveData* record = saves ? saves->GetSaveData() : nullptr;
  // With target 0 and chosen wick 1, this stores 1 and offers nothing in this run; the next
  // eligible run then works with wick 2.
  if (record && target + 1 == record->chosenWickIndex) {
    // The player owns that wick already: the next one is offered instead.
    PlayerPrefs::SetInt("Target_Wick_Index", record->chosenWickIndex);
    co_return;
  }
  PlaceWick(target + 1);
}

void CustomEventManager::PlaceWick(int wickIndex) {
  engine::GameObject* level = hooks.levelRoot ? hooks.levelRoot() : nullptr;
  if (!level || !_wickObject) return;
  const SaveSystemManager* saves = SaveSystemManager::Instance();
  const SaveData* record = saves ? saves->GetSaveData() : nullptr;
  const int unique = record ? record->lastPlayedUniqueLevel : 1;
  // Level 1 maps to slot 0. Clamping before the cast matters: a level of 0 would otherwise give
  // -1, which turns into a huge size_t.
  const size_t index = static_cast<size_t>(std::max(unique, 1) - 1);
  // The range test has to come first, since the second operand indexes the vector; together they
  // make the dereference below valid.
  if (index >= _wickObjectPositionsInLevels.size() || !_wickObjectPositionsInLevels[index]) {
    engine::Log::Warning("custom events: level " + std::to_string(unique) +
                         " has no place for a wick pickup");
    return;
  }
  engine::GameObject& pickup = _wickObject(&level->transform());
  pickup.transform().SetLocalPosition(*_wickObjectPositionsInLevels[index]);
  if (hooks.loadWick) hooks.loadWick(pickup, wickIndex);
  // Remembered so that later runs of the wick routine can show or hide this pickup.
  _wickInLevel = pickup;
  engine::Log::Debug("custom events: wick " + std::to_string(wickIndex) + " offered on level " +
                     std::to_string(unique));
}
