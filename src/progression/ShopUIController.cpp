#include "progression/ShopUIController.h"

#include <string>

#include "flow/SessionManager.h"

void ShopUIController::RefreshUI() {
  SessionManager* session = sessionManager ? sessionManager.Get() : SessionManager::Instance();
  if (engine::Text* text = moneyText.Get()) {
    text->SetText(session ? "YOU HAVE " + std::to_string(session->GetMoney()) + " $" : "");
  }
}
