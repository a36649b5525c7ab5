#pragma once
// Stacks its active children from the top, each at its own height (`sizeDelta.y`) with
// `spacing` between them; their horizontal anchoring is kept. Child groups arrange first,
// so a stack of grids knows their heights in the same frame. A child of height 0 (an empty
// grid) takes no spacing.
#include "platform/ui/LayoutGroup.h"

namespace engine {

class VerticalLayoutGroup final : public LayoutGroup {
  ENGINE_COMPONENT(VerticalLayoutGroup)

 public:
  float spacing = 24;

  void Arrange() override;
};

}  // namespace engine
