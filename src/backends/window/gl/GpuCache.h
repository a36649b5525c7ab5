#pragma once
// GPU copies of the scene's meshes, textures and render textures. They are keyed by the
// object's address and remember it through a weak_ptr: a copy is made on first use, made
// again when the object's Version() moves on, and released once the object is gone (also
// when a new object later reuses the address).
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "backends/window/gl/Gl.h"
#include "platform/render/Mesh.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Texture.h"

namespace window {

struct GpuMesh {
  GLuint vao = 0;
  GLuint vertices = 0;
  GLuint indices = 0;
  std::vector<engine::SubMesh> subMeshes;
  engine::Bounds bounds;
  std::vector<engine::Bounds> subBounds;  // the box around each sub-mesh's own vertices
};

/// Points a vertex array's instance attributes (3..9) at `buffer`, from `offset` bytes on:
/// the model matrix, then a candle's wax (see DrawPlan's InstanceData).
void BindInstanceAttributes(GLuint buffer, size_t offset);

struct GpuRenderTarget {
  GLuint framebuffer = 0;
  GLuint color = 0;  // texture
  GLuint depth = 0;  // renderbuffer
  int width = 0;
  int height = 0;
};

struct GpuCacheStats {
  size_t meshes = 0;
  size_t textures = 0;
  size_t targets = 0;
  uint64_t uploads = 0;  // mesh and texture uploads since start
};

class GpuCache {
 public:
  /// `instanceBuffer` is bound to attributes 3..9 of every mesh's vertex array.
  explicit GpuCache(GLuint instanceBuffer);
  ~GpuCache();
  GpuCache(const GpuCache&) = delete;
  GpuCache& operator=(const GpuCache&) = delete;

  /// The mesh's GPU copy, uploaded when new or changed; null for a mesh without triangles.
  const GpuMesh* Mesh(const std::shared_ptr<engine::Mesh>& mesh);
  /// The texture's GPU name; a 1x1 white texture for null.
  GLuint Texture(const std::shared_ptr<engine::Texture>& texture);
  /// 1x1 textures for unset slots.
  GLuint White() const { return _white; }
  GLuint Clear() const { return _clear; }
  /// The framebuffer a camera draws into for this render texture, sized to it.
  const GpuRenderTarget& Target(const std::shared_ptr<engine::RenderTexture>& texture);
  /// The colour texture of a render texture that has been drawn into; 0 before that.
  GLuint TargetColor(const engine::RenderTexture* texture) const;

  /// Makes `gpu` a `width` x `height` colour texture with a depth buffer, ready to draw into
  /// (freeing what it held); `what` names it in the log when the driver refuses it.
  static void BuildTarget(GpuRenderTarget& gpu, int width, int height, const std::string& what);
  static void Release(GpuRenderTarget& gpu);

  /// Frees the copies of objects that no longer exist, and the storage of render targets
  /// no camera has drawn into for kIdleTargetFrames (built again when next drawn). Once a
  /// frame.
  void Collect();
  static constexpr uint64_t kIdleTargetFrames = 120;
  GpuCacheStats Stats() const;

 private:
  template <class T, class Gpu>
  struct Entry {
    std::weak_ptr<T> owner;
    uint64_t version = 0;
    Gpu gpu;
    uint64_t usedFrame = 0;  // render targets: the frame a camera last drew into it
  };
  struct GpuTexture {
    GLuint name = 0;
    int width = 0;
    int height = 0;
    bool alphaOnly = false;  // stored as one channel
  };

  void Upload(const engine::Mesh& mesh, GpuMesh& gpu);
  void Upload(const engine::Texture& texture, GpuTexture& gpu);
  std::vector<uint8_t> _alpha;  // an upload's one channel
  void Build(const engine::RenderTexture& texture, GpuRenderTarget& gpu);
  static void Release(GpuMesh& gpu);
  static void Release(GpuTexture& gpu);

  GLuint _instanceBuffer;
  GLuint _white = 0;
  GLuint _clear = 0;
  std::unordered_map<const engine::Mesh*, Entry<engine::Mesh, GpuMesh>> _meshes;
  std::unordered_map<const engine::Texture*, Entry<engine::Texture, GpuTexture>> _textures;
  std::unordered_map<const engine::RenderTexture*, Entry<engine::RenderTexture, GpuRenderTarget>>
      _targets;
  std::vector<float> _staging;
  uint64_t _uploads = 0;
  uint64_t _frame = 0;  // Collect calls
};

}  // namespace window
