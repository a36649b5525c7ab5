/*
 * Gathers coloured quads in one vertex array and splits them into batches by draw state. A caller
 * clears the buffer, names the state with Use and then adds quads, which count towards the latest
 * batch.
 */
#include "backends/window/SpriteBuffer.h"

namespace window {

uint32_t PackColor(const engine::Color& c) {
  // Adding 0.5 before the cut to an integer rounds to the nearest step: 0.5 becomes 128, not 127.
  auto byte = [](float v) { return uint32_t(engine::Clamp01(v) * 255.0f + 0.5f); };
  return byte(c.r) | byte(c.g) << 8 | byte(c.b) << 16 | byte(c.a) << 24;
}

void SpriteBuffer::Clear() {
  _vertices.clear();
  _batches.clear();
}

void SpriteBuffer::Use(const std::shared_ptr<engine::Texture>& texture, int clip,
                       const engine::RenderTexture* renderTexture, bool additive) {
  if (!_batches.empty()) {
    SpriteBatch& last = _batches.back();
    if (last.texture == texture.get() && last.clip == clip && last.renderTexture == renderTexture &&
        last.additive == additive) {
      return;
    }
    // A batch that received no quads is dropped, so changing state twice in a row leaves no empty
    // draw.
    if (last.quadCount == 0) _batches.pop_back();
  }
  SpriteBatch batch;
  batch.texture = texture.get();
  batch.textureRef = texture;
  batch.renderTexture = renderTexture;
  batch.clip = clip;
  batch.additive = additive;
  // Counted in quads, not vertices: with 8 vertices stored, the batch starts at quad 2.
  batch.firstQuad = uint32_t(QuadCount());
  _batches.push_back(std::move(batch));
}

void SpriteBuffer::AddQuad(const engine::Vec3& bl, const engine::Vec3& br, const engine::Vec3& tl,
                           const engine::Vec3& tr, const engine::Vec2& uvMin,
                           const engine::Vec2& uvMax, uint32_t color) {
  // Quads added before any Use still need a batch to be counted in.
  if (_batches.empty()) Use(nullptr);
  _vertices.push_back({bl, uvMin, color});
  _vertices.push_back({br, {uvMax.x, uvMin.y}, color});
  _vertices.push_back({tl, {uvMin.x, uvMax.y}, color});
  _vertices.push_back({tr, uvMax, color});
  ++_batches.back().quadCount;
}

}  // namespace window
