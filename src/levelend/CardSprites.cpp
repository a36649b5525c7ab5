#include "levelend/CardSprites.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/Log.h"
#include "platform/ui/ProceduralSprites.h"

using engine::Color;
using engine::Vec2;
namespace Sdf = engine::Sdf;

namespace {

constexpr float kDegrees = 3.14159265f / 180;

Vec2 Rotate(const Vec2& v, float degrees) {
  const float c = std::cos(degrees * kDegrees);
  const float s = std::sin(degrees * kDegrees);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// A triangle with corners `radius` from its centre, one pointing at `towardsDegrees` (0:
// right, 90: up). A three-point star with inner ratio 2 is a triangle whose corners are its
// inner points, the lowest pointing down.
float Triangle(const Vec2& p, const Vec2& centre, float radius, float towardsDegrees) {
  const Vec2 q = centre + Rotate(p - centre, 270 - towardsDegrees);
  return Sdf::Star(q, centre, radius / 2, 3, 2.0f);
}

float SmoothMin(float a, float b, float k) {
  const float h = engine::Clamp01(0.5f + 0.5f * (b - a) / k);
  return b + (a - b) * h - k * h * (1 - h);
}

Color Hue(float turns) {
  const float h = (turns - std::floor(turns)) * 6;
  auto channel = [&](float offset) {
    const float k = std::fmod(offset + h, 6.0f);
    return 1 - std::max(0.0f, std::min({k, 4 - k, 1.0f}));
  };
  return {channel(5), channel(3), channel(1), 1};
}

struct Badge {
  const char* name;
  Color rim;
  Color face;
  int stars;
};

const Badge kBadges[] = {
    {"rarity_common", {0.3f, 0.55f, 0.38f, 1}, {0.5f, 0.8f, 0.55f, 1}, 1},
    {"rarity_rare", {0.18f, 0.38f, 0.8f, 1}, {0.38f, 0.64f, 1.0f, 1}, 2},
    {"rarity_epic", {0.45f, 0.2f, 0.72f, 1}, {0.72f, 0.46f, 0.98f, 1}, 3},
};

std::shared_ptr<engine::Sprite> DrawBadge(const Badge& badge) {
  return engine::ProceduralSprites::Make(badge.name, 160, 160, [badge](const Vec2& p) {
    const Vec2 c(80, 80);
    const float hexRatio = 1 / std::cos(3.14159265f / 6);
    Color out{0, 0, 0, 0};
    out = Sdf::Over(out, badge.rim, Sdf::Coverage(Sdf::Star(p, c, 74, 6, hexRatio)));
    out = Sdf::Over(out, badge.face, Sdf::Coverage(Sdf::Star(p, c, 62, 6, hexRatio)));
    // One, two or three stars, the middle one raised.
    for (int i = 0; i < badge.stars; ++i) {
      const float x = (float(i) - float(badge.stars - 1) * 0.5f) * 38;
      const float lift = badge.stars == 3 && i == 1 ? 10.0f : 0.0f;
      const float star = Sdf::Star(p, c + Vec2(x, lift - 2), 22, 5, 0.48f);
      out = Sdf::Over(out, Color{1, 1, 1, 1}, Sdf::Coverage(star));
    }
    return out;
  });
}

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
  return engine::ProceduralSprites::Make(glitter.name, 160, 160, [glitter](const Vec2& p) {
    const Vec2 c(80, 80);
    const Vec2 d = p - c;
    const float r = glm::length(d);
    Color base = glitter.base;
    if (glitter.rainbow) base = Hue(std::atan2(d.y, d.x) / (2 * 3.14159265f));
    // Darker towards the rim, so the disc reads as a heap.
    const float shade = 1.0f - 0.35f * engine::Clamp01(r / 70);
    Color out{0, 0, 0, 0};
    out = Sdf::Over(out, Color{base.r * 0.6f, base.g * 0.6f, base.b * 0.6f, 1},
                    Sdf::Coverage(Sdf::Circle(p, c, 72)));
    out = Sdf::Over(out, Color{base.r * shade, base.g * shade, base.b * shade, 1},
                    Sdf::Coverage(Sdf::Circle(p, c, 66)));
    if (glitter.sparkles == Sparkles::None) return out;
    // Sparkles on a fixed scatter: the same picture every run.
    for (int i = 0; i < 14; ++i) {
      const float a = float(i) * 2.39996f;  // golden angle
      const float rr = 12 + 50 * std::sqrt(float(i) / 14);
      const Vec2 at = c + Vec2(std::cos(a), std::sin(a)) * rr;
      const float size = 6 + float((i * 7) % 5) * 1.6f;
      const float sparkle = glitter.sparkles == Sparkles::Stars
                                ? Sdf::Star(p, at, size * 1.3f, 5, 0.45f)
                                : Sdf::Star(p, at, size, 4, 0.3f);
      out = Sdf::Over(out, Color{1, 1, 1, 0.95f}, Sdf::Coverage(sparkle));
    }
    return out;
  });
}

}  // namespace

std::shared_ptr<engine::Sprite> GameSprites::CandleSilhouette() {
  static const auto sprite =
      engine::ProceduralSprites::Make("CandleSilhouette", 128, 224, [](const Vec2& p) {
        const float body = Sdf::RoundedBox(p, {64, 78}, {42, 74}, 12);
        const float wick = Sdf::Capsule(p, {64, 150}, {64, 170}, 3.5f);
        const float flame =
            SmoothMin(Sdf::Circle(p, {64, 186}, 14), Sdf::Capsule(p, {64, 190}, {64, 216}, 3), 9);
        return Color{1, 1, 1, Sdf::Coverage(std::min({body, wick, flame}))};
      });
  return sprite;
}

std::shared_ptr<engine::Sprite> GameSprites::Pointer() {
  static const auto sprite = engine::ProceduralSprites::Make("Pointer", 64, 80, [](const Vec2& p) {
    const float shape = Triangle(p, {32, 46}, 33, -90) - 2;  // slightly rounded corners
    Color out{0, 0, 0, 0};
    out = Sdf::Over(out, Color{0.16f, 0.12f, 0.22f, 1}, Sdf::Coverage(shape));
    out = Sdf::Over(out, Color{1, 1, 1, 1}, Sdf::Coverage(shape + 3.5f));
    return out;
  });
  return sprite;
}

std::shared_ptr<engine::Sprite> GameSprites::VideoIcon() {
  static const auto sprite =
      engine::ProceduralSprites::Make("VideoIcon", 96, 96, [](const Vec2& p) {
        const Vec2 c(48, 48);
        const float ring = std::abs(Sdf::Circle(p, c, 40)) - 5;
        const float play = Triangle(p, c + Vec2(5, 0), 25, 0);
        return Color{1, 1, 1, Sdf::Coverage(std::min(ring, play))};
      });
  return sprite;
}

std::shared_ptr<engine::Sprite> GameSprites::RetryIcon() {
  static const auto sprite =
      engine::ProceduralSprites::Make("RetryIcon", 128, 128, [](const Vec2& p) {
        const Vec2 c(64, 64);
        const Vec2 d = p - c;
        // Most of a ring, open at the upper right, with a head on its upper end.
        float angle = std::atan2(d.y, d.x) / kDegrees;
        const bool inGap = angle > -5 && angle < 55;
        const float ring = inGap ? 1e3f : std::abs(glm::length(d) - 40) - 9;
        const Vec2 end = c + Vec2(std::cos(55 * kDegrees), std::sin(55 * kDegrees)) * 40.0f;
        const float head = Triangle(p, end + Vec2(6, -4), 22, -35);
        return Color{1, 1, 1, Sdf::Coverage(std::min(ring, head))};
      });
  return sprite;
}

std::shared_ptr<engine::Sprite> GameSprites::Rays() {
  static const auto sprite = engine::ProceduralSprites::Make("Rays", 256, 256, [](const Vec2& p) {
    const Vec2 d = p - Vec2(128, 128);
    const float r = glm::length(d) / 128;
    if (r >= 1) return Color{1, 1, 1, 0};
    const float wave = std::cos(std::atan2(d.y, d.x) * 12);
    const float ray = engine::Clamp01((wave - 0.2f) * 3);
    const float fade = std::pow(1 - r, 1.5f);
    return Color{1, 1, 1, (0.25f + 0.75f * ray) * fade * 0.8f};
  });
  return sprite;
}

std::shared_ptr<engine::Sprite> GameSprites::RarityBadge(const std::string& name) {
  static std::map<std::string, std::shared_ptr<engine::Sprite>> drawn;
  const Badge* badge = &kBadges[0];
  bool known = false;
  for (const Badge& b : kBadges) {
    if (name == b.name) {
      badge = &b;
      known = true;
    }
  }
  if (!known) engine::Log::Warning("rarity badge '" + name + "' does not exist; using common");
  std::shared_ptr<engine::Sprite>& slot = drawn[badge->name];
  if (!slot) slot = DrawBadge(*badge);
  return slot;
}

std::shared_ptr<engine::Sprite> GameSprites::ItemPicture(const std::string& name) {
  static std::map<std::string, std::shared_ptr<engine::Sprite>> drawn;
  const Glitter* glitter = &kGlitters[0];
  bool known = false;
  for (const Glitter& g : kGlitters) {
    if (name == g.name) {
      glitter = &g;
      known = true;
    }
  }
  if (!known) engine::Log::Warning("item picture '" + name + "' does not exist; using a plain one");
  std::shared_ptr<engine::Sprite>& slot = drawn[glitter->name];
  if (!slot) slot = DrawGlitter(*glitter);
  return slot;
}
