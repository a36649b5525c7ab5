#pragma once
// A card or popup that must fit the screen whatever its shape: each frame it scales itself
// (about its pivot, never above 1) so that its rectangle, kept where it is placed and with
// `margin` units to spare on each side (x: left and right, y: top and bottom), fits inside
// its parent. On a landscape screen the
// level-end cards and the menus shrink instead of running off the top and bottom.
#include "platform/Component.h"
#include "platform/Math.h"

class ScaleToFit : public engine::Component {
  ENGINE_COMPONENT(ScaleToFit)

 public:
  ScaleToFit() = default;
  explicit ScaleToFit(engine::Vec2 margin) : margin(margin) {}

  engine::Vec2 margin{0};  // parent units

  /// The scale the element gets in a parent of `parentSize` units.
  float FitScale(engine::Vec2 parentSize) const;

  /// Applies the scale for the current screen at once.
  void Fit();

  /// At once when shown, so whatever is placed on it in that frame sees its real scale.
  void OnEnable() override { Fit(); }
  void LateUpdate() override { Fit(); }
};
