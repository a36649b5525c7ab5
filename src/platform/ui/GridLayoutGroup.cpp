/*
 * Arranges children on a grid in sibling order. EachCell numbers the active children that have a
 * rect transform, without gaps, and both RowCount and Arrange rely on that numbering, so a hidden
 * child leaves no hole.
 */
#include "platform/ui/GridLayoutGroup.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace engine {

namespace {

template <class F>
int EachCell(const GameObject& group, F&& place) {
  int index = 0;
  for (Transform* child : group.transform().Children()) {
    if (!child->gameObject().ActiveSelf()) continue;
    auto* rect = child->gameObject().GetComponent<RectTransform>();
    if (!rect) continue;
    place(*rect, index++);
  }
  return index;
}

}  // namespace

int GridLayoutGroup::RowCount() const {
  const int cells = EachCell(gameObject(), [](RectTransform&, int) {});
  const int perRow = std::max(1, columns);
  return (cells + perRow - 1) / perRow;
}

void GridLayoutGroup::Arrange() {
  const int perRow = std::max(1, columns);
  const float step = cellSize.x + spacing.x;
  // Centre of the first column relative to the group's middle: 3 columns at a step of 324 give
  // -324, 0 and 324.
  const float firstX = -0.5f * static_cast<float>(perRow - 1) * step;
  const int cells = EachCell(gameObject(), [&](RectTransform& cell, int i) {
    const int row = i / perRow;
    const int column = i % perRow;
    cell.anchorMin.x = cell.anchorMax.x = 0.5f;
    cell.pivot.x = 0.5f;
    cell.sizeDelta = cellSize;
    PlaceFromTop(cell, firstX + static_cast<float>(column) * step,
                 paddingTop + static_cast<float>(row) * (cellSize.y + spacing.y));
  });
  // Rounds up: 7 cells at 3 per row fill (7 + 2) / 3 = 3 rows.
  const int rows = (cells + perRow - 1) / perRow;
  // No gap follows the last row; without the zero case an empty group would get a height of
  // -spacing.y.
  FitHeight(rows > 0
                ? static_cast<float>(rows) * cellSize.y + static_cast<float>(rows - 1) * spacing.y
                : 0.0f);
}

}  // namespace engine
