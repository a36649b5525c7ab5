/*
 * Raises level completion when an object tagged "Player" enters the trigger, and takes the end's z
 * from the pivot, or from its own transform without one.
 */
#include "persistence/FinishLine.h"

#include "core/EventManager.h"
#include "platform/GameObject.h"
#include "platform/physics/Collider.h"

void FinishLine::OnLevelFinishCrossed() { EventManager::OnLevelCompleted(); }

void FinishLine::OnTriggerEnter(engine::Collider& other) {
  if (other.gameObject().CompareTag("Player")) EventManager::OnLevelCompleted();
}

float FinishLine::EndZ() const {
  return pivotPoint ? pivotPoint->Position().z : transform().Position().z;
}
