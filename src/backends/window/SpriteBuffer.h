#pragma once
// Quads with a texture and a colour, gathered on the CPU for one draw per batch: 3D text
// (a batch per atlas page), particles (a batch per texture) and the UI (a batch per run of
// quads that share a texture and a clip rectangle).
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Math.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Texture.h"

namespace window {

struct SpriteVertex {
  engine::Vec3 position;
  engine::Vec2 uv;
  uint32_t color;  // RGBA8, red in the lowest byte
};
static_assert(sizeof(SpriteVertex) == 24, "sprite vertices are packed for the GPU");

uint32_t PackColor(const engine::Color& color);

struct SpriteBatch {
  const engine::Texture* texture = nullptr;  // null: plain colour
  std::shared_ptr<engine::Texture> textureRef;
  const engine::RenderTexture* renderTexture = nullptr;  // a camera's image instead
  int clip = -1;                                         // the UI's clip rectangle, -1: none
  bool additive = false;                                 // adds light instead of covering
  uint32_t firstQuad = 0;
  uint32_t quadCount = 0;
};

class SpriteBuffer {
 public:
  void Clear();
  /// Starts a new batch unless the last one has the same texture, clip and blending.
  void Use(const std::shared_ptr<engine::Texture>& texture, int clip = -1,
           const engine::RenderTexture* renderTexture = nullptr, bool additive = false);
  /// Corners in the order bottom-left, bottom-right, top-left, top-right.
  void AddQuad(const engine::Vec3& bl, const engine::Vec3& br, const engine::Vec3& tl,
               const engine::Vec3& tr, const engine::Vec2& uvMin, const engine::Vec2& uvMax,
               uint32_t color);

  const std::vector<SpriteVertex>& Vertices() const { return _vertices; }
  const std::vector<SpriteBatch>& Batches() const { return _batches; }
  size_t QuadCount() const { return _vertices.size() / 4; }

 private:
  std::vector<SpriteVertex> _vertices;
  std::vector<SpriteBatch> _batches;
};

}  // namespace window
