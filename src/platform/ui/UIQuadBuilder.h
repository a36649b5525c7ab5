#pragma once
// Appends quads to a draw list, dropping those that cannot show: fully transparent, or
// outside their clip rectangle.
#include <memory>

#include "platform/ui/UIDrawList.h"

namespace engine {

inline void AppendUIQuad(UIDrawList& out, const Vec2& min, const Vec2& max, const Vec2& uvMin,
                         const Vec2& uvMax, const Color& color,
                         const std::shared_ptr<Texture>& texture, int clip) {
  if (color.a <= 0 || max.x <= min.x || max.y <= min.y) return;
  if (clip >= 0) {
    const UIClipRect& c = out.clipRects[static_cast<size_t>(clip)];
    if (max.x <= c.min.x || min.x >= c.max.x || max.y <= c.min.y || min.y >= c.max.y) return;
  }
  UIQuad& q = out.quads.emplace_back();
  q.min = min;
  q.max = max;
  q.uvMin = uvMin;
  q.uvMax = uvMax;
  q.color = color;
  q.texture = texture;
  q.clip = clip;
}

}  // namespace engine
