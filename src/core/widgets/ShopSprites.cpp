/*
 * Draws the shop's cell frames and a few pictures for its screen from distance shapes. The four
 * frames start from Card, which paints the common body from a CardLook, and then add their own
 * badge on top. Make gives them all the cell size, the same size Card uses for its layout, so the
 * two must stay in step. Each public function keeps its sprite in a static local: the first call
 * draws it and later calls return the same shared sprite.
 */
#include "core/widgets/ShopSprites.h"

#include <algorithm>
#include <functional>
#include <string>

#include "platform/ui/ProceduralSprites.h"

using engine::Color;
using engine::Vec2;
namespace Sdf = engine::Sdf;

namespace {

constexpr float kCorner = 34;
constexpr float kDepth = 10;  // the card's darker foot, as if it stood off the page

// The colours of one card. A rimWidth of 0, the default, means no rim, and the rim colour is then
// not used.
struct CardLook {
  Color face;
  Color foot;
  Color rim{0, 0, 0, 0};
  float rimWidth = 0;
};

// The card: its foot, its face, an inner rim.
Color Card(const Vec2& p, const CardLook& look) {
  const Vec2 size = ShopSprites::kCellSize;
  // Leaves 4 pixels clear around the card. On a 300 x 340 cell the face covers y 14 to 336 and the
  // foot 4 to 326, so a strip of 10 shows below the face.
  const Vec2 half = size * 0.5f - Vec2(4);
  const Vec2 centre = size * 0.5f + Vec2(0, kDepth * 0.5f);
  Color out{0, 0, 0, 0};
  const float foot =
      Sdf::RoundedBox(p, centre - Vec2(0, kDepth), half - Vec2(0, kDepth * 0.5f), kCorner);
  out = Sdf::Over(out, look.foot, Sdf::Coverage(foot));
  const float face = Sdf::RoundedBox(p, centre, half - Vec2(0, kDepth * 0.5f), kCorner);
  if (look.rimWidth > 0) {
    // The rim is the whole face in the rim colour with a smaller face laid over it: adding
    // rimWidth to the distance moves the edge inwards by that much.
    out = Sdf::Over(out, look.rim, Sdf::Coverage(face));
    out = Sdf::Over(out, look.face, Sdf::Coverage(face + look.rimWidth));
  } else {
    out = Sdf::Over(out, look.face, Sdf::Coverage(face));
  }
  // A soft light across the top of the face.
  const float sheen = engine::Clamp01((p.y - size.y * 0.55f) / (size.y * 0.45f)) * 0.12f;
  out = Sdf::Over(out, Color{1, 1, 1, sheen}, Sdf::Coverage(face + look.rimWidth + 2));
  return out;
}

std::shared_ptr<engine::Sprite> Make(const char* name,
                                     const std::function<Color(const Vec2&)>& shade) {
  const Vec2 size = ShopSprites::kCellSize;
  return engine::ProceduralSprites::Make(name, int(size.x), int(size.y), shade);
}

// Distance to a padlock whose body is centred on `at`, returned as one shape so that the caller
// colours it in a single step.
float Padlock(const Vec2& p, const Vec2& at) {
  const float body = Sdf::RoundedBox(p, at, {44, 34}, 10);
  const Vec2 ring = at + Vec2(0, 34);
  // The absolute value turns the disc into a ring: 28 from the centre gives -8, and the edges lie
  // at 20 and 36.
  float shackle = std::abs(Sdf::Circle(p, ring, 28)) - 8;
  if (p.y < ring.y) shackle = std::max(shackle, std::abs(p.x - at.x) - 36);  // straight legs
  // Cuts off the ring below at.y + 10. The body reaches up to at.y + 34, so the cut ends are
  // hidden inside it.
  shackle = std::max(shackle, at.y + 10 - p.y);
  return std::min(body, shackle);
}

// Two strokes that meet at b, with all measures in proportion to size. At size 30 the points are
// (-13.5, 0.6), (-3.6, -9) and (13.5, 9.6) from `at`, with a stroke radius of 3.3.
float Tick(const Vec2& p, const Vec2& at, float size) {
  const Vec2 a = at + Vec2(-0.45f, 0.02f) * size;
  const Vec2 b = at + Vec2(-0.12f, -0.3f) * size;
  const Vec2 c = at + Vec2(0.45f, 0.32f) * size;
  return std::min(Sdf::Capsule(p, a, b, size * 0.11f), Sdf::Capsule(p, b, c, size * 0.11f));
}

}  // namespace

std::shared_ptr<engine::Sprite> ShopSprites::UnlockedFrame() {
  static const auto sprite = Make("ShopCellUnlocked", [](const Vec2& p) {
    return Card(p, {{1.0f, 0.97f, 0.92f, 1}, {0.85f, 0.76f, 0.66f, 1}});
  });
  return sprite;
}

std::shared_ptr<engine::Sprite> ShopSprites::LockedFrame() {
  static const auto sprite = Make("ShopCellLocked", [](const Vec2& p) {
    Color out = Card(p, {{0.8f, 0.78f, 0.86f, 1}, {0.62f, 0.59f, 0.7f, 1}});
    const Vec2 at(kCellSize.x * 0.5f, kCellSize.y * 0.56f);
    out = Sdf::Over(out, Color{0.52f, 0.49f, 0.62f, 1}, Sdf::Coverage(Padlock(p, at)));
    // The keyhole is painted in the card's face colour to look like an opening, so the two colours
    // must change together.
    out = Sdf::Over(out, Color{0.8f, 0.78f, 0.86f, 1},
                    Sdf::Coverage(Sdf::Capsule(p, at + Vec2(0, 6), at - Vec2(0, 10), 7)));
    return out;
  });
  return sprite;
}

std::shared_ptr<engine::Sprite> ShopSprites::VideoFrame() {
  static const auto sprite = Make("ShopCellVideo", [](const Vec2& p) {
    Color out =
        Card(p, {{0.95f, 0.92f, 1.0f, 1}, {0.5f, 0.36f, 0.82f, 1}, {0.62f, 0.46f, 0.95f, 1}, 6});
    // A green pill with a play sign at the foot of the card.
    const Vec2 pill(kCellSize.x * 0.5f, 52);
    out = Sdf::Over(out, Color{0.2f, 0.58f, 0.27f, 1},
                    Sdf::Coverage(Sdf::RoundedBox(p, pill - Vec2(0, 5), {74, 30}, 30)));
    // The corner radius equals the half height of 30, which makes the ends full half circles.
    out = Sdf::Over(out, Color{0.3f, 0.78f, 0.36f, 1},
                    Sdf::Coverage(Sdf::RoundedBox(p, pill, {74, 30}, 30)));
    out = Sdf::Over(out, Color{1, 1, 1, 1},
                    Sdf::Coverage(Sdf::Triangle(p, pill + Vec2(4, 0), 19, 0) - 1.5f));
    return out;
  });
  return sprite;
}

std::shared_ptr<engine::Sprite> ShopSprites::SelectedFrame() {
  static const auto sprite = Make("ShopCellSelected", [](const Vec2& p) {
    Color out =
        Card(p, {{1.0f, 0.97f, 0.88f, 1}, {0.86f, 0.55f, 0.08f, 1}, {1.0f, 0.76f, 0.16f, 1}, 11});
    // A green tick in the top-right corner.
    const Vec2 badge(kCellSize.x - 44, kCellSize.y - 40);
    out = Sdf::Over(out, Color{0.18f, 0.55f, 0.25f, 1},
                    Sdf::Coverage(Sdf::Circle(p, badge - Vec2(0, 3), 27)));
    out = Sdf::Over(out, Color{0.3f, 0.78f, 0.36f, 1}, Sdf::Coverage(Sdf::Circle(p, badge, 27)));
    out = Sdf::Over(out, Color{1, 1, 1, 1}, Sdf::Coverage(Tick(p, badge, 30)));
    return out;
  });
  return sprite;
}

std::shared_ptr<engine::Sprite> ShopSprites::Backdrop() {
  // Colour depends on height alone, so 8 columns are enough for a picture that is stretched.
  static const auto sprite =
      engine::ProceduralSprites::Make("ShopBackdrop", 8, 256, [](const Vec2& p) {
        const float t = engine::Clamp01(p.y / 256);
        return Color::Lerp(Color{0.93f, 0.5f, 0.62f, 1}, Color{0.4f, 0.26f, 0.7f, 1}, t);
      });
  return sprite;
}

std::shared_ptr<engine::Sprite> ShopSprites::Podium() {
  static const auto sprite =
      engine::ProceduralSprites::Make("ShopPodium", 480, 200, [](const Vec2& p) {
        Color out{0, 0, 0, 0};
        auto ellipse = [&](const Vec2& c, const Vec2& r) {
          // An approximate distance, exact along the shorter axis and too small along the longer
          // one: with radii 210 and 72, a point 10 pixels past the long end gives about 3.4. The
          // edge is therefore softer at the sides.
          return (glm::length((p - c) / r) - 1) * std::min(r.x, r.y);
        };
        // Dividing the distance by 6 makes the edge fade over a width six times as large, which
        // gives a blurred shadow.
        out = Sdf::Over(out, Color{0.2f, 0.1f, 0.3f, 0.25f},
                        Sdf::Coverage(ellipse({240, 70}, {232, 64}) / 6));
        out = Sdf::Over(out, Color{0.56f, 0.36f, 0.78f, 1},
                        Sdf::Coverage(ellipse({240, 96}, {210, 72})));
        out = Sdf::Over(out, Color{0.7f, 0.52f, 0.92f, 1},
                        Sdf::Coverage(ellipse({240, 120}, {210, 66})));
        out = Sdf::Over(out, Color{0.84f, 0.72f, 1.0f, 1},
                        Sdf::Coverage(ellipse({240, 124}, {184, 52})));
        return out;
      });
  return sprite;
}

std::shared_ptr<engine::Sprite> ShopSprites::PaletteIcon() {
  static const auto sprite =
      engine::ProceduralSprites::Make("ShopPaletteIcon", 128, 128, [](const Vec2& p) {
        const Vec2 c(64, 64);
        float board = (glm::length((p - c) / Vec2(58, 48)) - 1) * 48;
        // The larger of a distance and a negated one subtracts the second shape from the first.
        board = std::max(board, -Sdf::Circle(p, {88, 44}, 13));  // the thumb hole
        float dots = Sdf::Circle(p, {40, 82}, 11);
        dots = std::min(dots, Sdf::Circle(p, {66, 92}, 11));
        dots = std::min(dots, Sdf::Circle(p, {92, 78}, 11));
        Color out = Sdf::Over(Color{0, 0, 0, 0}, Color{1, 1, 1, 1}, Sdf::Coverage(board));
        // The dots are cut out of the board so the tint shows them as holes of the tab colour.
        out.a *= 1 - Sdf::Coverage(dots) * 0.65f;
        return out;
      });
  return sprite;
}
