/*
 * Draws the card sprites in code from signed distances, which are negative inside a shape. For
 * each pixel the shapes are joined with min, and Coverage turns the result into alpha; sprites of
 * several colours stack layers with Over instead. The plain sprites are made on the first call and
 * kept in a function static, the badges in a map by name.
 */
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
    // About 1.155, a hexagon's corner distance divided by its edge-middle distance, which gives
    // the six-pointed star straight sides.
    const float hexRatio = 1 / std::cos(3.14159265f / 6);
    Color out{0, 0, 0, 0};
    out = Sdf::Over(out, badge.rim, Sdf::Coverage(Sdf::Star(p, c, 74, 6, hexRatio)));
    // Painted over the rim with a radius 12 smaller, which leaves the rim visible as a border.
    out = Sdf::Over(out, badge.face, Sdf::Coverage(Sdf::Star(p, c, 62, 6, hexRatio)));
    // One, two or three stars, the middle one raised.
    for (int i = 0; i < badge.stars; ++i) {
      // Centres the row: three stars stand at -38, 0 and 38, two at -19 and 19, one at 0.
      const float x = (float(i) - float(badge.stars - 1) * 0.5f) * 38;
      const float lift = badge.stars == 3 && i == 1 ? 10.0f : 0.0f;
      const float star = Sdf::Star(p, c + Vec2(x, lift - 2), 22, 5, 0.48f);
      out = Sdf::Over(out, Color{1, 1, 1, 1}, Sdf::Coverage(star));
    }
    return out;
  });
}

}  // namespace

std::shared_ptr<engine::Sprite> GameSprites::CandleSilhouette() {
  static const auto sprite =
      engine::ProceduralSprites::Make("CandleSilhouette", 128, 224, [](const Vec2& p) {
        const float body = Sdf::RoundedBox(p, {64, 78}, {42, 74}, 12);
        // Starts at 150, just inside the body, whose top is at 78 + 74 = 152, so no gap shows.
        const float wick = Sdf::Capsule(p, {64, 150}, {64, 170}, 3.5f);
        // The smooth minimum melts the round flame and its thin tip into one drop.
        const float flame = Sdf::SmoothMin(Sdf::Circle(p, {64, 186}, 14),
                                           Sdf::Capsule(p, {64, 190}, {64, 216}, 3), 9);
        return Color{1, 1, 1, Sdf::Coverage(std::min({body, wick, flame}))};
      });
  return sprite;
}

std::shared_ptr<engine::Sprite> GameSprites::Pointer() {
  static const auto sprite = engine::ProceduralSprites::Make("Pointer", 64, 80, [](const Vec2& p) {
    const float shape = Sdf::Triangle(p, {32, 46}, 33, -90) - 2;  // slightly rounded corners
    Color out{0, 0, 0, 0};
    out = Sdf::Over(out, Color{0.16f, 0.12f, 0.22f, 1}, Sdf::Coverage(shape));
    // Adding 3.5 to the distance shrinks the white shape, leaving a dark outline of that width.
    out = Sdf::Over(out, Color{1, 1, 1, 1}, Sdf::Coverage(shape + 3.5f));
    return out;
  });
  return sprite;
}

std::shared_ptr<engine::Sprite> GameSprites::VideoIcon() {
  static const auto sprite =
      engine::ProceduralSprites::Make("VideoIcon", 96, 96, [](const Vec2& p) {
        const Vec2 c(48, 48);
        // The absolute distance to the circle less 5 gives a band from radius 35 to 45.
        const float ring = std::abs(Sdf::Circle(p, c, 40)) - 5;
        const float play = Sdf::Triangle(p, c + Vec2(5, 0), 25, 0);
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
        // In the gap the ring counts as far away, so min leaves only the arrow head there.
        const float ring = inGap ? 1e3f : std::abs(glm::length(d) - 40) - 9;
        const Vec2 end = c + Vec2(std::cos(55 * kDegrees), std::sin(55 * kDegrees)) * 40.0f;
        const float head = Sdf::Triangle(p, end + Vec2(6, -4), 22, -35);
        return Color{1, 1, 1, Sdf::Coverage(std::min(ring, head))};
      });
  return sprite;
}

std::shared_ptr<engine::Sprite> GameSprites::Rays() {
  static const auto sprite = engine::ProceduralSprites::Make("Rays", 256, 256, [](const Vec2& p) {
    const Vec2 d = p - Vec2(128, 128);
    const float r = glm::length(d) / 128;
    // Leaves before pow, which gives NaN for a negative base with the exponent 1.5.
    if (r >= 1) return Color{1, 1, 1, 0};
    const float wave = std::cos(std::atan2(d.y, d.x) * 12);
    // The cosine peaks twelve times per turn; a wave of 0.2 or less gives 0, and about 0.53 or
    // more gives a full ray.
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
  // Keyed by the badge found, not the name asked for, so unknown names share the common sprite.
  std::shared_ptr<engine::Sprite>& slot = drawn[badge->name];
  if (!slot) slot = DrawBadge(*badge);
  return slot;
}
