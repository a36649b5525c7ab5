#include "candles/PoofCloudCollider.h"

#include "platform/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/render/ParticleEffect.h"

void PoofCloudCollider::OnTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().CompareTag("Crusher")) return;
  if (engine::ParticleEffect* cloud = poofCloud.Get()) cloud->Play();
}
