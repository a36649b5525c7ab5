#pragma once
// One font button of the naming popup: a press picks its font, and the picked one shows it.
#include "platform/Component.h"
#include "platform/Object.h"

class BrandingCanvasController;

namespace engine {
class Image;
class Text;
}  // namespace engine

class BrandFontChoice : public engine::Component {
  ENGINE_COMPONENT(BrandFontChoice)

 public:
  engine::Ref<BrandingCanvasController> popup;
  int fontIndex = 0;
  engine::Ref<engine::Image> face;
  engine::Ref<engine::Text> caption;

  void Choose();
  /// The picked font's button is solid, the others pale.
  void ShowChosen(bool chosen);
  bool ShownChosen() const { return _shownChosen; }

 private:
  bool _shownChosen = false;
};
