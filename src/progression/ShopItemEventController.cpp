/*
 * Hides or shows a shop element once, at start, by checking the event switch before the level
 * threshold.
 */
#include "progression/ShopItemEventController.h"

#include "core/publisher/RemoteConfig.h"
#include "persistence/SaveData.h"
#include "persistence/SaveSystemManager.h"
#include "platform/GameObject.h"

bool ShopItemEventController::ShouldShow(int levelNumber) const {
  if (!checkCustomEventEnabled || !checkCustomEventEnabled(_eventData.eventModeRemoteString,
                                                           _eventData.eventModeDefaultValue)) {
    return false;
  }
  // The threshold is inclusive: with an active level of 10, level 9 hides the element and level 10
  // shows it.
  const int activeLevel = RemoteConfig::GetInstance().GetInt(
      _eventData.eventActiveLevelRemoteString, _eventData.eventActiveDefaultLevel);
  return levelNumber >= activeLevel;
}

void ShopItemEventController::Start() {
  const SaveSystemManager* saves = SaveSystemManager::Instance();
  const SaveData* record = saves ? saves->GetSaveData() : nullptr;
  // Without a save record the player counts as level 1.
  gameObject().SetActive(ShouldShow(record ? record->levelNumber : 1));
}
