/*
 * Draws each picture from signed distances, which are negative inside a shape: min joins shapes,
 * max keeps their overlap, and adding or subtracting a number shrinks or grows them. Coverage
 * turns a distance into alpha, and layers are laid over each other from back to front. Each
 * function keeps its sprite in a static, so the drawing runs on the first call and later callers
 * share the same object.
 */
#include "core/widgets/GameSprites.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/ProceduralSprites.h"

using engine::Color;
using engine::Vec2;
namespace Sdf = engine::Sdf;

std::shared_ptr<engine::Sprite> GameSprites::Crystal() {
  static const auto sprite =
      engine::ProceduralSprites::Make("Crystal", 128, 128, [](const Vec2& p) {
        // A gem: a wide crown over a pointed pavilion, with lighter facets on the left.
        const Vec2 c(64, 64);
        const float crown = Sdf::RoundedBox(p, c + Vec2(0, 26), Vec2(44, 14), 6);
        const float body = Sdf::Star(p, c + Vec2(0, 10), 58, 2, 0.78f);
        // The term p.y - 88 is positive above y = 88, so max cuts off the upper part of the star
        // body there, and min then joins the crown to it.
        const float shape = std::min(crown, std::max(body, p.y - 88));
        Color out{0, 0, 0, 0};
        out = Sdf::Over(out, Color{0.93f, 0.36f, 0.62f, 1}, Sdf::Coverage(shape));
        // Adding 3 insets the facet from the outline. Its right edge slants: x = 64 at y = 88, but
        // x = 50 at y = 48, since 40 * 0.35 = 14.
        const float leftFacet = std::max(shape + 3, p.x - 64 + (88 - p.y) * 0.35f);
        out = Sdf::Over(out, Color{1.0f, 0.62f, 0.8f, 1}, Sdf::Coverage(leftFacet));
        const float shine = Sdf::Capsule(p, Vec2(40, 80), Vec2(52, 84), 3);
        out = Sdf::Over(out, Color{1, 1, 1, 0.9f}, Sdf::Coverage(shine));
        return out;
      });
  return sprite;
}

std::shared_ptr<engine::Sprite> GameSprites::Coin() {
  static const auto sprite = engine::ProceduralSprites::Make("Coin", 128, 128, [](const Vec2& p) {
    const Vec2 c(64, 64);
    Color out{0, 0, 0, 0};
    out = Sdf::Over(out, Color{0.85f, 0.55f, 0.08f, 1}, Sdf::Coverage(Sdf::Circle(p, c, 62)));
    // Ten pixels smaller in radius than the disc beneath, which leaves the darker colour showing
    // as the rim.
    out = Sdf::Over(out, Color{1.0f, 0.8f, 0.2f, 1}, Sdf::Coverage(Sdf::Circle(p, c, 52)));
    out = Sdf::Over(out, Color{0.9f, 0.62f, 0.1f, 1}, Sdf::Coverage(Sdf::Star(p, c, 30, 5, 0.45f)));
    out = Sdf::Over(out, Color{1, 1, 1, 0.55f},
                    Sdf::Coverage(Sdf::Capsule(p, {36, 84}, {50, 98}, 5)));
    return out;
  });
  return sprite;
}

std::shared_ptr<engine::Sprite> GameSprites::Hand() {
  static const auto sprite = engine::ProceduralSprites::Make("Hand", 128, 160, [](const Vec2& p) {
    // Palm, a raised index finger and three folded fingers, outlined dark.
    const float palm = Sdf::RoundedBox(p, {66, 52}, {36, 34}, 18);
    const float index = Sdf::Capsule(p, {52, 80}, {52, 142}, 12);
    const float folded =
        std::min({Sdf::Capsule(p, {74, 80}, {76, 92}, 11), Sdf::Capsule(p, {92, 74}, {94, 86}, 10),
                  Sdf::Capsule(p, {30, 58}, {20, 80}, 10)});
    const float hand = std::min({palm, index, folded});
    Color out{0, 0, 0, 0};
    // Subtracting 4 grows the joined hand by four pixels. Painted before the skin, it stays
    // visible only as an outline, and there are no dark lines where palm and fingers meet.
    out = Sdf::Over(out, Color{0.2f, 0.12f, 0.1f, 1}, Sdf::Coverage(hand - 4));
    out = Sdf::Over(out, Color{1.0f, 0.86f, 0.74f, 1}, Sdf::Coverage(hand));
    out = Sdf::Over(out, Color{1, 0.97f, 0.93f, 1},
                    Sdf::Coverage(Sdf::RoundedBox(p, {52, 136}, {6, 5}, 4)));  // nail
    return out;
  });
  return sprite;
}

std::shared_ptr<engine::Sprite> GameSprites::Star() {
  static const auto sprite = engine::ProceduralSprites::Make("Star", 128, 128, [](const Vec2& p) {
    const float d = Sdf::Star(p, Vec2(64, 60), 60, 5, 0.48f);
    // The colour is white even where alpha is 0; only alpha carries the shape, so the soft edge
    // does not darken.
    return Color{1, 1, 1, Sdf::Coverage(d)};
  });
  return sprite;
}
