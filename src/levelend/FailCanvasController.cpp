#include "levelend/FailCanvasController.h"

#include "flow/EventManager.h"

void FailCanvasController::SetAlpha(float) {}
void FailCanvasController::Appear() {}
void FailCanvasController::OnRetryClicked() { EventManager::OnRetryClicked(); }
