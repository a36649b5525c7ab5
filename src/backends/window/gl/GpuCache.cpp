/*
 * Hands the renderer GL objects for engine meshes, textures and render textures, uploading only
 * when an entry is new or its version differs. Each lookup goes through EntryFor, which detects a
 * reused address, then uploads or builds in place, so an unchanged object costs a map lookup.
 * Collect runs once a frame to drop dead entries and idle target storage, and its call count is
 * the clock that idle time is measured with. Uploads and builds change GL bindings, so callers
 * bind what they need afterwards. The GL context must be current throughout, the destructor
 * included.
 */
#include "backends/window/gl/GpuCache.h"

#include <cstddef>

#include "backends/window/DrawPlan.h"
#include "platform/Log.h"

namespace window {
namespace {

// WebGL2 has no texture swizzle: there a glyph page stays RGBA (white, coverage in alpha),
// which draws the same at four times the memory.
#ifdef __EMSCRIPTEN__
constexpr bool kOneChannelPages = false;
#else
constexpr bool kOneChannelPages = true;
#endif

// The default minifying filter expects mipmaps, and a texture with one level would then be
// incomplete; GL_NEAREST makes this single texel usable.
GLuint MakeSolidTexture(const uint8_t rgba[4]) {
  GLuint name = 0;
  glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  return name;
}

// Drops entries whose object is gone; `release` frees the GPU side.
template <class Map, class Release>
void Sweep(Map& map, Release release) {
  // The erase returns the next iterator, so only surviving entries are stepped over.
  for (auto it = map.begin(); it != map.end();) {
    if (it->second.owner.expired()) {
      release(it->second.gpu);
      it = map.erase(it);
    } else {
      ++it;
    }
  }
}

// The entry for `object`, reset when the address now belongs to a different object.
template <class Map, class T>
auto& EntryFor(Map& map, const std::shared_ptr<T>& object, bool& fresh) {
  // A missing key creates an entry with an empty owner, which counts as expired and so as fresh.
  // Comparing the locked owner catches an address that was freed and given to a new object before
  // Collect ran.
  auto& entry = map[object.get()];
  fresh = entry.owner.expired() || entry.owner.lock() != object;
  return entry;
}

}  // namespace

// The buffer is only borrowed: the caller creates it before the cache and deletes it after.
GpuCache::GpuCache(GLuint instanceBuffer) : _instanceBuffer(instanceBuffer) {
  const uint8_t white[4] = {255, 255, 255, 255};
  const uint8_t clear[4] = {0, 0, 0, 0};
  _white = MakeSolidTexture(white);
  _clear = MakeSolidTexture(clear);
}

GpuCache::~GpuCache() {
  for (auto& [key, entry] : _meshes) Release(entry.gpu);
  for (auto& [key, entry] : _textures) Release(entry.gpu);
  for (auto& [key, entry] : _targets) Release(entry.gpu);
  glDeleteTextures(1, &_white);
  glDeleteTextures(1, &_clear);
}

// The pointer leads into the map's entry. It survives later insertions, as unordered_map doesn't
// move its elements, but not the Collect that erases the entry.
const GpuMesh* GpuCache::Mesh(const std::shared_ptr<engine::Mesh>& mesh) {
  if (!mesh || mesh->Indices().empty()) return nullptr;
  bool fresh = false;
  auto& entry = EntryFor(_meshes, mesh, fresh);
  if (fresh) {
    // The old owner's GL objects may still be here; they are freed before the entry is taken over,
    // or their names would be lost.
    Release(entry.gpu);
    entry.owner = mesh;
    entry.version = 0;
  }
  if (entry.version != mesh->Version()) {
    Upload(*mesh, entry.gpu);
    entry.version = mesh->Version();
  }
  return &entry.gpu;
}

// Interleaves the mesh into 8 floats per vertex and refills the buffers. The vertex array is set
// up on the first upload only; later ones keep its buffer names, so its attribute pointers stay
// valid.
void GpuCache::Upload(const engine::Mesh& mesh, GpuMesh& gpu) {
  ++_uploads;
  if (!gpu.vao) {
    glGenVertexArrays(1, &gpu.vao);
    glGenBuffers(1, &gpu.vertices);
    glGenBuffers(1, &gpu.indices);
    glBindVertexArray(gpu.vao);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertices);
    // Position, normal and uv follow each other: 3 + 3 + 2 floats make a stride of 32 bytes, with
    // the normal at byte 12 and the uv at byte 24.
    const GLsizei stride = 8 * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(3 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(6 * sizeof(float)));
    for (GLuint attribute = 3; attribute <= 9; ++attribute) {
      glEnableVertexAttribArray(attribute);
      // Divisor 1 moves these attributes on once per instance instead of once per vertex.
      glVertexAttribDivisor(attribute, 1);
    }
    BindInstanceAttributes(_instanceBuffer, 0);
    // The index buffer binding is stored in the vertex array. On a later upload, binding the array
    // alone brings it back for the glBufferData below.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indices);
  } else {
    glBindVertexArray(gpu.vao);
  }
  const auto& positions = mesh.Vertices();
  const auto& normals = mesh.Normals();
  const auto& uvs = mesh.Uvs();
  // Normals or uvs that don't match the positions one to one are ignored as a whole: such vertices
  // get an upward normal or uv (0, 0).
  const bool hasNormals = normals.size() == positions.size();
  const bool hasUvs = uvs.size() == positions.size();
  _staging.resize(positions.size() * 8);
  for (size_t i = 0; i < positions.size(); ++i) {
    float* v = &_staging[i * 8];
    const engine::Vec3 n = hasNormals ? normals[i] : engine::Vec3(0, 1, 0);
    const engine::Vec2 uv = hasUvs ? uvs[i] : engine::Vec2(0);
    v[0] = positions[i].x, v[1] = positions[i].y, v[2] = positions[i].z;
    v[3] = n.x, v[4] = n.y, v[5] = n.z;
    v[6] = uv.x, v[7] = uv.y;
  }
  // Bound again because the array buffer binding isn't part of the vertex array, and
  // BindInstanceAttributes leaves the instance buffer bound.
  glBindBuffer(GL_ARRAY_BUFFER, gpu.vertices);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(_staging.size() * sizeof(float)), _staging.data(),
               GL_STATIC_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(mesh.Indices().size() * sizeof(uint32_t)),
               mesh.Indices().data(), GL_STATIC_DRAW);
  // Unbound so that a later index buffer binding elsewhere can't end up in this mesh's vertex
  // array.
  glBindVertexArray(0);
  gpu.subMeshes = mesh.SubMeshes();
  gpu.bounds = mesh.Bounds();
  gpu.subBounds.clear();
  for (const engine::SubMesh& sub : gpu.subMeshes) {
    // Starts inside out, so the first vertex sets both corners. A sub-mesh without indices would
    // stay inside out and takes the whole mesh's box instead.
    engine::Vec3 lo(1e30f), hi(-1e30f);
    for (uint32_t i = sub.indexStart; i < sub.indexStart + sub.indexCount; ++i) {
      lo = glm::min(lo, positions[mesh.Indices()[i]]);
      hi = glm::max(hi, positions[mesh.Indices()[i]]);
    }
    gpu.subBounds.push_back(sub.indexCount ? engine::Bounds::FromMinMax(lo, hi) : gpu.bounds);
  }
}

// Writes into whichever vertex array is bound, so bind the mesh's first. The offset picks the
// first instance, which lets many batches share one buffer.
void BindInstanceAttributes(GLuint buffer, size_t offset) {
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  const GLsizei stride = sizeof(InstanceData);
  auto at = [offset](size_t bytes) { return reinterpret_cast<const void*>(offset + bytes); };
  for (GLuint column = 0; column < 4; ++column) {
    // A matrix attribute takes one location per column: columns 0 to 3 go to locations 3 to 6, 16
    // bytes apart.
    glVertexAttribPointer(3 + column, 4, GL_FLOAT, GL_FALSE, stride,
                          at(offsetof(InstanceData, model) + column * sizeof(engine::Vec4)));
  }
  glVertexAttribIPointer(7, 4, GL_UNSIGNED_INT, stride, at(offsetof(InstanceData, bands)));
  glVertexAttribIPointer(8, 4, GL_UNSIGNED_INT, stride,
                         at(offsetof(InstanceData, bands) + 4 * sizeof(uint32_t)));
  glVertexAttribPointer(9, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(InstanceData, wax)));
}

GLuint GpuCache::Texture(const std::shared_ptr<engine::Texture>& texture) {
  if (!texture) return _white;
  bool fresh = false;
  auto& entry = EntryFor(_textures, texture, fresh);
  if (fresh) {
    Release(entry.gpu);
    entry.owner = texture;
    entry.version = 0;
  }
  if (entry.version != texture->Version()) {
    Upload(*texture, entry.gpu);
    entry.version = texture->Version();
  }
  return entry.gpu.name;
}

// Uploads the pixels, sets sampling state and then lets the texture drop its CPU copy.
void GpuCache::Upload(const engine::Texture& texture, GpuTexture& gpu) {
  ++_uploads;
  if (!gpu.name) glGenTextures(1, &gpu.name);
  glBindTexture(GL_TEXTURE_2D, gpu.name);
  const std::vector<uint8_t>& rgba = texture.Pixels();
  const void* pixels = rgba.data();
  GLenum format = GL_RGBA;
  GLint internal = GL_RGBA8;
  const bool oneChannel = texture.alphaOnly && kOneChannelPages;
  if (oneChannel) {
    // One channel on the GPU, read back as white with that channel for alpha.
    _alpha.resize(rgba.size() / 4);
    for (size_t i = 0; i < _alpha.size(); ++i) _alpha[i] = rgba[i * 4 + 3];
    pixels = _alpha.data();
    format = GL_RED;
    internal = GL_R8;
  }
  // Rows of one-byte texels are packed tightly: at width 5, an alignment of 4 would make GL read 8
  // bytes per row and skew the picture.
  glPixelStorei(GL_UNPACK_ALIGNMENT, oneChannel ? 1 : 4);
  // Same size and format: the existing storage is overwritten instead of allocated anew. A fresh
  // entry has width 0 and takes the other branch.
  if (gpu.width == texture.Width() && gpu.height == texture.Height() &&
      gpu.alphaOnly == oneChannel) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, gpu.width, gpu.height, format, GL_UNSIGNED_BYTE,
                    pixels);
  } else {
    glTexImage2D(GL_TEXTURE_2D, 0, internal, texture.Width(), texture.Height(), 0, format,
                 GL_UNSIGNED_BYTE, pixels);
    gpu.width = texture.Width();
    gpu.height = texture.Height();
    gpu.alphaOnly = oneChannel;
  }
  if (oneChannel) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, GL_ONE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, GL_ONE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, GL_ONE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
  }
  // The swap frees the memory, where clear() would keep the capacity of the largest page.
  std::vector<uint8_t>().swap(_alpha);
  const bool point = texture.filter == engine::TextureFilter::Point;
  const GLint wrap = texture.wrap == engine::TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, point ? GL_NEAREST : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  point ? GL_NEAREST : GL_LINEAR_MIPMAP_LINEAR);
  // Rebuilt after each upload, since the minifying filter reads the smaller levels and they would
  // still show the old picture.
  if (!point) glGenerateMipmap(GL_TEXTURE_2D);
  // The GPU holds the picture now; one drawn by code is painted again if it changes.
  texture.ReleasePixels();
}

const GpuRenderTarget& GpuCache::Target(const std::shared_ptr<engine::RenderTexture>& texture) {
  bool fresh = false;
  auto& entry = EntryFor(_targets, texture, fresh);
  if (fresh) {
    Release(entry.gpu);
    entry.owner = texture;
    entry.version = 0;
  }
  // The framebuffer is tested too because Collect can free an idle target while its entry, version
  // included, stays in the map.
  if (entry.version != texture->Version() || !entry.gpu.framebuffer) {
    Build(*texture, entry.gpu);
    entry.version = texture->Version();
  }
  // Restarts the idle count that Collect checks.
  entry.usedFrame = _frame;
  return entry.gpu;
}

// Only looks up: it neither builds the target nor marks it as used. After Collect has freed an
// idle target this is 0 again.
GLuint GpuCache::TargetColor(const engine::RenderTexture* texture) const {
  auto it = _targets.find(texture);
  return it == _targets.end() || it->second.owner.expired() ? 0 : it->second.gpu.color;
}

void GpuCache::Build(const engine::RenderTexture& texture, GpuRenderTarget& gpu) {
  BuildTarget(gpu, texture.Width(), texture.Height(), "render texture '" + texture.Name() + "'");
}

// Leaves framebuffer 0 bound, so a caller must bind the target before drawing. A refused
// framebuffer is logged and not reported to the caller.
void GpuCache::BuildTarget(GpuRenderTarget& gpu, int width, int height, const std::string& what) {
  Release(gpu);
  gpu.width = width;
  gpu.height = height;
  glGenTextures(1, &gpu.color);
  glBindTexture(GL_TEXTURE_2D, gpu.color);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  // Without a filter free of mipmaps, this one-level texture would be incomplete when sampled.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glGenRenderbuffers(1, &gpu.depth);
  glBindRenderbuffer(GL_RENDERBUFFER, gpu.depth);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
  glGenFramebuffers(1, &gpu.framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, gpu.framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, gpu.color, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, gpu.depth);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    engine::Log::Error(what + " (" + std::to_string(width) + "x" + std::to_string(height) +
                       ") cannot be drawn into");
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void GpuCache::Collect() {
  Sweep(_meshes, [](GpuMesh& gpu) { Release(gpu); });
  Sweep(_textures, [](GpuTexture& gpu) { Release(gpu); });
  Sweep(_targets, [](GpuRenderTarget& gpu) { Release(gpu); });
  // A closed shop's preview keeps no pixels.
  ++_frame;
  for (auto& [key, entry] : _targets) {
    // A target last used at count 10 is kept at 130 (120 is not more than 120) and freed at 131.
    if (entry.gpu.framebuffer && _frame - entry.usedFrame > kIdleTargetFrames) Release(entry.gpu);
  }
}

GpuCacheStats GpuCache::Stats() const {
  return {_meshes.size(), _textures.size(), _targets.size(), _uploads};
}

// Resetting the struct zeroes the names, so a second Release does nothing and the next Upload
// creates everything again.
void GpuCache::Release(GpuMesh& gpu) {
  if (gpu.vao) glDeleteVertexArrays(1, &gpu.vao);
  if (gpu.vertices) glDeleteBuffers(1, &gpu.vertices);
  if (gpu.indices) glDeleteBuffers(1, &gpu.indices);
  gpu = GpuMesh{};
}

void GpuCache::Release(GpuTexture& gpu) {
  if (gpu.name) glDeleteTextures(1, &gpu.name);
  gpu = GpuTexture{};
}

// The zeroed framebuffer name is what makes Target build the storage again.
void GpuCache::Release(GpuRenderTarget& gpu) {
  if (gpu.framebuffer) glDeleteFramebuffers(1, &gpu.framebuffer);
  if (gpu.color) glDeleteTextures(1, &gpu.color);
  if (gpu.depth) glDeleteRenderbuffers(1, &gpu.depth);
  gpu = GpuRenderTarget{};
}

}  // namespace window
