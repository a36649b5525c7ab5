/*
 * Starts a seasonal event once the player's level reaches its remote first level. Start runs the
 * event's own start-up, spawns the join button and panel under parents from CustomEventManager,
 * then starts ForceLanding, which may open the panel without a tap.
 */
#include "liveops/CustomEvent.h"

#include "core/publisher/Kestrine.h"
#include "core/publisher/RemoteConfig.h"
#include "liveops/CustomEventManager.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Button.h"

using engine::PlayerPrefs;

int CustomEvent::ActiveLevel() const {
  return RemoteConfig::GetInstance().GetInt(_myEventData.eventActiveLevelRemoteString,
                                            _myEventData.eventActiveDefaultLevel);
}

// The level is tested only here, so an event that is still too early stays idle until a new
// instance starts.
void CustomEvent::Start() {
  if (CustomEventManager::LevelNumber() < ActiveLevel()) return;  // nothing of the event shows yet
  CustomEventAwakeFunction();
  CustomEventManager* events = CustomEventManager::Instance();
  if (engine::GameObject* button = SpawnInterface(_myEventData.eventJoinButton,
                                                  events ? events->GetMainUIParent() : nullptr)) {
    _eventJoinButton = *button;
    if (auto* control = button->GetComponentInChildren<engine::Button>(true)) {
      control->AddListener(static_cast<CustomEvent&>(*this), &CustomEvent::OnJoinButtonClicked);
    }
  }
  if (engine::GameObject* panel = SpawnInterface(_myEventData.eventJoinPanel,
                                                 events ? events->GetPanelParent() : nullptr)) {
    _eventJoinPanel = *panel;
  }
  StartCoroutine(ForceLanding());
}

engine::GameObject* CustomEvent::SpawnInterface(const EventPieceTemplate& piece,
                                                engine::GameObject* parent) {
  if (!piece || !parent) return nullptr;
  engine::GameObject& spawned = piece(&parent->transform());
  // The parent's last two children stay in front of it (the menu's upgrade buttons; over
  // a panel, the level-end cards and the admin panel).
  const int siblings = static_cast<int>(parent->transform().ChildCount());
  // The count includes the new piece: with 5 children before, it is now 6, so the piece goes to
  // index 3 and the old last two stay at 4 and 5.
  spawned.transform().SetSiblingIndex(siblings - 3);
  return &spawned;
}

// Opens the panel only if a landing is pending and the mode is inactive. Otherwise it leaves the
// flag untouched, so a landing held back by an active mode stays pending.
engine::Routine CustomEvent::ForceLanding() {
  // A later frame: the join panel has applied the stored mode by then.
  co_await engine::WaitForSeconds{0};
  if (PlayerPrefs::GetInt(_myEventData.Key("_force_landing"), 0) != 1 ||
      PlayerPrefs::GetInt(_myEventData.Key("_active"), 0) != 0) {
    co_return;
  }
  JoinButtonFunction(false);
  // Cleared once used, so the next start does not open the panel again.
  PlayerPrefs::SetInt(_myEventData.Key("_force_landing"), 0);
  Kestrine::Event(_myEventData.panelForcedEvent, CustomEventManager::LevelNumber());
  co_await engine::WaitForSeconds{1};
  PlayerPrefs::SetInt("Popup_System_Blocked", 0);
}
