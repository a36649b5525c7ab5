#include "platform/ui/ProceduralSprites.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <vector>

#include "platform/render/Texture.h"

namespace engine {

float Sdf::Circle(const Vec2& p, const Vec2& centre, float radius) {
  return glm::length(p - centre) - radius;
}

float Sdf::RoundedBox(const Vec2& p, const Vec2& centre, const Vec2& halfSize, float radius) {
  const Vec2 q = glm::abs(p - centre) - halfSize + Vec2(radius);
  return glm::length(glm::max(q, Vec2(0))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

float Sdf::Capsule(const Vec2& p, const Vec2& a, const Vec2& b, float radius) {
  const Vec2 pa = p - a;
  const Vec2 ba = b - a;
  const float h = Clamp01(glm::dot(pa, ba) / std::max(1e-6f, glm::dot(ba, ba)));
  return glm::length(pa - ba * h) - radius;
}

namespace {

// The corners of the last stars asked for: a picture asks for the same stars, in the same
// order, at every one of its samples (a glitter heap has fourteen), so the search starts
// after the last one found.
struct StarCorners {
  Vec2 centre{0};
  float radius = -1;
  int points = 0;
  float innerRatio = 0;
  int count = 0;
  Vec2 corners[2 * 32];
};

const StarCorners& CornersOf(const Vec2& centre, float radius, int points, float innerRatio) {
  thread_local StarCorners cache[32];
  thread_local size_t next = 0;
  thread_local size_t last = 0;
  for (size_t k = 1; k <= std::size(cache); ++k) {
    const size_t i = (last + k) % std::size(cache);
    const StarCorners& c = cache[i];
    if (c.centre == centre && c.radius == radius && c.points == points &&
        c.innerRatio == innerRatio) {
      last = i;
      return c;
    }
  }
  last = next;
  StarCorners& c = cache[next];
  next = (next + 1) % std::size(cache);
  c.centre = centre;
  c.radius = radius;
  c.points = points;
  c.innerRatio = innerRatio;
  c.count = std::min(std::max(3, points), 32) * 2;
  for (int i = 0; i < c.count; ++i) {
    const float a = 1.5707963f + 3.14159265f * static_cast<float>(i) / static_cast<float>(points);
    const float r = i % 2 == 0 ? radius : radius * innerRatio;
    c.corners[i] = centre + Vec2(std::cos(a), std::sin(a)) * r;
  }
  return c;
}

}  // namespace

float Sdf::Star(const Vec2& p, const Vec2& centre, float radius, int points, float innerRatio) {
  // Distance to the polygon through the tips and the inner corners, by its edges.
  const StarCorners& star = CornersOf(centre, radius, points, innerRatio);
  const Vec2* poly = star.corners;
  const size_t size = static_cast<size_t>(star.count);
  float d = glm::dot(p - poly[0], p - poly[0]);
  float s = 1;
  for (size_t i = 0, j = size - 1; i < size; j = i, ++i) {
    const Vec2 e = poly[j] - poly[i];
    const Vec2 w = p - poly[i];
    const Vec2 b = w - e * Clamp01(glm::dot(w, e) / glm::dot(e, e));
    d = std::min(d, glm::dot(b, b));
    const bool c1 = p.y >= poly[i].y;
    const bool c2 = p.y < poly[j].y;
    const bool c3 = e.x * w.y > e.y * w.x;
    if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
  }
  return s * std::sqrt(d);
}

float Sdf::Triangle(const Vec2& p, const Vec2& centre, float radius, float towardsDegrees) {
  // A three-point star with inner ratio 2 is a triangle whose corners are its inner points,
  // the lowest pointing down; turn the point so that corner points the asked way.
  const float a = glm::radians(270 - towardsDegrees);
  const Vec2 d = p - centre;
  const Vec2 q =
      centre + Vec2(d.x * std::cos(a) - d.y * std::sin(a), d.x * std::sin(a) + d.y * std::cos(a));
  return Star(q, centre, radius / 2, 3, 2.0f);
}

float Sdf::SmoothMin(float a, float b, float k) {
  const float h = Clamp01(0.5f + 0.5f * (b - a) / k);
  return b + (a - b) * h - k * h * (1 - h);
}

float Sdf::Coverage(float distance) { return Clamp01(0.5f - distance); }

Color Sdf::Over(const Color& under, const Color& top, float coverage) {
  const float a = top.a * coverage;
  const float outA = a + under.a * (1 - a);
  if (outA <= 0) return {0, 0, 0, 0};
  auto mix = [&](float u, float t) { return (t * a + u * under.a * (1 - a)) / outA; };
  return {mix(under.r, top.r), mix(under.g, top.g), mix(under.b, top.b), outA};
}

namespace {
std::vector<std::weak_ptr<Texture>>& Pending() {
  static std::vector<std::weak_ptr<Texture>> pending;
  return pending;
}
}  // namespace

void ProceduralSprites::DrawPending(double budgetSeconds) {
  using Clock = std::chrono::steady_clock;
  std::vector<std::weak_ptr<Texture>>& pending = Pending();
  const Clock::time_point start = Clock::now();
  size_t done = 0;
  // By index: a picture's drawing may make further pictures, which join the end.
  while (done < pending.size()) {
    const std::shared_ptr<Texture> alive = pending[done++].lock();
    if (!alive || alive->PaintedOnce()) continue;
    static_cast<void>(alive->Pixels());
    if (std::chrono::duration<double>(Clock::now() - start).count() >= budgetSeconds) break;
  }
  pending.erase(pending.begin(), pending.begin() + static_cast<std::ptrdiff_t>(done));
}

std::shared_ptr<Sprite> ProceduralSprites::Make(std::string name, int width, int height,
                                                const std::function<Color(const Vec2&)>& shade,
                                                Vec4 border) {
  // Painted when first read: a headless run never draws its pictures, a window draws them
  // the frame after they are made (DrawPending).
  auto texture = std::make_shared<Texture>(name, width, height, [shade](int w, int h) {
    std::vector<uint8_t> rgba(static_cast<size_t>(w * h) * 4);
    static constexpr Vec2 kSamples[4] = {
        {0.25f, 0.25f}, {0.75f, 0.25f}, {0.25f, 0.75f}, {0.75f, 0.75f}};
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        // Average premultiplied, so edges do not darken against transparent pixels.
        Vec4 sum(0);
        for (const Vec2& s : kSamples) {
          const Color c = shade(Vec2(static_cast<float>(x), static_cast<float>(y)) + s);
          sum += Vec4(c.r * c.a, c.g * c.a, c.b * c.a, c.a);
        }
        sum *= 0.25f;
        const Vec3 straight = sum.w > 0 ? Vec3(sum) / sum.w : Vec3(0);
        const size_t i =
            (static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4;
        rgba[i + 0] = static_cast<uint8_t>(std::lround(Clamp01(straight.x) * 255));
        rgba[i + 1] = static_cast<uint8_t>(std::lround(Clamp01(straight.y) * 255));
        rgba[i + 2] = static_cast<uint8_t>(std::lround(Clamp01(straight.z) * 255));
        rgba[i + 3] = static_cast<uint8_t>(std::lround(Clamp01(sum.w) * 255));
      }
    }
    return rgba;
  });
  texture->wrap = TextureWrap::Clamp;
  std::vector<std::weak_ptr<Texture>>& pending = Pending();
  // A run without a window never draws the list down: let go of pictures already gone.
  if (pending.size() >= 512 && (pending.size() & (pending.size() - 1)) == 0) {
    std::erase_if(pending, [](const std::weak_ptr<Texture>& t) { return t.expired(); });
  }
  pending.push_back(texture);
  auto sprite = std::make_shared<Sprite>();
  sprite->name = std::move(name);
  sprite->texture = std::move(texture);
  sprite->border = border;
  return sprite;
}

std::shared_ptr<Sprite> ProceduralSprites::RoundedPanel() {
  static const std::shared_ptr<Sprite> sprite = [] {
    constexpr float kRadius = 24;
    return Make(
        "RoundedPanel", 64, 64,
        [](const Vec2& p) {
          const float d = Sdf::RoundedBox(p, Vec2(32), Vec2(31), kRadius);
          return Color{1, 1, 1, Sdf::Coverage(d)};
        },
        Vec4(28));
  }();
  return sprite;
}

std::shared_ptr<Sprite> ProceduralSprites::Circle() {
  static const std::shared_ptr<Sprite> sprite = Make("Circle", 128, 128, [](const Vec2& p) {
    return Color{1, 1, 1, Sdf::Coverage(Sdf::Circle(p, Vec2(64), 62))};
  });
  return sprite;
}

}  // namespace engine
