#include "candles/Crusher.h"

#include "movement/FrontStackMovementManager.h"
#include "platform/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"

void Crusher::Start() { frontStackMovementManager = FrontStackMovementManager::Instance(); }

void Crusher::OnTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().CompareTag("CollectedCandle")) return;
  FrontStackMovementManager* stack = frontStackMovementManager.Get();
  if (!stack) return;
  stack->BreakAfter(engine::Ref<engine::RigidBody>(other.gameObject().GetComponent<engine::RigidBody>()));
}
