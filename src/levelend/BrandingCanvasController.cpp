#include "levelend/BrandingCanvasController.h"

#include "flow/SessionManager.h"

void BrandingCanvasController::FontChanged(int index) { _chosenFontIndex = index; }
void BrandingCanvasController::SaveText() {
  if (sessionManager) sessionManager->SaveBranding(_text, _chosenFontIndex);
}
void BrandingCanvasController::Clear() { _text.clear(); }
void BrandingCanvasController::SetBrandText(const std::string& brandName) { _text = brandName; }
void BrandingCanvasController::SetBrandFont(int) {}
void BrandingCanvasController::SetInputFocus() {}
