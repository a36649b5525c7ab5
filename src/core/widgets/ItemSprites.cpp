/*
 * Paints the cosmetic pictures pixel by pixel from signed distances and keeps each sprite in a
 * map, so a name is drawn once. ItemPicture looks a name up among the candles, then the glitters,
 * and passes the entry to DrawCandle or DrawGlitter; PalettePicture reuses DrawCandle with the
 * palette's colours as bands. Both painters give ProceduralSprites::Make a lambda from pixel to
 * colour, with y growing upwards, and stack layers through Sdf::Over from back to front, so the
 * order of those calls decides what covers what. Section supplies the outline for both body and
 * top face, which keeps the two aligned.
 */
#include "core/widgets/ItemSprites.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <vector>

#include "platform/Log.h"
#include "platform/ui/ProceduralSprites.h"

using engine::Color;
using engine::Vec2;
namespace Sdf = engine::Sdf;

namespace {

constexpr float kPi = 3.14159265f;

// Fully saturated colour at `turns` round the colour wheel; whole turns drop out, so -0.25 equals
// 0.75. At 0 the three channels see k = 5, 3 and 1 and give red; at 1/3, h is 2, k becomes 1, 5
// and 3, and the result is green.
Color Hue(float turns) {
  const float h = (turns - std::floor(turns)) * 6;
  auto channel = [&](float offset) {
    const float k = std::fmod(offset + h, 6.0f);
    return 1 - std::max(0.0f, std::min({k, 4 - k, 1.0f}));
  };
  return {channel(5), channel(3), channel(1), 1};
}

// Clamping matters for factors above 1: 0.99 * 1.06 would leave the range and is held at 1. Alpha
// is not scaled.
Color Scaled(const Color& c, float k) {
  return {engine::Clamp01(c.r * k), engine::Clamp01(c.g * k), engine::Clamp01(c.b * k), c.a};
}

// ---- glitters ------------------------------------------------------------------------

enum class Sparkles { None, Dots, Stars };

struct Glitter {
  const char* name;
  Color base;
  bool rainbow;
  Sparkles sparkles;
};

const Glitter kGlitters[] = {
    {"shop_glitter_none", {0.92f, 0.9f, 0.86f, 1}, false, Sparkles::None},
    {"shop_glitter_gold", {1.0f, 0.76f, 0.22f, 1}, false, Sparkles::Dots},
    {"shop_glitter_silver_stars", {0.78f, 0.83f, 0.93f, 1}, false, Sparkles::Stars},
    {"shop_glitter_rainbow", {1, 1, 1, 1}, true, Sparkles::Dots},
};

std::shared_ptr<engine::Sprite> DrawGlitter(const Glitter& glitter) {
  // The entry is captured by value, so the painter does not depend on the reference it was given.
  return engine::ProceduralSprites::Make(glitter.name, 160, 160, [glitter](const Vec2& p) {
    const Vec2 c(80, 80);
    const Vec2 d = p - c;
    const float r = glm::length(d);
    Color base = glitter.base;
    // atan2 yields -pi to pi, so this passes -0.5 to 0.5 turns and Hue wraps the negative half.
    if (glitter.rainbow) base = Hue(std::atan2(d.y, d.x) / (2 * kPi));
    // Darker towards the rim, so the disc reads as a heap.
    const float shade = 1.0f - 0.35f * engine::Clamp01(r / 70);
    Color out{0, 0, 0, 0};
    out = Sdf::Over(out, Scaled(base, 0.6f), Sdf::Coverage(Sdf::Circle(p, c, 72)));
    // Six pixels smaller than the disc beneath, which leaves a dark rim showing.
    out = Sdf::Over(out, Scaled(base, shade), Sdf::Coverage(Sdf::Circle(p, c, 66)));
    if (glitter.sparkles == Sparkles::None) return out;
    // Sparkles on a fixed scatter: the same picture every run.
    for (int i = 0; i < 14; ++i) {
      const float a = float(i) * 2.39996f;  // golden angle
      // The square root spreads the sparkles evenly by area instead of crowding the middle: the
      // first sits 12 pixels out, the last about 60, still on the disc.
      const float rr = 12 + 50 * std::sqrt(float(i) / 14);
      const Vec2 at = c + Vec2(std::cos(a), std::sin(a)) * rr;
      // The remainder runs from 0 to 4 in a shuffled order, so sizes vary from 6 to 12.4 without
      // random numbers.
      const float size = 6 + float((i * 7) % 5) * 1.6f;
      const float sparkle = glitter.sparkles == Sparkles::Stars
                                ? Sdf::Star(p, at, size * 1.3f, 5, 0.45f)
                                : Sdf::Star(p, at, size, 4, 0.3f);
      out = Sdf::Over(out, Color{1, 1, 1, 0.95f}, Sdf::Coverage(sparkle));
    }
    return out;
  });
}

// ---- candle shapes -------------------------------------------------------------------
// A candle stands as a prism of its cross-section seen a little from above: the front of
// the body below, the top face (the cross-section squashed) above it, a wick and a flame.

enum class Shape { Pillar, Star, Heart, Twisted, Shell, Pineapple };

struct CandlePicture {
  const char* name;
  Shape shape;
  Color wax;
};

const CandlePicture kCandles[] = {
    {"shop_candle_pillar", Shape::Pillar, {0.97f, 0.93f, 0.82f, 1}},
    {"shop_candle_star", Shape::Star, {1.0f, 0.84f, 0.42f, 1}},
    {"shop_candle_heart", Shape::Heart, {0.98f, 0.56f, 0.66f, 1}},
    {"shop_candle_twisted", Shape::Twisted, {0.56f, 0.72f, 0.98f, 1}},
    {"shop_candle_shell", Shape::Shell, {0.99f, 0.78f, 0.68f, 1}},
    {"shop_candle_pineapple", Shape::Pineapple, {0.98f, 0.8f, 0.3f, 1}},
};

constexpr int kWidth = 200;
constexpr int kHeight = 260;
constexpr float kRadius = 62;     // cross-section size, pixels
constexpr float kSquash = 0.34f;  // how much of the top face the slant shows
constexpr float kFoot = 36;       // the front of the foot, from the bottom of the picture
constexpr float kBody = 120;      // body height

// The cross-section, centred on 0, in pixels: negative inside.
float Section(Shape shape, const Vec2& q) {
  switch (shape) {
    case Shape::Star:
      return Sdf::Star(q, Vec2(0), kRadius * 1.08f, 5, 0.55f);
    case Shape::Heart: {
      // Mirroring x lets one lobe stand for both halves of the heart.
      const Vec2 h(std::abs(q.x), q.y);
      const float lobe = Sdf::Circle(h, {kRadius * 0.46f, kRadius * 0.22f}, kRadius * 0.52f);
      // The lower point comes from a four-pointed star, cut off above 0.3 of the radius so that
      // its upper point does not rise between the lobes; SmoothMin then rounds the joins.
      const float tip = Sdf::Star(q - Vec2(0, -kRadius * 0.12f), Vec2(0), kRadius * 0.9f, 4, 0.7f);
      return Sdf::SmoothMin(lobe, std::max(tip, q.y - kRadius * 0.3f), 6);
    }
    case Shape::Shell: {
      const float a = std::atan2(q.y, q.x);
      // Nine ripples round the edge, between 0.84 and 1 times the radius.
      const float scallop = kRadius * (0.92f + 0.08f * std::cos(a * 9));
      return glm::length(q) - scallop;
    }
    case Shape::Pineapple:
      return Sdf::Circle(q, Vec2(0), kRadius * 0.95f);
    default:
      return Sdf::Circle(q, Vec2(0), kRadius);
  }
}

// The body's pattern at (x, y): 1 plain, below 1 a darker line or groove.
float Pattern(Shape shape, const Vec2& p, float zFront) {
  // The caller passes the body's lower edge in this column as `zFront`, so p.y - zFront is the
  // height above the foot and the patterns bend with the front of the candle.
  const float x = p.x - kWidth * 0.5f;
  switch (shape) {
    case Shape::Twisted: {
      const float band = std::sin((x * 0.09f + (p.y - zFront) * 0.07f) * kPi);
      // Multiplying by 3 before clamping turns the sine into broad stripes with short soft edges;
      // its negative half stays at the dark 0.86.
      return 0.86f + 0.14f * engine::Clamp01(band * 3);
    }
    case Shape::Shell:
      return 0.9f + 0.1f * std::abs(std::cos(x * kPi / 22));
    case Shape::Pineapple: {
      // u and v count 22-pixel steps along the two diagonals. A pixel within 0.08 of a whole
      // number on either one lies on a groove, which makes a diamond grid.
      const float u = (x + (p.y - zFront)) / 22;
      const float v = (x - (p.y - zFront)) / 22;
      const float edge = std::min(std::abs(u - std::round(u)), std::abs(v - std::round(v)));
      return edge < 0.08f ? 0.78f : 1.0f;
    }
    case Shape::Star: {
      // The faces between the star's points catch the light differently.
      const float facet = std::abs(std::sin(x * kPi / 24));
      return 0.88f + 0.12f * facet;
    }
    default:
      return 1;
  }
}

// `bands`: wax colours from the foot up, as many bands as given; none: the candle's own.
std::shared_ptr<engine::Sprite> DrawCandle(const std::string& name, const CandlePicture& candle,
                                           const std::vector<Color>& bands = {}) {
  // Per column: the nearest reach of the cross-section, found once, when the
  // picture is first painted (a headless run never paints it).
  constexpr int kColumns = kWidth * 2;
  struct Reach {
    bool found = false;
    std::array<float, kColumns> front{};
  };
  // Shared through a pointer, so findReach and the painter, which both capture by copy, use one
  // table and the scan is not repeated.
  auto reach = std::make_shared<Reach>();
  const auto findReach = [reach, shape = candle.shape] {
    for (int c = 0; c < kColumns; ++c) {
      const float x = (static_cast<float>(c) + 0.5f) / 2 - kWidth * 0.5f;
      // A huge value marks a column that the cross-section does not touch; the painter then draws
      // no body there.
      reach->front[size_t(c)] = 1e9f;
      for (float z = -kRadius * 1.2f; z <= kRadius * 1.2f; z += 0.5f) {
        // The scan reaches 1.2 radii each way, beyond the largest outline, the star at 1.08. The
        // smallest z inside is the edge nearest the viewer.
        if (Section(shape, {x, z}) <= 0) {
          reach->front[size_t(c)] = std::min(reach->front[size_t(c)], z);
        }
      }
    }
    reach->found = true;
  };
  // 36 + 62 * 0.34 + 120, about 177: the height of the top face's middle, from which the wick and
  // flame are placed too.
  const float topCentre = kFoot + kRadius * kSquash + kBody;
  auto band = [bands, candle](float height) {
    if (bands.empty()) return candle.wax;
    const int count = static_cast<int>(bands.size());
    // With four bands each is 30 pixels high, so height 45 gives 1.5 and picks band 1. The clamp
    // covers edge pixels just below the foot and the full height, where the index would equal the
    // count.
    const int k = std::clamp(static_cast<int>(height / kBody * float(count)), 0, count - 1);
    return bands[size_t(k)];
  };
  return engine::ProceduralSprites::Make(name, kWidth, kHeight, [=](const Vec2& p) {
    Color out{0, 0, 0, 0};
    const float x = p.x - kWidth * 0.5f;
    // A soft shadow on the floor.
    const float shadow = glm::length(Vec2(x / 1.25f, (p.y - kFoot + 2) / 0.3f)) - kRadius * 0.95f;
    // The distance is measured in a stretched space, so the shadow is a flat ellipse; dividing by
    // 8 spreads its edge over several pixels.
    out = Sdf::Over(out, Color{0.2f, 0.14f, 0.24f, 0.22f}, engine::Clamp01(0.5f - shadow / 8));

    if (!reach->found) findReach();
    // The table holds two columns per pixel, so samples within a pixel can differ.
    const int column = std::clamp(static_cast<int>(p.x * 2), 0, kColumns - 1);
    const float zFront = reach->front[size_t(column)];
    if (zFront < 1e8f) {
      // The body: from the foot's front edge to the top face's front edge.
      const float bottom = kFoot + (zFront + kRadius) * kSquash;
      // For the pillar's middle column zFront is about -62, so the body runs from 36 to 156,
      // exactly where the top face's front edge lies. At the sides zFront nears 0 and both ends
      // rise by about 21.
      const float top = bottom + kBody;
      const float inside = std::max(bottom - p.y, p.y - top);
      if (inside < 1) {
        const float side = engine::Clamp01(std::abs(x) / (kRadius * 1.05f));
        // Dims from 0.98 in the middle to 0.66 at the sides to suggest roundness, with the right
        // half a little darker still.
        const float light = (0.98f - 0.32f * side * side) * (x < 0 ? 1.0f : 0.93f);
        const float fall = 0.92f + 0.08f * engine::Clamp01((p.y - bottom) / kBody);
        const Color wax =
            Scaled(band(p.y - bottom), light * fall * Pattern(candle.shape, p, bottom));
        out = Sdf::Over(out, wax, Sdf::Coverage(inside));
      }
    }
    // The top face.
    const Vec2 q(x, (p.y - topCentre) / kSquash);
    // The outline is evaluated in unsquashed space, so its distance is scaled back to picture
    // pixels before it is used for edge coverage.
    const float face = Section(candle.shape, q) * kSquash;
    const Color topWax = band(kBody);
    out = Sdf::Over(out, Scaled(topWax, 0.82f), Sdf::Coverage(face));
    // Adding 3.5 shrinks the shape by that much, leaving the darker layer as a rim.
    out = Sdf::Over(out, Scaled(topWax, 1.06f), Sdf::Coverage(face + 3.5f));
    // Wick and flame.
    const Vec2 wickFoot(kWidth * 0.5f, topCentre);
    const float wick = Sdf::Capsule(p, wickFoot, wickFoot + Vec2(0, 20), 3);
    out = Sdf::Over(out, Color{0.22f, 0.16f, 0.14f, 1}, Sdf::Coverage(wick));
    const Vec2 flameAt = wickFoot + Vec2(0, 40);
    const float glow = glm::length(p - flameAt) / 46;
    // Coverage is a full 1 because the fade is in the alpha: 0.35 at the flame's centre, nothing
    // from 46 pixels out.
    out = Sdf::Over(out, Color{1, 0.8f, 0.35f, 0.35f * engine::Clamp01(1 - glow)}, 1);
    // A disc and a thin upright line blended into a drop that tapers upwards.
    const float flame = Sdf::SmoothMin(Sdf::Circle(p, flameAt, 12),
                                       Sdf::Capsule(p, flameAt, flameAt + Vec2(0, 26), 2), 10);
    out = Sdf::Over(out, Color{1, 0.56f, 0.16f, 1}, Sdf::Coverage(flame));
    out = Sdf::Over(out, Color{1, 0.92f, 0.55f, 1}, Sdf::Coverage(flame + 5));
    return out;
  });
}

}  // namespace

std::shared_ptr<engine::Sprite> GameSprites::ItemPicture(const std::string& name) {
  static std::map<std::string, std::shared_ptr<engine::Sprite>> drawn;
  // Unknown names are stored as well, so the search and the warning below happen once per name.
  if (auto it = drawn.find(name); it != drawn.end()) return it->second;
  for (const CandlePicture& candle : kCandles) {
    if (name == candle.name) return drawn[name] = DrawCandle(name, candle);
  }
  const Glitter* glitter = &kGlitters[0];
  bool known = false;
  for (const Glitter& g : kGlitters) {
    if (name == g.name) {
      glitter = &g;
      known = true;
    }
  }
  if (!known) engine::Log::Warning("item picture '" + name + "' does not exist; using a plain one");
  // The sprite is kept under the glitter's own name first, so unknown names share the plain one.
  // Map references survive insertions, so `slot` stays valid when `name` is added.
  std::shared_ptr<engine::Sprite>& slot = drawn[glitter->name];
  if (!slot) slot = DrawGlitter(*glitter);
  return drawn[name] = slot;  // an unknown name is logged once
}

// Only compares names: nothing is drawn, cached or logged, so it can be asked before ItemPicture.
bool GameSprites::HasItemPicture(const std::string& name) {
  const auto named = [&](const auto& list) {
    return std::any_of(std::begin(list), std::end(list),
                       [&](const auto& item) { return name == item.name; });
  };
  return named(kCandles) || named(kGlitters);
}

std::shared_ptr<engine::Sprite> GameSprites::PalettePicture(const PaletteData& palette) {
  static std::map<std::string, std::shared_ptr<engine::Sprite>> drawn;
  constexpr const char* kBandedCandle = "palette_candle";
  if (palette.shopSprite != kBandedCandle) {
    engine::Log::Warning("palette picture '" + palette.shopSprite + "' does not exist; palette " +
                         std::to_string(palette.colorPaletteID) + " shows a banded candle");
  }
  // The key holds only the palette's ID, so palettes need distinct IDs to get their own pictures.
  const std::string name =
      std::string(kBandedCandle) + "_" + std::to_string(palette.colorPaletteID);
  std::shared_ptr<engine::Sprite>& slot = drawn[name];
  if (slot) return slot;
  // The first four colours from the foot up, as the shop's preview bands them.
  std::vector<Color> bands(
      palette.candlePaletteColors.begin(),
      palette.candlePaletteColors.begin() +
          std::min<std::ptrdiff_t>(4, std::ssize(palette.candlePaletteColors)));
  // Fewer than four colours give fewer, taller bands; an empty palette leaves the pillar's own
  // wax.
  return slot = DrawCandle(name, kCandles[0], bands);
}
