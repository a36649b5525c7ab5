/*
 * Draws the menu icons from signed distances: min joins two shapes, max intersects them, and max
 * with a negated distance cuts a hole. Symbol turns such a distance into white with matching
 * alpha, while Switch paints its own colours. Each public function holds its sprite in a local
 * static, so the first call builds it and later calls return the same one. Coordinates are pixels
 * with y upwards.
 */
#include "core/widgets/MenuIcons.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/ProceduralSprites.h"

using engine::Color;
using engine::Vec2;
namespace Sdf = engine::Sdf;

namespace {

constexpr int kIconSize = 128;
const Vec2 kCentre(64, 64);

// Turning the sampled point turns the drawn shape the opposite way.
Vec2 Rotated(const Vec2& p, float degrees) {
  const float a = glm::radians(degrees);
  const float c = std::cos(a);
  const float s = std::sin(a);
  return {c * p.x - s * p.y, s * p.x + c * p.y};
}

// A white symbol from its signed distance.
std::shared_ptr<engine::Sprite> Symbol(const char* name, float (*shape)(const Vec2&)) {
  // A plain function pointer accepts only lambdas without captures, so the shapes below use
  // nothing but constants and their argument.
  return engine::ProceduralSprites::Make(name, kIconSize, kIconSize, [shape](const Vec2& p) {
    return Color{1, 1, 1, Sdf::Coverage(shape(p))};
  });
}

// A ring of radius `r` cut to the wedge that opens to the right of `centre`.
float Wave(const Vec2& p, const Vec2& centre, float r) {
  const Vec2 q = p - centre;
  const float ring = std::abs(glm::length(q) - r) - 5;
  // Keeps points where |y| is at most 0.9 x, about 42 degrees either side of the right.
  return std::max(ring, std::abs(q.y) - q.x * 0.9f);
}

std::shared_ptr<engine::Sprite> Switch(const char* name, Color track, float knobX) {
  return engine::ProceduralSprites::Make(name, 160, 88, [track, knobX](const Vec2& p) {
    const float pill = Sdf::RoundedBox(p, {80, 44}, {76, 40}, 40);
    Color out = track;
    out.a = Sdf::Coverage(pill);
    // The shadow is slightly larger than the knob and sits 6 pixels lower, so a crescent shows
    // beneath it.
    const float shade = Sdf::Coverage(Sdf::Circle(p, {knobX, 40}, 33)) * 0.25f;
    out = Color{out.r * (1 - shade), out.g * (1 - shade), out.b * (1 - shade), out.a};
    const float knob = Sdf::Coverage(Sdf::Circle(p, {knobX, 46}, 32));
    // Blends towards white for the knob but keeps the track's alpha, so the outline stays that of
    // the pill.
    return Color{out.r + (1 - out.r) * knob, out.g + (1 - out.g) * knob, out.b + (1 - out.b) * knob,
                 out.a};
  });
}

}  // namespace

std::shared_ptr<engine::Sprite> MenuIcons::Gear() {
  static const auto sprite = Symbol("Gear", [](const Vec2& p) {
    float d = Sdf::Circle(p, kCentre, 36);
    for (int k = 0; k < 8; ++k) {
      // One upright tooth is tested in eight turned frames, 45 degrees apart; it starts inside the
      // disc, so no gap appears.
      const Vec2 q = Rotated(p - kCentre, 45.0f * static_cast<float>(k));
      d = std::min(d, Sdf::RoundedBox(q, {0, 42}, {10, 14}, 4));
    }
    return std::max(d, -Sdf::Circle(p, kCentre, 15));
  });
  return sprite;
}

std::shared_ptr<engine::Sprite> MenuIcons::Bag() {
  static const auto sprite = Symbol("Bag", [](const Vec2& p) {
    const float body = Sdf::RoundedBox(p, {64, 48}, {42, 36}, 10);
    const float handle = std::abs(Sdf::Circle(p, {64, 86}, 20)) - 6;
    // Only the ring above y = 80 is kept; the body reaches 84, so the two overlap.
    return std::min(body, std::max(handle, 80 - p.y));
  });
  return sprite;
}

std::shared_ptr<engine::Sprite> MenuIcons::Store() {
  static const auto sprite = Symbol("Store", [](const Vec2& p) {
    float awning = Sdf::RoundedBox(p, {64, 96}, {52, 12}, 4);
    for (float x : {26.0f, 51.0f, 77.0f, 102.0f}) {
      // The four discs hang 12.5 pixels below the awning as its scalloped edge.
      awning = std::min(awning, Sdf::Circle(p, {x, 84}, 12.5f));
    }
    float front = Sdf::RoundedBox(p, {64, 37}, {44, 27}, 4);
    // The door starts at y = 8, below the wall's foot at 10, so the cut is open at the bottom.
    front = std::max(front, -Sdf::RoundedBox(p, {64, 26}, {12, 18}, 3));  // the door
    return std::min(awning, front);
  });
  return sprite;
}

std::shared_ptr<engine::Sprite> MenuIcons::Tag() {
  static const auto sprite = Symbol("Tag", [](const Vec2& p) {
    // Sampling at -45 degrees leans the tag the other way, with its pointed end to the upper left.
    const Vec2 q = Rotated(p - kCentre, -45);
    const float body = std::max(Sdf::RoundedBox(q, {0, -6}, {26, 40}, 8),
                                std::abs(q.x) + q.y - 46);  // the pointed end
    return std::max(body, -Sdf::Circle(q, {0, 18}, 8));
  });
  return sprite;
}

std::shared_ptr<engine::Sprite> MenuIcons::Speaker() {
  static const auto sprite = Symbol("Speaker", [](const Vec2& p) {
    const float box = Sdf::RoundedBox(p, {30, 64}, {12, 16}, 3);
    const float cone =
        std::max(std::max(38 - p.x, p.x - 64), std::abs(p.y - 64) - (16 + (p.x - 38) * 0.9f));
    const float waves = std::min(Wave(p, {62, 64}, 22), Wave(p, {62, 64}, 38));
    return std::min({box, cone, waves});
  });
  return sprite;
}

std::shared_ptr<engine::Sprite> MenuIcons::Vibration() {
  static const auto sprite = Symbol("Vibration", [](const Vec2& p) {
    const float phone = std::max(Sdf::RoundedBox(p, kCentre, {22, 40}, 9),
                                 -Sdf::RoundedBox(p, {64, 68}, {14, 26}, 3));
    // The marks mirror each other about x = 64, the inner pair longer than the outer.
    const float marks = std::min(
        {Sdf::Capsule(p, {28, 50}, {28, 78}, 4.5f), Sdf::Capsule(p, {14, 56}, {14, 72}, 4.5f),
         Sdf::Capsule(p, {100, 50}, {100, 78}, 4.5f), Sdf::Capsule(p, {114, 56}, {114, 72}, 4.5f)});
    return std::min(phone, marks);
  });
  return sprite;
}

std::shared_ptr<engine::Sprite> MenuIcons::Cross() {
  static const auto sprite = Symbol("Cross", [](const Vec2& p) {
    return std::min(Sdf::Capsule(p, {36, 36}, {92, 92}, 11),
                    Sdf::Capsule(p, {36, 92}, {92, 36}, 11));
  });
  return sprite;
}

// The knob centres 116 and 44 lie equally far from the middle of the 160-pixel picture.
std::shared_ptr<engine::Sprite> MenuIcons::SwitchOn() {
  static const auto sprite = Switch("SwitchOn", Color{0.3f, 0.78f, 0.36f, 1}, 116);
  return sprite;
}

std::shared_ptr<engine::Sprite> MenuIcons::SwitchOff() {
  static const auto sprite = Switch("SwitchOff", Color{0.72f, 0.71f, 0.76f, 1}, 44);
  return sprite;
}
