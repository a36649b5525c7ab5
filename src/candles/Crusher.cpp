/*
 * Turns a chain candle's touch into a BreakAfter call on the movement manager found at start,
 * using the candle's rigid body to name its place in the chain.
 */
#include "candles/Crusher.h"

#include <string>

#include "candles/CandleTag.h"
#include "movement/FrontStackMovementManager.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"

void Crusher::Start() { frontStackMovementManager = FrontStackMovementManager::Instance(); }

void Crusher::OnTriggerEnter(engine::Collider& other) {
  if (!IsChainCandle(other.gameObject())) return;
  FrontStackMovementManager* stack = frontStackMovementManager.Get();
  // With no manager the hit does nothing.
  if (!stack) return;
  const engine::Ref<engine::RigidBody> body(other.gameObject().GetComponent<engine::RigidBody>());
  engine::Log::Debug("crusher hits chain candle " + std::to_string(stack->FindStackable(body)) +
                     " of " + std::to_string(stack->GetStackableCount()));
  stack->BreakAfter(body);
}
