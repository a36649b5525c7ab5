#pragma once
// Draws a SpriteBuffer: one vertex upload per buffer, one indexed draw per batch.
#include "backends/window/SpriteBuffer.h"
#include "backends/window/gl/Gl.h"

namespace window {

class SpriteRenderer {
 public:
  SpriteRenderer();
  ~SpriteRenderer();
  SpriteRenderer(const SpriteRenderer&) = delete;
  SpriteRenderer& operator=(const SpriteRenderer&) = delete;

  /// Sends the buffer's vertices to the GPU and binds the vertex array for Draw.
  void Upload(const SpriteBuffer& sprites);
  /// Draws one batch of the uploaded buffer with whatever texture and program are bound.
  void Draw(const SpriteBatch& batch);

 private:
  void EnsureIndices(size_t quads);

  GLuint _vao = 0;
  GLuint _vertices = 0;
  GLuint _indices = 0;
  size_t _indexQuads = 0;
};

}  // namespace window
