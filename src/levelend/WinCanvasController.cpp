#include "levelend/WinCanvasController.h"

#include "flow/EventManager.h"

void WinCanvasController::SetAlpha(float) {}
void WinCanvasController::SetAndShowScore(int, int, bool) {}
void WinCanvasController::SetItemOfferDetails(const std::string&, const std::string&, float, float,
                                              bool, const std::string&, const std::string&, bool,
                                              bool) {}
int WinCanvasController::GetMultiplier() { return 2; }
void WinCanvasController::HideRewardedOfferUI() {}
void WinCanvasController::OnNextClicked() { EventManager::OnNextClicked(); }
