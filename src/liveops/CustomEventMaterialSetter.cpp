/*
 * Swaps the main texture on a set of shared materials and can restore the one noted in Awake.
 * Awake has to run before any swap, because it takes whatever texture the first material carries
 * at that moment as the original.
 */
#include "liveops/CustomEventMaterialSetter.h"

#include <algorithm>

#include "liveops/CustomEventManager.h"
#include "persistence/LevelEditorManager.h"
#include "platform/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

void CustomEventMaterialSetter::Awake() {
  // Materials assigned beforehand win over the renderer's own.
  if (_mainMaterials.empty()) {
    if (auto* renderer = gameObject().GetComponent<engine::MeshRenderer>()) {
      _mainMaterials = renderer->SharedMaterials();
    }
  }
  if (!_mainMaterials.empty() && _mainMaterials.front()) {
    _mainTexture = _mainMaterials.front()->MainTexture();
  }
}

void CustomEventMaterialSetter::Start() {
  if (LevelEditorManager::IsActive()) return;
  if (CustomEventManager* events = CustomEventManager::Instance()) {
    events->AddCoreLoopPlatformMaterial(_materialKey, *this);
    _isLoaded = true;
  }
}

// A null target selects the remembered texture, so this is the restore path.
void CustomEventMaterialSetter::OnDisable() { SwitchMaterialProperties(nullptr); }

void CustomEventMaterialSetter::OnDestroy() { SwitchMaterialProperties(nullptr); }

void CustomEventMaterialSetter::SwitchMaterialProperties(
    const std::shared_ptr<engine::Texture>& _targetTexture) {
  const std::shared_ptr<engine::Texture>& texture = _targetTexture ? _targetTexture : _mainTexture;
  for (const std::shared_ptr<engine::Material>& material : _mainMaterials) {
    // Materials already showing the texture are not written again, so repeated restores cost
    // little.
    if (material && material->MainTexture() != texture) material->SetMainTexture(texture);
  }
}

void CustomEventMaterialSetter::SetMaterials(
    const std::vector<std::shared_ptr<engine::Material>>& _targetMaterials) {
  // Five materials given keep the first three; two given keep both.
  const size_t count = std::min<size_t>(3, _targetMaterials.size());
  _mainMaterials.assign(_targetMaterials.begin(), _targetMaterials.begin() + long(count));
}
