/*
 * Lists the object with the live manager on each enable, relying on the list to refuse duplicates.
 */
#include "liveops/CustomEventObject.h"

#include "liveops/CustomEventManager.h"
#include "persistence/LevelEditorManager.h"

void CustomEventObject::OnEnable() {
  if (LevelEditorManager::Instance()) return;
  if (CustomEventManager* events = CustomEventManager::Instance()) {
    events->AddToCustomEventBoundList(*this);
  }
}
