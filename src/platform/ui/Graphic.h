#pragma once
// Base of everything the UI draws (images, texts). A graphic with `raycastTarget` is what
// the hit test finds; controls on the same object or above it receive the press.
#include <string>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/ui/UIDrawList.h"
#include "platform/ui/UILayout.h"

namespace engine {

class Graphic : public Component {
 public:
  Color color{1, 1, 1, 1};
  bool raycastTarget = true;

  /// Appends this graphic's quads in screen pixels, back to front. `clip` is the index
  /// into the draw list's clip rectangles (-1: none).
  virtual void Populate(const UINode& node, int clip, UIDrawList& out) const = 0;
  /// Whether a screen point hits this graphic: inside its rectangle by default.
  virtual bool HitsPoint(const UINode& node, const Vec2& screenPoint) const;
  /// The name of the picture it shows (a sprite, a camera's texture); empty for none.
  virtual std::string PictureName() const { return {}; }

 protected:
  Graphic() = default;
  Graphic(const Graphic&) = default;

  /// `color` with the opacity of the groups above.
  Color Tinted(const UINode& node) const;
};

}  // namespace engine
