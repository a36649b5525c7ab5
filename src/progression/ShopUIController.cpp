#include "progression/ShopUIController.h"

#include <string>

void ShopUIController::RefreshUI() {
  const ProgressionSession* attempt = session.Get();
  if (engine::Text* text = moneyText.Get()) {
    text->SetText(attempt ? "YOU HAVE " + std::to_string(attempt->GetMoney()) + " $" : "");
  }
}
