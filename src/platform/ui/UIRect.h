/*
 * Min/max rectangle arithmetic for UI layout, clipping and hit tests.
 */
#pragma once
#include <algorithm>

#include "platform/Math.h"

namespace engine {

/// An axis-aligned rectangle: canvas units or screen pixels, origin bottom-left.
struct UIRect {
  Vec2 min{0};
  Vec2 max{0};

  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) * 0.5f; }
  // Edges count as inside, so even a rectangle of no size contains its own corner.
  bool Contains(const Vec2& p) const {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
  }
  bool Empty() const { return max.x <= min.x || max.y <= min.y; }
  // Rectangles that do not meet give max below min, which Empty reports: 0..10 and 20..30 give
  // 20..10.
  UIRect Intersect(const UIRect& o) const {
    return {{std::max(min.x, o.min.x), std::max(min.y, o.min.y)},
            {std::min(max.x, o.max.x), std::min(max.y, o.max.y)}};
  }
  friend bool operator==(const UIRect&, const UIRect&) = default;
};

}  // namespace engine
