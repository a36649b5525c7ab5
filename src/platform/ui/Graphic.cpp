/*
 * Default hit test by screen rectangle, and a tint that scales only the colour's alpha.
 */
#include "platform/ui/Graphic.h"

namespace engine {

bool Graphic::HitsPoint(const UINode& node, const Vec2& screenPoint) const {
  return node.frame.ScreenRect().Contains(screenPoint);
}

Color Graphic::Tinted(const UINode& node) const {
  Color c = color;
  c.a *= node.alpha;
  return c;
}

}  // namespace engine
