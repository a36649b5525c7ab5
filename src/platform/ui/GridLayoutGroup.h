#pragma once
// Places its active children in rows of `columns` cells of `cellSize`, left to right and
// top to bottom in sibling order, the rows centred across the group. Children without a
// rect transform are left alone.
#include "platform/ui/LayoutGroup.h"

namespace engine {

class GridLayoutGroup final : public LayoutGroup {
  ENGINE_COMPONENT(GridLayoutGroup)

 public:
  Vec2 cellSize{300, 300};
  Vec2 spacing{24, 24};
  int columns = 3;  // at least 1

  void Arrange() override;
  /// Rows the active children fill now.
  int RowCount() const;
};

}  // namespace engine
