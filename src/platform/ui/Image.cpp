/*
 * Turns an image into textured quads in the draw list. Populate resolves the screen rectangle,
 * tint and texture coordinates, then picks the path: one quad for a simple image or a straight
 * fill, nine for a sliced panel, and horizontal strips for a partial radial fill. Without a sprite
 * the same paths run with a null texture and coordinates from 0 to 1.
 */
#include "platform/ui/Image.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/render/Texture.h"
#include "platform/ui/UIQuadBuilder.h"

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979f;

struct UVMap {
  UIRect rect;
  Vec2 uvMin, uvMax;
  Vec2 At(const Vec2& p) const {
    // The lower bound keeps a rectangle of zero width or height from dividing by zero.
    const Vec2 t = (p - rect.min) / glm::max(rect.Size(), Vec2(1e-6f));
    return uvMin + (uvMax - uvMin) * t;
  }
};

// Clockwise (or anticlockwise) angle in 0..1 turns from the origin direction to `v`.
float SweepOf(const Vec2& v, int origin, bool clockwise) {
  static constexpr std::array<Vec2, 4> kStart = {Vec2(0, -1), Vec2(1, 0), Vec2(0, 1), Vec2(-1, 0)};
  const Vec2 d = kStart[static_cast<size_t>(std::clamp(origin, 0, 3))];
  // The cross and dot products give the signed angle from d to v, positive anticlockwise with y
  // up.
  float ccw = std::atan2(d.x * v.y - d.y * v.x, glm::dot(d, v));
  float turn = (clockwise ? -ccw : ccw) / (2 * kPi);
  // Wraps the half turn below zero: from the bottom going clockwise, the left direction is 0.25,
  // while the right one comes out as -0.25 and becomes 0.75.
  if (turn < 0) turn += 1;
  return turn;
}

}  // namespace

void Image::Populate(const UINode& node, int clip, UIDrawList& out) const {
  const UIRect r = node.frame.ScreenRect();
  const Color c = Tinted(node);
  const std::shared_ptr<Texture> texture = sprite ? sprite->texture : nullptr;
  const Vec2 uvMin = sprite ? sprite->uvMin : Vec2(0);
  const Vec2 uvMax = sprite ? sprite->uvMax : Vec2(1);
  switch (type) {
    case ImageType::Simple:
      AppendUIQuad(out, r.min, r.max, uvMin, uvMax, c, texture, clip);
      return;
    case ImageType::Sliced:
      // The absolute scale keeps the border sizes positive on a mirrored node.
      PopulateSliced(r, glm::abs(node.frame.scale), c, clip, out);
      return;
    case ImageType::Filled:
      break;
  }
  const float amount = Clamp01(fillAmount);
  if (amount <= 0) return;
  const UVMap uv{r, uvMin, uvMax};
  UIRect part = r;
  switch (fillMethod) {
    case FillMethod::Horizontal:
      if (fillOrigin == 1) {
        part.min.x = r.max.x - r.Size().x * amount;
      } else {
        part.max.x = r.min.x + r.Size().x * amount;
      }
      break;
    case FillMethod::Vertical:
      if (fillOrigin == 1) {
        part.min.y = r.max.y - r.Size().y * amount;
      } else {
        part.max.y = r.min.y + r.Size().y * amount;
      }
      break;
    case FillMethod::Radial360:
      // A full circle is the whole rectangle, so it leaves the switch and is drawn as one quad.
      if (amount >= 1) break;
      PopulateRadial(r, c, clip, out);
      return;
  }
  // Texture coordinates are taken at the corners of the cut part, so a partial fill crops the
  // picture instead of squeezing it.
  AppendUIQuad(out, part.min, part.max, uv.At(part.min), uv.At(part.max), c, texture, clip);
}

void Image::PopulateSliced(const UIRect& r, const Vec2& unitScale, const Color& c, int clip,
                           UIDrawList& out) const {
  const std::shared_ptr<Texture> texture = sprite ? sprite->texture : nullptr;
  // Border fractions need the texture's size, so without a texture the panel is one plain quad.
  if (!sprite || !texture) {
    AppendUIQuad(out, r.min, r.max, Vec2(0), Vec2(1), c, texture, clip);
    return;
  }
  const Vec2 texSize(static_cast<float>(texture->Width()), static_cast<float>(texture->Height()));
  const Vec4 b = sprite->border;
  // Border sizes on screen; when the panel is smaller than its borders they shrink evenly.
  Vec2 lo = Vec2(b.x, b.y) * borderScale * unitScale;
  Vec2 hi = Vec2(b.z, b.w) * borderScale * unitScale;
  const Vec2 size = r.Size();
  for (int axis = 0; axis < 2; ++axis) {
    const float total = lo[axis] + hi[axis];
    // Each axis shrinks on its own: borders of 30 and 10 on a width of 20 become 15 and 5, so the
    // inner grid lines meet and do not cross.
    if (total > size[axis] && total > 0) {
      lo[axis] *= size[axis] / total;
      hi[axis] *= size[axis] / total;
    }
  }
  const Vec2 uvSpan = sprite->uvMax - sprite->uvMin;
  const Vec2 uvLo = Vec2(b.x, b.y) / texSize;
  const Vec2 uvHi = Vec2(b.z, b.w) / texSize;
  // Four grid lines per axis bound three bands; the outer bands have the border sizes and the
  // middle one stretches over the rest.
  const float xs[4] = {r.min.x, r.min.x + lo.x, r.max.x - hi.x, r.max.x};
  const float ys[4] = {r.min.y, r.min.y + lo.y, r.max.y - hi.y, r.max.y};
  const float us[4] = {sprite->uvMin.x, sprite->uvMin.x + uvLo.x * uvSpan.x,
                       sprite->uvMax.x - uvHi.x * uvSpan.x, sprite->uvMax.x};
  const float vs[4] = {sprite->uvMin.y, sprite->uvMin.y + uvLo.y * uvSpan.y,
                       sprite->uvMax.y - uvHi.y * uvSpan.y, sprite->uvMax.y};
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      AppendUIQuad(out, {xs[x], ys[y]}, {xs[x + 1], ys[y + 1]}, {us[x], vs[y]},
                   {us[x + 1], vs[y + 1]}, c, texture, clip);
    }
  }
}

void Image::PopulateRadial(const UIRect& r, const Color& c, int clip, UIDrawList& out) const {
  // The pie is cut into horizontal strips; on each strip's middle line the filled part is
  // at most two runs, found between the points where the sweep's two edges cross it.
  const std::shared_ptr<Texture> texture = sprite ? sprite->texture : nullptr;
  const UVMap uv{r, sprite ? sprite->uvMin : Vec2(0), sprite ? sprite->uvMax : Vec2(1)};
  const Vec2 centre = r.Center();
  // Dividing by the half size maps the rectangle to -1..1 on both axes, so a sweep edge at 45
  // degrees runs to a corner even when the rectangle is not square.
  const Vec2 half = glm::max(r.Size() * 0.5f, Vec2(1e-6f));
  const float amount = Clamp01(fillAmount);
  // About one strip per two pixels of height, within 8 to 128: a height of 100 gives 50 strips.
  const int strips = std::clamp(static_cast<int>(r.Size().y / 2), 8, 128);
  const float stripH = r.Size().y / static_cast<float>(strips);
  auto filled = [&](float x, float ny) {
    return SweepOf({(x - centre.x) / half.x, ny}, fillOrigin, fillClockwise) <= amount;
  };
  for (int s = 0; s < strips; ++s) {
    const float y0 = r.min.y + stripH * static_cast<float>(s);
    const float ny = (y0 + stripH * 0.5f - centre.y) / half.y;
    // Candidate cut points along x: the edges of the rectangle and the centre line.
    std::array<float, 5> cuts{r.min.x, r.max.x, centre.x, 0, 0};
    size_t count = 3;
    for (float edge : {0.0f, amount}) {
      // Direction of a sweep edge in normalised space.
      static constexpr std::array<float, 4> kStartAngle = {-kPi / 2, 0, kPi / 2, kPi};
      const float a = kStartAngle[static_cast<size_t>(std::clamp(fillOrigin, 0, 3))] +
                      (fillClockwise ? -1.0f : 1.0f) * edge * 2 * kPi;
      const Vec2 dir(std::cos(a), std::sin(a));
      // Skips an edge that runs level and one that points to the other vertical half; ny / dir.y
      // is the distance along the ray, and a negative one lies behind the centre.
      if (std::abs(dir.y) < 1e-6f || (ny / dir.y) < 0) continue;
      const float nx = dir.x * (ny / dir.y);
      // Each of the two edges adds at most one cut, so the three fixed cuts plus these fit the
      // array of five.
      if (nx > -1 && nx < 1) cuts[count++] = centre.x + nx * half.x;
    }
    // At most five cuts: an insertion sort (std::sort here trips a false bounds warning).
    for (size_t i = 1; i < count; ++i) {
      for (size_t k = i; k > 0 && cuts[k - 1] > cuts[k]; --k) std::swap(cuts[k - 1], cuts[k]);
    }
    float runStart = 0;
    bool inRun = false;
    for (size_t i = 0; i + 1 < count; ++i) {
      const float x0 = cuts[i];
      const float x1 = cuts[i + 1];
      // Coinciding cuts leave slivers whose midpoint test means nothing; the run state carries
      // across them.
      if (x1 - x0 < 1e-4f) continue;
      // No sweep edge crosses between neighbouring cuts, so the midpoint answers for the whole
      // interval.
      const bool in = filled((x0 + x1) * 0.5f, ny);
      if (in && !inRun) runStart = x0;
      // Neighbouring filled intervals are joined, and their quad is emitted only when an unfilled
      // one ends the run.
      if (!in && inRun) {
        AppendUIQuad(out, {runStart, y0}, {x0, y0 + stripH}, uv.At({runStart, y0}),
                     uv.At({x0, y0 + stripH}), c, texture, clip);
      }
      inRun = in;
    }
    // A run still open after the last interval reaches the right edge.
    if (inRun) {
      AppendUIQuad(out, {runStart, y0}, {r.max.x, y0 + stripH}, uv.At({runStart, y0}),
                   uv.At({r.max.x, y0 + stripH}), c, texture, clip);
    }
  }
}

}  // namespace engine
