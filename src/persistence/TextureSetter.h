#pragma once
// Gives its object's mesh renderer another material (the level's ground in the editor).
#include <memory>

#include "platform/Component.h"
#include "platform/Object.h"

namespace engine {
class Material;
class MeshRenderer;
}  // namespace engine

class TextureSetter : public engine::Component {
  ENGINE_COMPONENT(TextureSetter)

 public:
  engine::Ref<engine::MeshRenderer> _meshRenderer;

  void Awake() override;
  void LoadObject(std::shared_ptr<engine::Material> _targetMaterial);
  /// Removes this component.
  void RemoveEditorScripts();
};
