/*
 * Draws the popup pictures from distance shapes and hands them out by name. Each drawing function
 * gives ProceduralSprites::Make a shader that starts from a clear colour and lays shapes over it
 * back to front, so the order of the Over calls decides what hides what. Heights grow upwards: a
 * darker foot is the same shape at a lower y. PopupPicture picks the drawing function and keeps
 * the result in a map shared by all callers, so a picture is drawn on its first request.
 */
#include "core/widgets/PopupSprites.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/Log.h"
#include "platform/ui/ProceduralSprites.h"

using engine::Color;
using engine::Vec2;
namespace Sdf = engine::Sdf;

namespace {

// A raised panel: a darker foot under a face, drawn for nine-slice use.
std::shared_ptr<engine::Sprite> RaisedPanel(const char* name, Color face, Color foot, float corner,
                                            float depth) {
  // Corner 40 gives a square of 104 pixels: two corners of 40 and 24 more for the margins and the
  // stretch zone.
  const int size = int(corner * 2 + 24);
  // The rounded part ends at corner + 2 pixels from the side, inside this border, so slicing does
  // not stretch it.
  const float border = corner + 8;
  return engine::ProceduralSprites::Make(
      name, size, size,
      [=](const Vec2& p) {
        // Face and foot share this half size, shortened so that both fit one above the other with
        // 2 pixels to spare. With size 104 and depth 10, half.y is 45 and the face centre lies at
        // 57: the face covers y 12 to 102, the foot 2 to 92.
        const Vec2 half(float(size) * 0.5f - 2, (float(size) - depth) * 0.5f - 2);
        const Vec2 centre(float(size) * 0.5f, float(size) * 0.5f + depth * 0.5f);
        Color out{0, 0, 0, 0};
        out = Sdf::Over(out, foot,
                        Sdf::Coverage(Sdf::RoundedBox(p, centre - Vec2(0, depth), half, corner)));
        out = Sdf::Over(out, face, Sdf::Coverage(Sdf::RoundedBox(p, centre, half, corner)));
        return out;
      },
      engine::Vec4(border, border + depth, border, border));
}

std::shared_ptr<engine::Sprite> CloseButton() {
  return engine::ProceduralSprites::Make("popup_close", 128, 128, [](const Vec2& p) {
    const Vec2 c(64, 66);
    Color out{0, 0, 0, 0};
    out = Sdf::Over(out, Color{0.7f, 0.16f, 0.2f, 1},
                    Sdf::Coverage(Sdf::Circle(p, c - Vec2(0, 5), 58)));
    out = Sdf::Over(out, Color{0.93f, 0.3f, 0.33f, 1}, Sdf::Coverage(Sdf::Circle(p, c, 58)));
    // The smaller of two distances is the union of the shapes, so the two strokes are blended once
    // as a single cross.
    const float cross = std::min(Sdf::Capsule(p, c + Vec2(-20, -20), c + Vec2(20, 20), 8),
                                 Sdf::Capsule(p, c + Vec2(-20, 20), c + Vec2(20, -20), 8));
    return Sdf::Over(out, Color{1, 1, 1, 1}, Sdf::Coverage(cross));
  });
}

// Five pillar candles in a fan, each banded in a palette of its own, over a soft glow.
std::shared_ptr<engine::Sprite> PaletteFan() {
  // Indexed by candle from left to right, then by band from the foot up.
  static const Color kBands[5][3] = {
      {{0.91f, 0.31f, 0.36f, 1}, {0.95f, 0.6f, 0.29f, 1}, {0.95f, 0.79f, 0.3f, 1}},
      {{0.24f, 0.49f, 0.85f, 1}, {0.18f, 0.77f, 0.71f, 1}, {0.6f, 0.9f, 0.95f, 1}},
      {{0.61f, 0.35f, 0.71f, 1}, {0.97f, 0.56f, 0.7f, 1}, {1.0f, 0.85f, 0.9f, 1}},
      {{0.3f, 0.75f, 0.42f, 1}, {0.74f, 0.9f, 0.4f, 1}, {0.98f, 0.95f, 0.6f, 1}},
      {{0.98f, 0.5f, 0.35f, 1}, {0.99f, 0.74f, 0.5f, 1}, {1.0f, 0.93f, 0.78f, 1}},
  };
  return engine::ProceduralSprites::Make("popup_palettes", 520, 440, [](const Vec2& p) {
    Color out{0, 0, 0, 0};
    const Vec2 centre(260, 200);
    // Distance from the centre in a slightly flattened ellipse: 0 in the middle, 1 at the rim. The
    // clamp below keeps the base of pow from going negative outside it, where the result would be
    // NaN.
    const float glow = glm::length((p - centre) / Vec2(1.0f, 0.85f)) / 230;
    out =
        Sdf::Over(out, Color{1, 0.86f, 0.5f, 0.55f * std::pow(engine::Clamp01(1 - glow), 1.4f)}, 1);
    // Back to front: the outer candles first, the middle one last and tallest.
    const int order[5] = {0, 4, 1, 3, 2};
    for (int k : order) {
      // Runs from -2 to 2. The middle candle stands from y 70 to 290, its neighbours from 84 to
      // 270 and the outer ones from 98 to 250.
      const float offset = float(k - 2);
      const float x = 260 + offset * 86;
      const float height = 220 - std::abs(offset) * 34;
      const float foot = 70 + std::abs(offset) * 14;
      const Vec2 body(x, foot + height * 0.5f);
      const float shape = Sdf::RoundedBox(p, body, {40, height * 0.5f}, 14);
      // The clamp guards the table index, because p may lie far above or below this candle. For
      // the middle one y 150 gives 80 / 220 * 3 = 1.09, band 1, while y 400 would give 4.
      const int band = std::clamp(int((p.y - foot) / height * 3), 0, 2);
      const float side = engine::Clamp01(std::abs(p.x - x) / 42);
      const Color wax = kBands[k][band];
      const float light = 1.0f - 0.3f * side * side;
      // Subtracting 3 from the distance grows the shape by 3 pixels, which leaves a dark outline
      // once the wax is laid on top.
      out = Sdf::Over(out, Color{wax.r * 0.55f, wax.g * 0.55f, wax.b * 0.55f, 1},
                      Sdf::Coverage(shape - 3));
      out = Sdf::Over(out, Color{wax.r * light, wax.g * light, wax.b * light, 1},
                      Sdf::Coverage(shape));
      const Vec2 wickFoot(x, foot + height);
      out = Sdf::Over(out, Color{0.22f, 0.16f, 0.14f, 1},
                      Sdf::Coverage(Sdf::Capsule(p, wickFoot, wickFoot + Vec2(0, 14), 3)));
      const Vec2 flame = wickFoot + Vec2(0, 28);
      const float f = Sdf::SmoothMin(Sdf::Circle(p, flame, 9),
                                     Sdf::Capsule(p, flame, flame + Vec2(0, 20), 2), 8);
      out = Sdf::Over(out, Color{1, 0.56f, 0.16f, 1}, Sdf::Coverage(f));
      // Adding 4 shrinks the flame by 4 pixels for its bright core.
      out = Sdf::Over(out, Color{1, 0.92f, 0.55f, 1}, Sdf::Coverage(f + 4));
    }
    // A few sparkles around the fan.
    const Vec2 sparkles[] = {{70, 330}, {455, 350}, {120, 120}, {420, 110}, {260, 420}};
    for (const Vec2& s : sparkles) {
      out = Sdf::Over(out, Color{1, 1, 1, 0.95f}, Sdf::Coverage(Sdf::Star(p, s, 16, 4, 0.3f)));
    }
    return out;
  });
}

}  // namespace

std::shared_ptr<engine::Sprite> GameSprites::PopupPicture(const std::string& name) {
  static std::map<std::string, std::shared_ptr<engine::Sprite>> drawn;
  if (auto it = drawn.find(name); it != drawn.end()) return it->second;
  std::shared_ptr<engine::Sprite> sprite;
  if (name == "popup_button_green") {
    sprite = RaisedPanel("popup_button_green", {0.3f, 0.78f, 0.36f, 1}, {0.18f, 0.52f, 0.24f, 1},
                         40, 10);
  } else if (name == "popup_close") {
    sprite = CloseButton();
  } else if (name == "popup_palettes") {
    sprite = PaletteFan();
  } else if (name == "popup_panel") {
    sprite = RaisedPanel("popup_panel", {1.0f, 0.97f, 0.92f, 1}, {0.84f, 0.74f, 0.64f, 1}, 56, 14);
  } else {
    engine::Log::Warning("popup picture '" + name + "' does not exist; using the plain card");
    // Goes one level deep, since "popup_panel" has a branch of its own. The card is then stored
    // under the unknown name too, so the warning appears once for each such name.
    sprite = PopupPicture("popup_panel");
  }
  return drawn[name] = sprite;
}
