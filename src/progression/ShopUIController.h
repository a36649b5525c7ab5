#pragma once
// The shop screen. Its stock (candles, colour palettes, wicks) is still to come: for now it
// opens with a "coming soon" card that shows the player's money, and closes again.
#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/ui/Text.h"
#include "progression/ProgressionSession.h"

class ShopUIController : public engine::Component {
  ENGINE_COMPONENT(ShopUIController)

 public:
  engine::InterfaceRef<ProgressionSession> session;
  engine::Ref<engine::Text> moneyText;

  /// Shows the shop's contents as they stand now.
  void RefreshUI();
};
