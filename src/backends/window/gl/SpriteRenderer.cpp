/*
 * Streams sprite quads to the GPU and draws them in ranges. The index pattern is the same for
 * every quad, so the index buffer is rewritten only when it must grow, while vertices are sent
 * anew by each Upload. Upload has to come before the Draw calls for its batches, because they
 * index into the vertices it stored last.
 */
#include "backends/window/gl/SpriteRenderer.h"

#include <cstddef>
#include <vector>

namespace window {

SpriteRenderer::SpriteRenderer() {
  glGenVertexArrays(1, &_vao);
  glGenBuffers(1, &_vertices);
  glGenBuffers(1, &_indices);
  glBindVertexArray(_vao);
  glBindBuffer(GL_ARRAY_BUFFER, _vertices);
  const GLsizei stride = sizeof(SpriteVertex);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(SpriteVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offsetof(SpriteVertex, uv)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                        reinterpret_cast<const void*>(offsetof(SpriteVertex, color)));
  // The vertex array remembers this element buffer binding, so Draw only has to bind the array.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
  glBindVertexArray(0);
}

SpriteRenderer::~SpriteRenderer() {
  glDeleteVertexArrays(1, &_vao);
  glDeleteBuffers(1, &_vertices);
  glDeleteBuffers(1, &_indices);
}

// Needs _vao bound, as Upload does first, because binding the element buffer changes the bound
// vertex array. Capacity doubles from 1024: 3000 quads give 4096, or 24576 indices.
void SpriteRenderer::EnsureIndices(size_t quads) {
  if (quads <= _indexQuads) return;
  size_t grown = std::max<size_t>(1024, _indexQuads);
  while (grown < quads) grown *= 2;
  std::vector<uint32_t> indices(grown * 6);
  for (uint32_t q = 0; q < grown; ++q) {
    // Corners arrive as bottom-left, bottom-right, top-left, top-right.
    const uint32_t v = q * 4;
    uint32_t* i = &indices[size_t(q) * 6];
    // Two triangles share the diagonal from bottom-right to top-left, and both wind the same way.
    i[0] = v, i[1] = v + 2, i[2] = v + 1, i[3] = v + 1, i[4] = v + 2, i[5] = v + 3;
  }
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(uint32_t)),
               indices.data(), GL_STATIC_DRAW);
  _indexQuads = grown;
}

void SpriteRenderer::Upload(const SpriteBuffer& sprites) {
  glBindVertexArray(_vao);
  EnsureIndices(sprites.QuadCount());
  const auto& v = sprites.Vertices();
  glBindBuffer(GL_ARRAY_BUFFER, _vertices);
  // A fresh store each time, so the driver need not wait for the last frame's draws.
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(v.size() * sizeof(SpriteVertex)), nullptr,
               GL_STREAM_DRAW);
  if (!v.empty()) {
    glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(v.size() * sizeof(SpriteVertex)), v.data());
  }
}

void SpriteRenderer::Draw(const SpriteBatch& batch) {
  if (batch.quadCount == 0) return;
  glBindVertexArray(_vao);
  // The last argument is a byte offset into the index buffer: a batch starting at quad 10 skips 60
  // indices, 240 bytes.
  glDrawElements(GL_TRIANGLES, GLsizei(batch.quadCount * 6), GL_UNSIGNED_INT,
                 reinterpret_cast<const void*>(size_t(batch.firstQuad) * 6 * sizeof(uint32_t)));
}

}  // namespace window
