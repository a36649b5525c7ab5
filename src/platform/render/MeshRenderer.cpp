/*
 * Keeps a renderer's material slots, makes private material copies on demand and reports the
 * bounds of the mesh it draws. The mesh belongs to the MeshFilter on the same object and is looked
 * up at each bounds query, so a swapped mesh counts at once. Enabling and disabling add and remove
 * the renderer in the current RenderScene.
 */
#include "platform/render/MeshRenderer.h"

#include <cassert>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/RenderScene.h"

namespace engine {

std::shared_ptr<Material> MeshRenderer::SharedMaterial(size_t index) const {
  return index < _materials.size() ? _materials[index] : nullptr;
}

void MeshRenderer::SetSharedMaterial(size_t index, std::shared_ptr<Material> material) {
  // New slots in between stay null: setting index 3 on a single slot leaves 1 and 2 empty.
  if (index >= _materials.size()) _materials.resize(index + 1);
  _materials[index] = std::move(material);
}

std::shared_ptr<Material> MeshRenderer::MaterialInstance(size_t index) {
  assert(index < _materials.size() &&
         "MaterialInstance past the last material slot: check MaterialCount() first");
  // Where asserts are compiled out, an index past the end lands here too and gives null.
  if (index >= _materials.size() || !_materials[index]) {
    Log::Warning("MeshRenderer on '" + gameObject().Name() + "' has no material in slot " +
                 std::to_string(index));
    return nullptr;
  }
  std::shared_ptr<Material>& slot = _materials[index];
  // The owner mark lives on the material, so a renderer that swaps its instance out (a dip
  // in a wax pool) and back gets the same instance again instead of a copy of it.
  if (slot->InstanceOwner() == Id()) return slot;
  // Also reached when the slot holds another renderer's instance, as after copying a renderer, so
  // the two stop sharing it.
  auto instance = std::make_shared<Material>(*slot);
  const std::string suffix = " (Instance)";
  const std::string& name = slot->Name();
  // Avoids a doubled suffix when an instance is copied. The length test must come first, or the
  // unsigned subtraction would wrap.
  if (name.size() < suffix.size() ||
      name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0) {
    instance->SetName(name + suffix);
  }
  // Without this mark the next call would make yet another copy.
  instance->SetInstanceOwner(Id());
  slot = std::move(instance);
  return slot;
}

Bounds MeshRenderer::LocalBounds() const {
  const MeshFilter* filter = gameObject().GetComponent<MeshFilter>();
  return filter && filter->SharedMesh() ? filter->SharedMesh()->Bounds() : Bounds{};
}

Bounds MeshRenderer::WorldBounds() const {
  const MeshFilter* filter = gameObject().GetComponent<MeshFilter>();
  // The position stands in for a missing mesh, so the box is not left at the world origin.
  if (!filter || !filter->SharedMesh()) return {transform().Position(), Vec3(0)};
  return filter->SharedMesh()->Bounds().Transformed(transform().LocalToWorldMatrix());
}

void MeshRenderer::OnEnable() { RenderScene::Current().Renderers().Add(*this); }

void MeshRenderer::OnDisable() { RenderScene::Current().Renderers().Remove(*this); }

}  // namespace engine
