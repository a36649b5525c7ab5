/*
 * Draws the event's sprites and its sand texture in code. Shapes are signed distances, negative
 * inside, which Coverage turns into soft-edged opacity: the minimum of two distances joins shapes,
 * and the maximum with a negated one cuts a hole. Each image is made at the first request and kept
 * in a function static, so later callers share it. In the sprites y grows upward.
 */
#include "liveops/SummerEventSprites.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/render/Texture.h"
#include "platform/ui/ProceduralSprites.h"

using engine::Color;
using engine::Vec2;
namespace Sdf = engine::Sdf;

namespace {

// Blends the colour by the upper layer's alpha times its coverage, but keeps the larger alpha.
// White at coverage 0.5 over black of alpha 0.2 gives mid grey with alpha 0.5; coverage 0 leaves
// the lower layer as it was.
Color Over(const Color& below, const Color& above, float coverage) {
  const float a = above.a * coverage;
  return Color{below.r + (above.r - below.r) * a, below.g + (above.g - below.g) * a,
               below.b + (above.b - below.b) * a, std::max(below.a, a)};
}

float SunShape(const Vec2& p, const Vec2& centre, float radius) {
  float d = Sdf::Circle(p, centre, radius);
  for (int k = 0; k < 10; ++k) {
    // A tenth of a full turn, in radians. With radius 30 the rays run from 40.5 to 52.5 and are
    // 3.6 thick to each side, so they end at 56.1 and fit the 64 that Sun has around its centre.
    const float a = static_cast<float>(k) * 0.6283185f;
    const Vec2 dir(std::cos(a), std::sin(a));
    d = std::min(d, Sdf::Capsule(p, centre + dir * (radius * 1.35f),
                                 centre + dir * (radius * 1.75f), radius * 0.12f));
  }
  return d;
}

}  // namespace

namespace SummerEventSprites {

std::shared_ptr<engine::Sprite> Sun() {
  static const auto sprite =
      engine::ProceduralSprites::Make("SummerSun", 128, 128, [](const Vec2& p) {
        return Color{1, 1, 1, Sdf::Coverage(SunShape(p, {64, 64}, 30))};
      });
  return sprite;
}

std::shared_ptr<engine::Sprite> Beach() {
  static const auto sprite =
      engine::ProceduralSprites::Make("SummerBeach", 512, 256, [](const Vec2& p) {
        // Sky, sun, sea with a wave line, sand and a palm.
        const Color skyTop{0.36f, 0.75f, 0.98f, 1};
        const Color skyLow{0.72f, 0.92f, 1.0f, 1};
        // The layers go from back to front, each covering the ones before. The sky blends from its
        // low colour at y 120 to its top colour at 256.
        Color c = Over(skyLow, skyTop, std::clamp((p.y - 120) / 136, 0.0f, 1.0f));
        c = Over(c, Color{1.0f, 0.85f, 0.25f, 1}, Sdf::Coverage(SunShape(p, {400, 190}, 30)));
        // Height above the wave line, so the water below counts as inside. The line swings between
        // 105 and 115.
        const float sea = p.y - (110 + 5 * std::sin(p.x * 0.05f));
        c = Over(c, Color{0.12f, 0.6f, 0.8f, 1}, Sdf::Coverage(sea));
        // A band 5 high, centred 14 below the sea's edge. It stays above 88, while the sand drawn
        // next rises to 78 at most and so doesn't hide it.
        c = Over(c, Color{0.85f, 0.97f, 1.0f, 1}, Sdf::Coverage(std::abs(sea + 14) - 2.5f));
        const float sand = p.y - (62 + 16 * std::sin(p.x * 0.012f + 0.6f));
        c = Over(c, Color{0.98f, 0.86f, 0.58f, 1}, Sdf::Coverage(sand));
        // The palm: a leaning trunk and four fronds.
        const float trunk = Sdf::Capsule(p, {120, 50}, {140, 170}, 7);
        c = Over(c, Color{0.55f, 0.36f, 0.2f, 1}, Sdf::Coverage(trunk));
        // A huge start value, so that the first frond always replaces it.
        float fronds = 1e9f;
        const Vec2 top(140, 172);
        for (const Vec2& tip : {Vec2{80, 150}, Vec2{100, 196}, Vec2{190, 196}, Vec2{205, 145}}) {
          fronds = std::min(fronds, Sdf::Capsule(p, top, tip, 9));
        }
        c = Over(c, Color{0.2f, 0.65f, 0.3f, 1}, Sdf::Coverage(fronds));
        return c;
      });
  return sprite;
}

std::shared_ptr<engine::Sprite> VideoMark() {
  static const auto sprite =
      engine::ProceduralSprites::Make("SummerVideo", 96, 96, [](const Vec2& p) {
        const float box = Sdf::RoundedBox(p, {48, 48}, {44, 34}, 12);
        const float play = Sdf::Triangle(p, {52, 48}, 18, 0);
        // Cuts the triangle out of the box: a point 5 inside the triangle and 20 inside the box
        // gives max(-20, 5) = 5, which is outside and clear.
        return Color{1, 1, 1, Sdf::Coverage(std::max(box, -play))};
      });
  return sprite;
}

std::shared_ptr<engine::Sprite> SwitchTrack(bool on) {
  // Both tracks are drawn at the first call, whichever is asked for.
  static const auto off =
      engine::ProceduralSprites::Make("SummerSwitchOff", 240, 104, [](const Vec2& p) {
        // The half size leaves a border of 4 on each side, and a corner radius equal to the half
        // height makes the ends round.
        return Color{0.72f, 0.7f, 0.76f,
                     Sdf::Coverage(Sdf::RoundedBox(p, {120, 52}, {116, 48}, 48))};
      });
  static const auto onTrack =
      engine::ProceduralSprites::Make("SummerSwitchOn", 240, 104, [](const Vec2& p) {
        return Color{1.0f, 0.62f, 0.2f,
                     Sdf::Coverage(Sdf::RoundedBox(p, {120, 52}, {116, 48}, 48))};
      });
  return on ? onTrack : off;
}

std::shared_ptr<engine::Sprite> Knob() {
  static const auto sprite =
      engine::ProceduralSprites::Make("SummerKnob", 96, 96, [](const Vec2& p) {
        // A faint shadow, slightly larger than the knob and 6 lower, so that it shows along the
        // bottom edge.
        Color c{0, 0, 0, 0.2f * Sdf::Coverage(Sdf::Circle(p, {48, 44}, 40))};
        return Over(c, Color{1, 1, 1, 1}, Sdf::Coverage(Sdf::Circle(p, {48, 50}, 38)));
      });
  return sprite;
}

std::shared_ptr<engine::Texture> SandTexture() {
  static const std::shared_ptr<engine::Texture> texture = [] {
    constexpr int kWidth = 64;
    constexpr int kHeight = 2048;  // about a hundred ripples along a level
    auto sand = std::make_shared<engine::Texture>("SummerSand", kWidth, kHeight, [](int, int) {
      std::vector<uint8_t> pixels(static_cast<size_t>(kWidth * kHeight * 4));
      uint32_t seed = 12345;
      for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
          // The fixed seed gives the same grain on every run. The unsigned product wraps by
          // design, and the top byte is used because the low bits of such a generator repeat
          // quickly.
          seed = seed * 1664525u + 1013904223u;
          const float grain = static_cast<float>(seed >> 24) / 255.0f;
          // Runs from 0 to 1 along y. The inner sine shifts the phase across x by up to 1.2, which
          // bends the ripples by about 4 rows.
          const float ripple =
              0.5f + 0.5f * std::sin(static_cast<float>(y) * 0.31f +
                                     std::sin(static_cast<float>(x) * 0.2f) * 1.2f);
          // Near white: the platform's own colour gives the sand its warmth.
          const float shade = 0.9f + 0.08f * ripple + 0.04f * grain;
          uint8_t* px = &pixels[static_cast<size_t>((y * kWidth + x) * 4)];
          // The shade lies between 0.9 and 1.02, so red could reach about 281; the clamp keeps it
          // within a byte, as converting a larger float is undefined.
          px[0] = static_cast<uint8_t>(std::min(255.0f, 255 * 1.08f * shade));
          px[1] = static_cast<uint8_t>(std::min(255.0f, 255 * 1.06f * shade));
          px[2] = static_cast<uint8_t>(std::min(255.0f, 255 * 0.96f * shade));
          px[3] = 255;
        }
      }
      return pixels;
    });
    return sand;
  }();
  return texture;
}

}  // namespace SummerEventSprites
