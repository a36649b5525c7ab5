#include "levelend/BrandFontChoice.h"

#include "levelend/BrandingCanvasController.h"

void BrandFontChoice::Choose() {
  if (BrandingCanvasController* controller = popup.Get()) controller->FontChanged(fontIndex);
}
