#pragma once
// The platform's materials as an event retextures them: registers under its key with the
// custom events when it starts (except in the level editor), and puts the texture it found
// back when it is disabled or the game quits, so the shared materials never keep an
// event's texture into the next scene.
#include <memory>
#include <string>
#include <vector>

#include "platform/Component.h"

namespace engine {
class Material;
class Texture;
}  // namespace engine

class CustomEventMaterialSetter final : public engine::Component {
  ENGINE_COMPONENT(CustomEventMaterialSetter)

 public:
  std::string _materialKey;
  std::vector<std::shared_ptr<engine::Material>> _mainMaterials;

  /// Takes the renderer's shared materials when none were set, and their first texture.
  void Awake() override;
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;

  /// Every material's main texture becomes `_targetTexture`; none puts the first one back.
  void SwitchMaterialProperties(const std::shared_ptr<engine::Texture>& _targetTexture);
  /// Takes the first three materials as its own.
  void SetMaterials(const std::vector<std::shared_ptr<engine::Material>>& _targetMaterials);
  const std::shared_ptr<engine::Texture>& RememberedTexture() const { return _mainTexture; }

 private:
  std::shared_ptr<engine::Texture> _mainTexture;
  bool _isLoaded = false;
};
