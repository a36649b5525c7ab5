/*
 * Passes a press on a font button to the naming popup and recolours the button's face and caption;
 * a popup, image or text that is gone is skipped.
 */
#include "levelend/BrandFontChoice.h"

#include "core/widgets/ScreenKit.h"
#include "levelend/BrandingCanvasController.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {
const engine::Color kPale{0.87f, 0.82f, 0.98f, 1};
}  // namespace

void BrandFontChoice::Choose() {
  if (BrandingCanvasController* controller = popup.Get()) controller->FontChanged(fontIndex);
}

void BrandFontChoice::ShowChosen(bool chosen) {
  // Set even when nothing can be recoloured.
  _shownChosen = chosen;
  if (engine::Image* image = face.Get()) image->color = chosen ? ScreenKit::kPurple : kPale;
  if (engine::Text* text = caption.Get()) {
    text->color = chosen ? ScreenKit::kWhite : ScreenKit::kPurple;
  }
}
