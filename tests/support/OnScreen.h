#pragma once
// Where things of the world show on screen, for the layout tests: the box of a 3D text's
// glyphs and of a renderer's bounds, in screen pixels through a camera.
#include <algorithm>
#include <limits>

#include "platform/Bounds.h"
#include "platform/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Text3D.h"
#include "platform/text/TextLayout.h"
#include "platform/ui/UIRect.h"

namespace testsupport {

/// The screen box of world points, or an empty box when one is behind the camera.
template <class Points>
engine::UIRect ScreenBox(const Points& points, const engine::Camera& camera, engine::Vec2 screen) {
  engine::UIRect box{engine::Vec2(std::numeric_limits<float>::max()),
                     engine::Vec2(std::numeric_limits<float>::lowest())};
  for (const engine::Vec3& p : points) {
    const engine::Vec3 s = camera.WorldToScreenPoint(p, screen);
    if (s.z <= camera.nearClip) return {};
    box.min = glm::min(box.min, engine::Vec2(s));
    box.max = glm::max(box.max, engine::Vec2(s));
  }
  return box;
}

/// The screen box of a 3D text's laid-out block (empty without a font, or behind the camera).
inline engine::UIRect TextOnScreen(const engine::Text3D& text, const engine::Camera& camera,
                                   engine::Vec2 screen) {
  const auto fonts = text.font ? text.font : engine::FontFamily::Default();
  if (!fonts || text.Text().empty()) return {};
  engine::TextLayoutOptions options;
  options.alignment = text.alignment;
  options.anchor = engine::TextAnchor::Middle;
  engine::TextLayout layout;
  engine::LayoutText(*fonts, text.Runs(), options, layout);
  const float scale = engine::Text3D::kWorldUnitsPerPoint * text.ScreenScaleThrough(camera);
  const engine::Mat4 model = glm::scale(text.transform().LocalToWorldMatrix(), engine::Vec3(scale));
  const engine::Vec2 lo = layout.min, hi = layout.max;
  const engine::Vec3 corners[] = {engine::Vec3(model * engine::Vec4(lo.x, lo.y, 0, 1)),
                                  engine::Vec3(model * engine::Vec4(hi.x, lo.y, 0, 1)),
                                  engine::Vec3(model * engine::Vec4(lo.x, hi.y, 0, 1)),
                                  engine::Vec3(model * engine::Vec4(hi.x, hi.y, 0, 1))};
  return ScreenBox(corners, camera, screen);
}

/// The screen box of a world box (a renderer's bounds).
inline engine::UIRect BoundsOnScreen(const engine::Bounds& bounds, const engine::Camera& camera,
                                     engine::Vec2 screen) {
  const engine::Vec3 lo = bounds.Min(), hi = bounds.Max();
  const engine::Vec3 corners[] = {{lo.x, lo.y, lo.z}, {hi.x, lo.y, lo.z}, {lo.x, hi.y, lo.z},
                                  {hi.x, hi.y, lo.z}, {lo.x, lo.y, hi.z}, {hi.x, lo.y, hi.z},
                                  {lo.x, hi.y, hi.z}, {hi.x, hi.y, hi.z}};
  return ScreenBox(corners, camera, screen);
}

inline bool Overlap(const engine::UIRect& a, const engine::UIRect& b) {
  return !a.Empty() && !b.Empty() && !a.Intersect(b).Empty();
}

}  // namespace testsupport
