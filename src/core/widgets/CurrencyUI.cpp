/*
 * Writes money as plain digits with the sign after them and no thousands separator: 12000 becomes
 * "12000 $".
 */
#include "core/widgets/CurrencyUI.h"

#include <string>

void CurrencyUI::SetCurrencyAmount(int amount) {
  if (engine::Text* text = currencyText.Get()) text->SetText(Format(amount));
}

std::string CurrencyUI::Format(int amount) {
  std::string text = std::to_string(amount);
  text += " $";
  return text;
}
