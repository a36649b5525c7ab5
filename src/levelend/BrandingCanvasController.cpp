/*
 * Drives the naming popup and keeps two font states apart: the one drawn in the field and
 * _chosenFontIndex, which SaveText hands to the session with the typed text. FontChanged sets
 * both, while SetBrandFont changes only the drawing. The button marks follow the chosen index and
 * are renewed after a pick and when the popup is enabled.
 */
#include "levelend/BrandingCanvasController.h"

#include "levelend/BrandFontChoice.h"
#include "platform/Log.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

void BrandingCanvasController::FontChanged(int index) {
  if (index < 0 || index >= int(fonts.size())) {
    engine::Log::Error("brand popup: no font " + std::to_string(index) + " to pick");
    return;
  }
  ShowFont(index);
  // Must be set before the marks are renewed, because MarkChosenFont compares each button's
  // fontIndex with it.
  _chosenFontIndex = index;
  MarkChosenFont();
}

void BrandingCanvasController::OnEnable() { MarkChosenFont(); }

void BrandingCanvasController::MarkChosenFont() {
  // The mark follows what saving keeps, which is the font last picked here.
  for (const engine::Ref<BrandFontChoice>& ref : fontChoices) {
    if (BrandFontChoice* choice = ref.Get()) {
      choice->ShowChosen(choice->fontIndex == _chosenFontIndex);
    }
  }
}

void BrandingCanvasController::SaveText() {
  engine::InputField* field = inputField.Get();
  LevelEndSession* attempt = session.Get();
  // Without a field or a session nothing is saved.
  if (!field || !attempt) return;
  attempt->SaveBranding(field->text(), _chosenFontIndex);
}

void BrandingCanvasController::Clear() {
  if (engine::InputField* field = inputField.Get()) field->SetText("");
}

void BrandingCanvasController::SetBrandText(const std::string& brandName) {
  if (engine::InputField* field = inputField.Get()) field->SetText(brandName);
}

void BrandingCanvasController::SetBrandFont(int brandFont) {
  if (brandFont < 0 || brandFont >= int(fonts.size())) {
    // A saved index from an older or damaged record: show the first font.
    engine::Log::Warning("brand popup: saved font " + std::to_string(brandFont) +
                         " does not exist; showing the first");
    brandFont = 0;
  }
  ShowFont(brandFont);
}

void BrandingCanvasController::SetInputFocus() {
  if (engine::InputField* field = inputField.Get()) field->ActivateInputField();
}

void BrandingCanvasController::Close() {
  if (BrandingPopupHost* coordinator = host.Get()) {
    coordinator->HideBrandingPopUp();
  } else {
    gameObject().SetActive(false);
  }
}

void BrandingCanvasController::ShowFont(int index) {
  engine::InputField* field = inputField.Get();
  // The range is checked here again because SetBrandFont falls back to 0 even when the font list
  // is empty.
  if (!field || index < 0 || index >= int(fonts.size())) return;
  if (engine::Text* text = field->textComponent.Get()) text->font = fonts[size_t(index)];
  // The hint is a separate object, so it gets the font too; otherwise the look would change with
  // the first typed letter.
  if (engine::GameObject* hint = field->placeholder.Get()) {
    if (auto* text = hint->GetComponent<engine::Text>()) text->font = fonts[size_t(index)];
  }
}
