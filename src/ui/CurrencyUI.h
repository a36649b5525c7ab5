#pragma once
// The money text of the heads-up display.
#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/ui/Text.h"

class CurrencyUI : public engine::Component {
  ENGINE_COMPONENT(CurrencyUI)

 public:
  engine::Ref<engine::Text> currencyText;

  /// Shows e.g. "120 $".
  void SetCurrencyAmount(int amount);
};
