#pragma once
// Track objects are built into level templates before any scene exists, so they meet the
// tuning asset only in the scene: the one the front stack was given.
#include "core/GameSettings.h"
#include "movement/FrontStackMovementManager.h"

/// Fills `settings` from the scene when it is still empty.
inline void TakeSceneSettings(const GameSettings*& settings) {
  if (settings) return;
  if (FrontStackMovementManager* stack = FrontStackMovementManager::Instance()) {
    settings = stack->gameSettings;
  }
}
