/*
 * Plays a dust effect when a collider tagged as the crusher enters, and keeps the crusher's
 * animation switched off while the level editor is active.
 */
#include "candles/PoofCloudCollider.h"

#include "candles/CrusherAnimation.h"
#include "persistence/LevelEditorManager.h"
#include "platform/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/render/ParticleEffect.h"

void PoofCloudCollider::Start() {
  // The editor shows the crusher standing still.
  if (!LevelEditorManager::IsActive()) return;
  if (CrusherAnimation* slam = _crusherAnimation.Get()) slam->SetEnabled(false);
}

void PoofCloudCollider::OnTriggerEnter(engine::Collider& other) {
  // Candles and other objects crossing the patch raise no dust.
  if (!other.gameObject().CompareTag("Crusher")) return;
  if (engine::ParticleEffect* cloud = poofCloud.Get()) cloud->Play();
}
