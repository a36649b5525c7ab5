/*
 * Two components without state that pass a card's button press on to EventManager, so the cards
 * need no reference to the game flow.
 */
#pragma once
// The buttons of the level-complete and level-failed cards.
#include "flow/EventManager.h"
#include "platform/Component.h"

class WinCanvasController : public engine::Component {
  ENGINE_COMPONENT(WinCanvasController)

 public:
  void OnNextClicked() { EventManager::OnNextClicked(); }
};

class FailCanvasController : public engine::Component {
  ENGINE_COMPONENT(FailCanvasController)

 public:
  void OnRetryClicked() { EventManager::OnRetryClicked(); }
};
