/*
 * Derives a canvas's scale and rectangle from the screen size, and keeps it registered with
 * UISystem while enabled.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/UISystem.h"

namespace engine {

float Canvas::ScaleFactor(const Vec2& screenSize) const {
  // A minimum of 1 keeps the divisions and logarithms below finite when a size is zero.
  const float refW = std::max(1.0f, referenceResolution.x);
  const float refH = std::max(1.0f, referenceResolution.y);
  const float w = std::max(1.0f, screenSize.x);
  const float h = std::max(1.0f, screenSize.y);
  const float match = Clamp01(matchWidthOrHeight);
  // A blend in log space keeps halving and doubling symmetric.
  const float logScale = (1 - match) * std::log2(w / refW) + match * std::log2(h / refH);
  // Width ratio 2, height ratio 1 and match 0.5 give a log of 0.5, a scale of about 1.41.
  return std::exp2(logScale);
}

UIRect Canvas::RectFor(const Vec2& screenSize) const {
  return {Vec2(0), screenSize / ScaleFactor(screenSize)};
}

void Canvas::OnEnable() { UISystem::Current().Register(*this); }
void Canvas::OnDisable() { UISystem::Current().Unregister(*this); }

}  // namespace engine
