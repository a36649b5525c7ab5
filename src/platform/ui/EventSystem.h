#pragma once
#include "platform/Component.h"

namespace engine {

/// Dispatches pointer input to the UI. One lives for the process.
class EventSystem : public Component {
  ENGINE_COMPONENT(EventSystem)
};

}  // namespace engine
