#pragma once
// One font button of the naming popup: a press picks its font.
#include "platform/Component.h"
#include "platform/Object.h"

class BrandingCanvasController;

class BrandFontChoice : public engine::Component {
  ENGINE_COMPONENT(BrandFontChoice)

 public:
  engine::Ref<BrandingCanvasController> popup;
  int fontIndex = 0;

  void Choose();
};
