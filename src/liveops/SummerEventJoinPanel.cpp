/*
 * Moves the game between the classic and the summer mode, with SwitchMode as the one place that
 * changes the platform texture, water, bound objects, candle and stored mode. It is reached from
 * the panel's switch, from the unlock, from a tap in the shop and from the condition check that
 * starts a trial. `_isEventActive` holds the current mode as 0 or 1 and is saved at the end of a
 * switch. The event subscriptions last from OnEnable to OnDisable.
 */
#include "liveops/SummerEventJoinPanel.h"

#include <cstdlib>

#include "core/publisher/Kestrine.h"
#include "liveops/CustomEventManager.h"
#include "liveops/CustomEventMaterialSetter.h"
#include "liveops/CustomEventObject.h"
#include "platform/GameObject.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

using engine::PlayerPrefs;

void SummerEventJoinPanel::OnEnable() {
  CustomEventJoinPanel::OnEnable();
  // The flag and the kept pointer stop a repeated enable from subscribing twice.
  if (!_listening) {
    OnCheckCustomEventConditions.Add(this, &SummerEventJoinPanel::CheckEventCustomConditions);
    _listening = true;
  }
  CustomEventManager* events = CustomEventManager::Instance();
  if (!_shopEvent && events && events->hooks.onOtherModeItemTapped) {
    _shopEvent = events->hooks.onOtherModeItemTapped;
    _shopEvent->Add(this, &SummerEventJoinPanel::ShopAutoModeChange);
  }
}

void SummerEventJoinPanel::OnDisable() {
  CustomEventJoinPanel::OnDisable();
  if (_listening) {
    OnCheckCustomEventConditions.Remove(this, &SummerEventJoinPanel::CheckEventCustomConditions);
    _listening = false;
  }
  // Leaves the very event that was joined, even if the manager is gone or its hook has changed by
  // now.
  if (_shopEvent) {
    _shopEvent->Remove(this, &SummerEventJoinPanel::ShopAutoModeChange);
    _shopEvent = nullptr;
  }
}

void SummerEventJoinPanel::CheckEventCustomConditions() {
  _isRwGateTriggered = PlayerPrefs::GetInt(_myEventData.Key("_gate_triggered"), 0);
  if (_isEventUnlocked == 1) return;  // the stored mode is applied already
  // A locked event runs in the summer mode only if the gate was triggered; otherwise the call
  // below applies the classic mode.
  _isEventActive = _isRwGateTriggered;
  SwitchMode(1, false);
  // Tests the member because SwitchMode may have cleared the stored flag already.
  if (_isRwGateTriggered == 1) PlayerPrefs::SetInt(_myEventData.Key("_force_landing"), 1);
}

void SummerEventJoinPanel::UnlockEventFunction(int _isEventUnlockedBefore) {
  if (_isEventUnlocked == 1) {
    if (engine::GameObject* sw = _switchButtonObject.Get()) sw->SetActive(true);
  }
  // An argument of 0 toggles, so a fresh unlock in the classic mode turns summer on; 1 applies the
  // stored mode again.
  SwitchMode(_isEventUnlockedBefore, false);
}

void SummerEventJoinPanel::SwitchMode(int checker, bool fromButton) {
  CustomEventManager* events = CustomEventManager::Instance();
  // The water is built at the first switch, hidden, and then reused.
  if (!_waterObjectInGame && _waterObject) {
    _waterObjectInGame = _waterObject(nullptr);
    _waterObjectInGame->SetActive(false);
  }
  CustomEventMaterialSetter* platform =
      events ? events->GetCoreLoopMaterials(CustomEventManager::kPlatformMaterialKey) : nullptr;
  // From here to the end of the switch the field means "turn off". With the mode on (1), checker 0
  // keeps 1 and turns it off, while checker 1 gives 0 and turns it on again.
  _isEventActive = std::abs(_isEventActive - checker);
  if (!platform || !_myEventData.eventPlatformMaterialData.AlbedoTexture || !events) return;

  const bool turnOff = _isEventActive != 0;
  const Items::CandleTypes mode = turnOff ? _defaulttCandleType : _eventCandleType;
  events->currentCandleMode = mode;
  platform->SwitchMaterialProperties(
      turnOff ? nullptr : _myEventData.eventPlatformMaterialData.AlbedoTexture);
  SwitchUI(turnOff ? 0 : 1);
  // The bound objects show exactly when the water does not.
  ShowBoundObjects(turnOff);
  _isEventActive = turnOff ? 0 : 1;
  if (fromButton) {
    Kestrine::Event(turnOff ? _myEventData.modeOffEvent : _myEventData.modeOnEvent,
                    CustomEventManager::LevelNumber());
  }
  if (!turnOff && _isRwGateTriggered == 1) {
    // The trial: the summer offers start from their first level.
    PlayerPrefs::SetInt(_myEventData.Key("_gate_triggered"), 0);
    PlayerPrefs::SetInt(std::string("Level_Played_") + Items::Name(_eventCandleType), 1);
  }
  // With nothing stored, summer starts on candle 5, the one the event frees, and classic on 0.
  const int candle = PlayerPrefs::GetInt(Items::Name(mode) + "_candle", turnOff ? 0 : 5);
  if (events->hooks.setCurrentCandle) events->hooks.setCurrentCandle(candle);
  if (engine::GameObject* water = _waterObjectInGame.Get()) water->SetActive(!turnOff);
  PlayerPrefs::SetInt(_myEventData.Key("_active"), _isEventActive);
  events->CheckWickObjects();  // the other mode counts its own levels
}

void SummerEventJoinPanel::SwitchUI(int i) {
  const size_t at = i == 0 ? 0 : 1;
  if (engine::Image* track = _scrollBarImage.Get()) track->sprite = _scrollBarSprites[at];
  if (engine::Text* label = _modeText.Get()) label->SetText(_modeStrings[at]);
  if (engine::RectTransform* knob = _scrollBarHandle.Get()) {
    // Stops the previous slide, so that two tweens don't pull the knob apart on quick taps.
    _handleTween.Kill();
    const engine::Ref<engine::RectTransform> handle(knob);
    // Both lambdas hold a Ref and test it, so a step after the knob is gone changes nothing.
    _handleTween = engine::To([handle] { return handle ? handle->anchoredPosition.x : 0.0f; },
                              [handle](float x) {
                                if (engine::RectTransform* h = handle.Get()) {
                                  h->anchoredPosition.x = x;
                                }
                              },
                              _scrollHandlePosArray[at], 0.25f)
                       .SetLink(*knob);
  }
}

void SummerEventJoinPanel::ShowBoundObjects(bool shown) {
  CustomEventManager* events = CustomEventManager::Instance();
  if (!events) return;
  for (CustomEventObject* object :
       events->GetCustomEventBoundObjects(_myEventData.ignoreObjectArray)) {
    object->gameObject().SetActive(shown);
  }
}
