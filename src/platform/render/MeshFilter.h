#pragma once
// Holds the mesh an object draws. Copies (template instances) share the mesh.
#include <memory>

#include "platform/Component.h"
#include "platform/render/Mesh.h"

namespace engine {

class MeshFilter final : public Component {
  ENGINE_COMPONENT(MeshFilter)

 public:
  MeshFilter() = default;
  explicit MeshFilter(std::shared_ptr<Mesh> mesh) : _mesh(std::move(mesh)) {}
  MeshFilter(const MeshFilter&) = default;

  /// The mesh, possibly shared with other filters; null when none is set.
  const std::shared_ptr<Mesh>& SharedMesh() const { return _mesh; }
  /// Swaps the shape (a mould door gives a candle a new one).
  void SetSharedMesh(std::shared_ptr<Mesh> mesh) { _mesh = std::move(mesh); }

 private:
  std::shared_ptr<Mesh> _mesh;
};

}  // namespace engine
