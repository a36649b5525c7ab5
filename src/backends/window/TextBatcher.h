#pragma once
// The scene's 3D texts as glyph quads in world space, one batch per atlas page however many
// texts there are. A text is laid out again only when its runs, size, alignment or font
// change; placing it in the world is redone every frame (it may move). A text without a
// font of its own uses the batcher's family.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "backends/window/DrawPlan.h"
#include "backends/window/SpriteBuffer.h"
#include "platform/render/RenderScene.h"
#include "platform/text/TextLayout.h"

namespace window {

/// Where a camera looks from, for culling texts and skipping those too small to read.
struct TextView {
  Frustum frustum;
  engine::Vec3 eye{0};
  engine::Vec3 forward{0, 0, 1};
  bool orthographic = false;
  /// Screen pixels one world unit covers at distance 1 (perspective) or anywhere (ortho).
  float pixelsPerUnit = 1;
  /// World height the screen spans at distance 1 (perspective) or anywhere (ortho).
  float viewHeightPerDepth = 1;
};

class TextBatcher {
 public:
  /// Texts whose letters would be shorter than this many pixels on screen are not drawn.
  static constexpr float kMinimumPixels = 1.5f;

  explicit TextBatcher(std::shared_ptr<engine::FontFamily> fonts) : _fonts(std::move(fonts)) {}

  /// Fills `out` (cleared first) with the texts the view sees.
  void Build(engine::RenderScene& scene, const TextView& view, SpriteBuffer& out);
  /// Forgets layouts of texts not seen for a while. Once a frame.
  void EndFrame();

  size_t CachedCount() const { return _cache.size(); }
  size_t LayoutsMade() const { return _layoutsMade; }
  /// Texts left out of the last Build for being too small on screen.
  size_t TooSmallCount() const { return _tooSmall; }

 private:
  struct Cached {
    uint64_t version = 0;
    engine::TextAlignment alignment = engine::TextAlignment::Center;
    std::shared_ptr<engine::FontFamily> font;  // the family the layout was made in
    uint64_t lastFrame = 0;
    engine::TextLayout layout;
  };
  struct Bucket {
    const engine::Texture* page = nullptr;
    std::shared_ptr<engine::Texture> pageRef;
    std::vector<SpriteVertex> vertices;
  };
  const engine::TextLayout& LayoutOf(const engine::Text3D& text);
  Bucket& BucketFor(const std::shared_ptr<engine::Texture>& page);

  std::shared_ptr<engine::FontFamily> _fonts;
  std::unordered_map<uint64_t, Cached> _cache;
  std::vector<Bucket> _buckets;
  uint64_t _frame = 0;
  size_t _layoutsMade = 0;
  size_t _tooSmall = 0;
};

}  // namespace window
