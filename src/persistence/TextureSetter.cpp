/*
 * Swaps the shared material of one mesh renderer, which Awake looks up on the same object unless
 * one is already set; a missing renderer or material leaves everything unchanged.
 */
#include "persistence/TextureSetter.h"

#include "platform/GameObject.h"
#include "platform/World.h"
#include "platform/render/MeshRenderer.h"

void TextureSetter::Awake() {
  if (!_meshRenderer) _meshRenderer = gameObject().GetComponent<engine::MeshRenderer>();
}

void TextureSetter::LoadObject(std::shared_ptr<engine::Material> material) {
  engine::MeshRenderer* renderer = _meshRenderer.Get();
  if (!renderer || !material) return;
  renderer->SetSharedMaterial(std::move(material));
}

void TextureSetter::RemoveEditorScripts() { engine::World::Current().Destroy(*this); }
