/*
 * Draws the season pass pictures from formulas instead of image files. Each picture function hands
 * Make a name, a size and a function giving the colour at point p, with y growing upwards. Shapes
 * are signed distances, negative inside: min joins shapes, subtracting a number grows one, and
 * abs(distance) minus a number turns an outline into a band. Coverage turns a distance into
 * opacity and Over stacks layers, so the order of the calls decides what hides what.
 * Function-local statics make callers share one sprite.
 */
#include "seasonpass/BattlePassSprites.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/ProceduralSprites.h"
#include "seasonpass/BattlePassUiKit.h"

using engine::Color;
using engine::Vec2;
namespace Sdf = engine::Sdf;
using engine::ProceduralSprites::Make;

using BattlePassUiKit::kGold;
using BattlePassUiKit::kWhite;

namespace {

constexpr float kPi = 3.14159265f;

// Signed distance to the triangle a, b, c (negative inside).
float Triangle(const Vec2& p, const Vec2& a, const Vec2& b, const Vec2& c) {
  const Vec2 e0 = b - a, e1 = c - b, e2 = a - c;
  const Vec2 v0 = p - a, v1 = p - b, v2 = p - c;
  // Gives the vector to p from the nearest point of an edge; the clamp keeps that point between
  // the two corners. The corners must differ, since an edge of zero length would divide by zero.
  auto edge = [](const Vec2& v, const Vec2& e) {
    return v - e * engine::Clamp01(glm::dot(v, e) / glm::dot(e, e));
  };
  const Vec2 pq0 = edge(v0, e0), pq1 = edge(v1, e1), pq2 = edge(v2, e2);
  // The sign of the winding lets corners be listed either way round: the triangle in Play gives 1,
  // the body of the crown gives -1.
  const float s = e0.x * e2.y - e0.y * e2.x > 0 ? 1.0f : -1.0f;
  // The minimum is taken per component: x keeps the smallest squared distance, y the smallest side
  // test. So y is positive only when p lies on the inner side of all three edges.
  const Vec2 d = glm::min(glm::min(Vec2(glm::dot(pq0, pq0), s * (v0.x * e0.y - v0.y * e0.x)),
                                   Vec2(glm::dot(pq1, pq1), s * (v1.x * e1.y - v1.y * e1.x))),
                          Vec2(glm::dot(pq2, pq2), s * (v2.x * e2.y - v2.y * e2.x)));
  return -std::sqrt(d.x) * (d.y > 0 ? 1.0f : d.y < 0 ? -1.0f : 0.0f);
}

// Alpha is left alone, so a darker shade covers as much as the colour it came from.
Color Shade(const Color& c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

Color Mix(const Color& a, const Color& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
          a.a + (b.a - a.a) * t};
}

}  // namespace

std::shared_ptr<engine::Sprite> BattlePassSprites::Tick() {
  static const auto sprite = Make("PassTick", 96, 96, [](const Vec2& p) {
    const Vec2 c(48, 48);
    Color out{0, 0, 0, 0};
    out = Sdf::Over(out, kWhite, Sdf::Coverage(Sdf::Circle(p, c, 46)));
    out = Sdf::Over(out, Color{0.22f, 0.7f, 0.3f, 1}, Sdf::Coverage(Sdf::Circle(p, c, 40)));
    // The two strokes share the corner (42, 35), so their round ends merge into one joint.
    const float tick = std::min(Sdf::Capsule(p, {27, 50}, {42, 35}, 6.5f),
                                Sdf::Capsule(p, {42, 35}, {69, 64}, 6.5f));
    return Sdf::Over(out, kWhite, Sdf::Coverage(tick));
  });
  return sprite;
}

std::shared_ptr<engine::Sprite> BattlePassSprites::Lock() {
  static const auto sprite = Make("PassLock", 96, 96, [](const Vec2& p) {
    const Vec2 c(48, 48);
    Color out{0, 0, 0, 0};
    out = Sdf::Over(out, kWhite, Sdf::Coverage(Sdf::Circle(p, c, 46)));
    out = Sdf::Over(out, Color{0.27f, 0.18f, 0.42f, 1}, Sdf::Coverage(Sdf::Circle(p, c, 41)));
    // The shackle: the upper half of a ring.
    const float ring = std::abs(Sdf::Circle(p, {48, 55}, 14)) - 4.5f;
    // The straight legs stand at x 34 and 62, which is 48 minus and plus the ring's radius of 14,
    // so they continue the ring where it is cut at y 52.
    const float shackle = p.y >= 52 ? ring : Sdf::Capsule(p, {34, 52}, {34, 40}, 4.5f);
    // Above the cut the ring already covers both sides; 1e3 is a distance far outside, so the min
    // ignores it.
    const float right = p.y >= 52 ? 1e3f : Sdf::Capsule(p, {62, 52}, {62, 40}, 4.5f);
    out = Sdf::Over(out, Color{0.85f, 0.85f, 0.9f, 1}, Sdf::Coverage(std::min(shackle, right)));
    // The body spans y 20 to 52 and is drawn after the shackle, so it lies over the legs.
    out = Sdf::Over(out, kGold, Sdf::Coverage(Sdf::RoundedBox(p, {48, 36}, {21, 16}, 5)));
    const float hole =
        std::min(Sdf::Circle(p, {48, 39}, 4.5f), Sdf::Capsule(p, {48, 38}, {48, 28}, 2));
    return Sdf::Over(out, Color{0.45f, 0.3f, 0.08f, 1}, Sdf::Coverage(hole));
  });
  return sprite;
}

std::shared_ptr<engine::Sprite> BattlePassSprites::Gift() {
  static const auto sprite = Make("PassGift", 128, 128, [](const Vec2& p) {
    const Color box{0.95f, 0.36f, 0.55f, 1};
    const Color ribbon{1.0f, 0.84f, 0.3f, 1};
    Color out{0, 0, 0, 0};
    // The bow: two loops and a knot over the lid.
    const float loops = std::min(Sdf::Circle(p, {48, 100}, 15), Sdf::Circle(p, {80, 100}, 15));
    out = Sdf::Over(out, Shade(ribbon, 0.8f), Sdf::Coverage(loops));
    out = Sdf::Over(
        out, Shade(ribbon, 0.6f),
        Sdf::Coverage(std::min(Sdf::Circle(p, {48, 100}, 7), Sdf::Circle(p, {80, 100}, 7))));
    out =
        Sdf::Over(out, Shade(box, 0.85f), Sdf::Coverage(Sdf::RoundedBox(p, {64, 46}, {44, 36}, 6)));
    // The lid reaches from y 72 to 96 and the box up to 82, so they overlap without a gap; the lid
    // also juts out by 8 on each side.
    out = Sdf::Over(out, box, Sdf::Coverage(Sdf::RoundedBox(p, {64, 84}, {52, 12}, 5)));
    out = Sdf::Over(out, ribbon, Sdf::Coverage(Sdf::RoundedBox(p, {64, 60}, {9, 50}, 2)));
    out = Sdf::Over(out, ribbon, Sdf::Coverage(Sdf::Circle(p, {64, 98}, 9)));
    // A little shine on the lid.
    return Sdf::Over(out, Color{1, 1, 1, 0.45f},
                     Sdf::Coverage(Sdf::Capsule(p, {22, 88}, {34, 88}, 2.5f)));
  });
  return sprite;
}

std::shared_ptr<engine::Sprite> BattlePassSprites::Glow() {
  static const auto sprite = Make("PassGlow", 128, 128, [](const Vec2& p) {
    const float r = glm::length(p - Vec2(64, 64)) / 64;
    // Beyond the radius 1 - r is negative, and pow of a negative base with a fractional exponent
    // is not a number, so the corners are set to 0. Halfway out, alpha is 0.5 to the power 1.8,
    // about 0.29.
    const float a = r >= 1 ? 0.0f : std::pow(1 - r, 1.8f);
    return Color{1, 1, 1, a};
  });
  return sprite;
}

std::shared_ptr<engine::Sprite> BattlePassSprites::Bloom() {
  static const auto sprite = Make("PassBloom", 128, 128, [](const Vec2& p) {
    const Vec2 c(64, 64);
    const Color petal{1.0f, 0.5f, 0.72f, 1};
    Color out{0, 0, 0, 0};
    float petals = 1e3f;
    for (int i = 0; i < 5; ++i) {
      // Petals sit 72 degrees apart, the first pointing straight up. Their centres are about 35
      // apart and their radius is 25, so neighbours overlap.
      const float a = kPi / 2 + 2 * kPi * static_cast<float>(i) / 5;
      petals = std::min(petals, Sdf::Circle(p, c + Vec2(std::cos(a), std::sin(a)) * 30.0f, 25));
    }
    // Growing the joined shape by 4 before the pink layer leaves a white rim. The rim reaches 30 +
    // 25 + 4 = 59 from the centre, inside the half width of 64.
    out = Sdf::Over(out, kWhite, Sdf::Coverage(petals - 4));
    out = Sdf::Over(out, petal, Sdf::Coverage(petals));
    // Each petal lighter towards its middle.
    const float inner = engine::Clamp01(glm::length(p - c) / 58);
    // The tint fades with the distance from the centre of the flower: alpha is 0.5 there and
    // almost 0 at the petal tips.
    out = Sdf::Over(out, Color{1, 0.85f, 0.92f, 0.5f * (1 - inner)}, Sdf::Coverage(petals));
    // The petals stop 5 short of the centre, and this disc of radius 17 hides that gap.
    out = Sdf::Over(out, Color{1.0f, 0.72f, 0.15f, 1}, Sdf::Coverage(Sdf::Circle(p, c, 17)));
    return Sdf::Over(out, Color{1.0f, 0.9f, 0.45f, 1},
                     Sdf::Coverage(Sdf::Circle(p, c + Vec2(-4, 4), 7)));
  });
  return sprite;
}

std::shared_ptr<engine::Sprite> BattlePassSprites::Crown() {
  static const auto sprite = Make("PassCrown", 128, 112, [](const Vec2& p) {
    const float band = Sdf::RoundedBox(p, {64, 26}, {48, 12}, 4);
    const float body = Triangle(p, {14, 30}, {114, 30}, {64, 70});
    const float left = Triangle(p, {14, 30}, {50, 30}, {14, 86});
    const float right = Triangle(p, {78, 30}, {114, 30}, {114, 86});
    const float middle = Triangle(p, {40, 30}, {88, 30}, {64, 96});
    const float crown = std::min({band, body, left, right, middle});
    const float tips = std::min(
        {Sdf::Circle(p, {14, 88}, 8), Sdf::Circle(p, {114, 88}, 8), Sdf::Circle(p, {64, 98}, 9)});
    Color out{0, 0, 0, 0};
    // The rim is taken from the union of all parts, so no dark lines appear where the triangles,
    // band and balls meet.
    out = Sdf::Over(out, Shade(kGold, 0.7f), Sdf::Coverage(std::min(crown, tips) - 3));
    out = Sdf::Over(out, kGold, Sdf::Coverage(std::min(crown, tips)));
    out = Sdf::Over(out, Color{1.0f, 0.93f, 0.6f, 1},
                    Sdf::Coverage(Sdf::RoundedBox(p, {64, 30}, {44, 4}, 2)));
    return Sdf::Over(out, Color{0.9f, 0.25f, 0.45f, 1}, Sdf::Coverage(Sdf::Circle(p, {64, 26}, 6)));
  });
  return sprite;
}

std::shared_ptr<engine::Sprite> BattlePassSprites::Play() {
  static const auto sprite = Make("PassPlay", 96, 96, [](const Vec2& p) {
    const float ring = std::abs(Sdf::Circle(p, {48, 48}, 40)) - 5;
    // Subtracting 1.5 rounds the corners. The mean of the corner x values is (38 + 38 + 68) / 3 =
    // 48, so the sign is balanced in the ring.
    const float play = Triangle(p, {38, 30}, {38, 66}, {68, 48}) - 1.5f;
    return Color{1, 1, 1, Sdf::Coverage(std::min(ring, play))};
  });
  return sprite;
}

std::shared_ptr<engine::Sprite> BattlePassSprites::Cross() {
  static const auto sprite = Make("PassCross", 96, 96, [](const Vec2& p) {
    const float cross =
        std::min(Sdf::Capsule(p, {26, 26}, {70, 70}, 8), Sdf::Capsule(p, {26, 70}, {70, 26}, 8));
    // The colour stays white even where alpha is 0, so a tint gives soft edges without a dark
    // fringe.
    return Color{1, 1, 1, Sdf::Coverage(cross)};
  });
  return sprite;
}

std::shared_ptr<engine::Sprite> BattlePassSprites::Info() {
  static const auto sprite = Make("PassInfo", 96, 96, [](const Vec2& p) {
    const float letter =
        std::min(Sdf::Circle(p, {48, 74}, 8), Sdf::Capsule(p, {48, 22}, {48, 52}, 7));
    return Color{1, 1, 1, Sdf::Coverage(letter)};
  });
  return sprite;
}

std::shared_ptr<engine::Sprite> BattlePassSprites::BarFill() {
  static const auto sprite = Make("PassBarFill", 512, 48, [](const Vec2& p) {
    // The corner radius equals the half height of 23, which makes the ends full half circles.
    const float bar = Sdf::RoundedBox(p, {256, 24}, {255, 23}, 23);
    const float t = p.y / 48;
    Color c = Mix(Color{1.0f, 0.6f, 0.1f, 1}, Color{1.0f, 0.86f, 0.3f, 1}, t);
    Color out = Sdf::Over(Color{0, 0, 0, 0}, c, Sdf::Coverage(bar));
    // Multiplying by the bar's own coverage keeps the shine inside its outline.
    return Sdf::Over(out, Color{1, 1, 1, 0.4f},
                     Sdf::Coverage(Sdf::Capsule(p, {24, 34}, {488, 34}, 4)) * Sdf::Coverage(bar));
  });
  return sprite;
}

std::shared_ptr<engine::Sprite> BattlePassSprites::Backdrop() {
  // The colour depends on y alone, so a width of 4 is enough to stretch sideways.
  static const auto sprite = Make("PassBackdrop", 4, 256, [](const Vec2& p) {
    const float t = p.y / 256;  // 0 at the bottom
    // Squaring t keeps the lower part dark: at half height only a quarter of the way to the light
    // colour is reached.
    return Mix(Color{0.09f, 0.05f, 0.2f, 1}, Color{0.3f, 0.14f, 0.46f, 1}, t * t);
  });
  return sprite;
}
