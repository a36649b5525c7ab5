#pragma once
// Draws the object's MeshFilter mesh with one material per sub-mesh slot.
//
// Materials are shared by default: changing SharedMaterial(i) changes every renderer that uses
// it. MaterialInstance(i) gives this renderer its own copy on first use and the same copy
// afterwards. A copied renderer (a template instance) starts with the same materials as its
// source, instances included, and makes its own instance when it first asks for one.
#include <memory>
#include <vector>

#include "platform/Bounds.h"
#include "platform/Component.h"
#include "platform/render/Material.h"

namespace engine {

class MeshRenderer final : public Component {
  ENGINE_COMPONENT(MeshRenderer)

 public:
  MeshRenderer() = default;
  explicit MeshRenderer(std::vector<std::shared_ptr<Material>> materials)
      : _materials(std::move(materials)) {}
  MeshRenderer(const MeshRenderer&) = default;

  size_t MaterialCount() const { return _materials.size(); }
  const std::vector<std::shared_ptr<Material>>& SharedMaterials() const { return _materials; }
  void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    _materials = std::move(materials);
  }
  /// The material in slot `index` (null past the end).
  std::shared_ptr<Material> SharedMaterial(size_t index = 0) const;
  /// Puts `material` in slot `index`, growing the slot list when needed.
  void SetSharedMaterial(size_t index, std::shared_ptr<Material> material);
  void SetSharedMaterial(std::shared_ptr<Material> material) {
    SetSharedMaterial(0, std::move(material));
  }
  /// This renderer's own copy of slot `index`, made on first use (named "<name> (Instance)").
  /// Asking past the last slot is a mistake (asserted); an empty slot gives null.
  std::shared_ptr<Material> MaterialInstance(size_t index = 0);

  /// Mesh bounds in world space (from the MeshFilter and the transform); a zero-size box at
  /// the object's position when there is no mesh.
  Bounds WorldBounds() const;
  /// Mesh bounds in local space; empty without a mesh.
  Bounds LocalBounds() const;

  bool castShadows = true;
  bool receiveShadows = true;

  void OnEnable() override;
  void OnDisable() override;

 private:
  std::vector<std::shared_ptr<Material>> _materials;
};

}  // namespace engine
