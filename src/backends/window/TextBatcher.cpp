/*
 * Turns the scene's texts into world-space quads grouped by atlas page. Build takes each text's
 * layout from a cache, scales and culls it, and drops its glyphs into the bucket of their page;
 * the buckets are then copied to the output one after another. EndFrame advances the frame counter
 * that stamps cache entries, and without it old layouts would never be dropped.
 */
#include "backends/window/TextBatcher.h"

#include <algorithm>

#include "platform/Transform.h"
#include "platform/render/Text3D.h"

namespace window {
namespace {

// Texts unseen for this many frames lose their cached layout.
constexpr uint64_t kForgetAfterFrames = 120;

}  // namespace

// The entry is stamped even when its layout is reused, and before any culling, so a text that is
// merely out of view keeps its layout. The returned reference holds until EndFrame erases the
// entry.
const engine::TextLayout& TextBatcher::LayoutOf(const engine::Text3D& text) {
  Cached& cached = _cache[text.Id().Key()];
  cached.lastFrame = _frame;
  const uint64_t version = text.Version();
  const std::shared_ptr<engine::FontFamily>& font = text.font ? text.font : _fonts;
  if (cached.version != version || cached.alignment != text.alignment || cached.font != font) {
    engine::TextLayoutOptions options;
    options.alignment = text.alignment;
    options.anchor = engine::TextAnchor::Middle;
    if (font) {
      engine::LayoutText(*font, text.Runs(), options, cached.layout);
    } else {
      cached.layout.Clear();
    }
    cached.version = version;
    cached.alignment = text.alignment;
    cached.font = font;
    ++_layoutsMade;
  }
  return cached.layout;
}

// Adding a bucket may move the others, so a reference from an earlier call must not be used after
// this one. Buckets are emptied between builds but not removed.
TextBatcher::Bucket& TextBatcher::BucketFor(const std::shared_ptr<engine::Texture>& page) {
  for (Bucket& bucket : _buckets) {
    if (bucket.page == page.get()) return bucket;
  }
  Bucket& bucket = _buckets.emplace_back();
  bucket.page = page.get();
  bucket.pageRef = page;
  return bucket;
}

void TextBatcher::Build(engine::RenderScene& scene, const TextView& view, SpriteBuffer& out) {
  out.Clear();
  _tooSmall = 0;
  for (Bucket& bucket : _buckets) bucket.vertices.clear();
  scene.Texts().ForEach([&](engine::Text3D& text) {
    const engine::TextLayout& layout = LayoutOf(text);
    if (layout.quads.empty()) return;
    float scale = engine::Text3D::kWorldUnitsPerPoint;
    if (text.screenHeight > 0) {
      const engine::Vec3 at = text.transform().Position();
      const float depth = view.orthographic ? 1 : glm::dot(at - view.eye, view.forward);
      // ScreenScale receives the world height the screen spans at the text's depth: depth 10 with
      // 1.2 per unit gives 12. A text level with the eye or behind it keeps its plain scale.
      if (depth > 0) scale *= text.ScreenScale(depth * view.viewHeightPerDepth);
    }
    const engine::Mat4 model =
        glm::scale(text.transform().LocalToWorldMatrix(), engine::Vec3(scale));
    // Cull by the block's box, with room for italics and the glyphs' margins.
    const engine::Vec2 centre = (layout.min + layout.max) * 0.5f;
    // The margin of 16 is in layout units and so shrinks or grows with the text.
    const engine::Vec2 half = (layout.max - layout.min) * 0.5f + engine::Vec2(16);
    const engine::Bounds local{engine::Vec3(centre, 0), engine::Vec3(half, 1)};
    const engine::Bounds world = local.Transformed(model);
    if (!view.frustum.Intersects(world)) return;
    const engine::Vec3 origin(model[3]);
    const engine::Vec3 axisX(model[0]);
    const engine::Vec3 axisY(model[1]);
    // The height of a line of the text's smallest run, on screen.
    float smallest = 1e30f;
    for (const engine::TextRun& run : text.Runs()) smallest = std::min(smallest, run.size);
    float pixels = smallest * glm::length(axisY) * view.pixelsPerUnit;
    if (!view.orthographic) {
      const float depth = glm::dot(world.center - view.eye, view.forward);
      // Size on screen falls with distance: 600 pixels at depth 1 are 1.2 at depth 500, under the
      // minimum. The floor keeps the divisor positive for texts at or behind the eye.
      pixels /= std::max(depth, 1e-3f);
    }
    if (pixels < kMinimumPixels) {
      ++_tooSmall;
      return;
    }
    Bucket* bucket = nullptr;
    for (const engine::GlyphQuad& q : layout.quads) {
      // The bucket is looked up again only when the page changes, which also replaces the pointer
      // whenever a lookup may have moved the buckets.
      if (!bucket || bucket->page != q.texture.get()) bucket = &BucketFor(q.texture);
      const uint32_t color = PackColor(q.color);
      // Slant is measured from the baseline, which stays in place: with a shear of 0.2, an edge 10
      // above it moves 2 right and one 5 below it moves 1 left.
      const float slantBottom = (q.min.y - q.baseline) * q.shear;
      const float slantTop = (q.max.y - q.baseline) * q.shear;
      auto at = [&](float x, float y) { return origin + axisX * x + axisY * y; };
      const engine::Vec3 bl = at(q.min.x + slantBottom, q.min.y);
      const engine::Vec3 br = at(q.max.x + slantBottom, q.min.y);
      const engine::Vec3 tl = at(q.min.x + slantTop, q.max.y);
      const engine::Vec3 tr = at(q.max.x + slantTop, q.max.y);
      bucket->vertices.push_back({bl, q.uvMin, color});
      bucket->vertices.push_back({br, {q.uvMax.x, q.uvMin.y}, color});
      bucket->vertices.push_back({tl, {q.uvMin.x, q.uvMax.y}, color});
      bucket->vertices.push_back({tr, q.uvMax, color});
    }
  });
  for (const Bucket& bucket : _buckets) {
    if (bucket.vertices.empty()) continue;
    out.Use(bucket.pageRef);
    const auto& v = bucket.vertices;
    for (size_t i = 0; i + 3 < v.size(); i += 4) {
      // The first and last corners carry uvMin and uvMax, from which AddQuad rebuilds the other
      // two.
      out.AddQuad(v[i].position, v[i + 1].position, v[i + 2].position, v[i + 3].position, v[i].uv,
                  v[i + 3].uv, v[i].color);
    }
  }
}

void TextBatcher::EndFrame() {
  ++_frame;
  // Sweeping every 30 frames means an entry can outlive the limit a little: one last used at frame
  // 100 goes at frame 240.
  if (_frame % 30 != 0) return;
  for (auto it = _cache.begin(); it != _cache.end();) {
    if (_frame - it->second.lastFrame > kForgetAfterFrames) {
      it = _cache.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace window
