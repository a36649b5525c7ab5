#pragma once
// The money text of the heads-up display.
#include <string>

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/ui/Text.h"

class CurrencyUI : public engine::Component {
  ENGINE_COMPONENT(CurrencyUI)

 public:
  engine::Ref<engine::Text> currencyText;

  /// Shows e.g. "120 $".
  void SetCurrencyAmount(int amount);
  /// The money as the game writes it everywhere: "120 $".
  static std::string Format(int amount);
};
