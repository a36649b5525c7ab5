/*
 * Writes the amount and its currency sign into the linked text, or does nothing without one.
 */
#include "ui/CurrencyUI.h"

#include <string>

void CurrencyUI::SetCurrencyAmount(int amount) {
  if (engine::Text* text = currencyText.Get()) text->SetText(std::to_string(amount) + " $");
}
