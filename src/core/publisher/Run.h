#pragma once
// Delayed calls that belong to nobody: the action runs once, after the given seconds of game
// time (so never while the game is paused at time scale 0), as a timed sequence of the
// world's CoroutineHelper. That host survives scene loads and dies with the world; an action
// does not die with any scene object, so one that touches one must hold an engine::Ref and
// test it.
#include <functional>

#include "platform/Coroutine.h"

class Run {
 public:
  Run() = delete;

  /// Needs a current world. A delay of 0 or less runs the action in the next frame.
  static engine::Coroutine After(float seconds, std::function<void()> action);
};
