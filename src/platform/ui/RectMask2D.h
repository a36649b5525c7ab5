#pragma once
// Clips everything below this element to its rectangle, for drawing and for the hit test
// (a scroll view's viewport).
#include "platform/Component.h"

namespace engine {

class RectMask2D final : public Component {
  ENGINE_COMPONENT(RectMask2D)
};

}  // namespace engine
