#pragma once
// The host of delayed actions that belong to nobody (Run::After): one object of the world,
// made when first needed and kept across scene loads, whose timed sequences the actions are.
// Destroying it (or the world) drops every action still waiting.
#include <cstddef>
#include <functional>

#include "platform/Component.h"
#include "platform/Coroutine.h"

class CoroutineHelper : public engine::Component {
  ENGINE_COMPONENT(CoroutineHelper)

 public:
  /// The current world's helper, made when it has none. Needs a current world.
  static CoroutineHelper& Instance();

  /// Runs `action` once, `seconds` of game time from now (0 or less: the next frame).
  engine::Coroutine RunAfter(float seconds, std::function<void()> action);
  /// Actions waiting to run.
  size_t Scheduled() const { return _scheduled; }

 private:
  engine::Routine After(float seconds, std::function<void()> action);
  size_t _scheduled = 0;
};
