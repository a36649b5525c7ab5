#pragma once
// Marks a mud patch on the track; it does nothing by itself.
#include "platform/Component.h"

class MudController : public engine::Component {
  ENGINE_COMPONENT(MudController)
};
