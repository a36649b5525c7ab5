#pragma once
// A vertical list of many rows where only the rows in view exist (the season pass tiers).
// It sits on a ScrollRect's object. A data source (a component implementing
// RecyclingListDataSource) tells the row count and heights and hands out the row for a
// data index, usually a recycled one from GetRecycledCell. Rows that scroll out of view
// are switched off and kept for reuse; rows that scroll in are bound again.
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/tween/Tween.h"
#include "platform/ui/UIEvent.h"

namespace engine {

class RecyclingListView;
class ScrollRect;

class RecyclingListDataSource {
 public:
  virtual ~RecyclingListDataSource() = default;
  virtual int GetNumberOfCells(RecyclingListView& list) = 0;
  /// Height of the row in canvas units.
  virtual float GetCellViewSize(RecyclingListView& list, int dataIndex) = 0;
  /// The row for `dataIndex`, bound to its data.
  virtual GameObject& GetCellView(RecyclingListView& list, int dataIndex) = 0;
};

class RecyclingListView final : public Component {
  ENGINE_COMPONENT(RecyclingListView)

 public:
  /// Heard whenever the list scrolls (by a drag, a flick or a jump).
  UIEvent<> onScrolled;

  /// `source` must implement RecyclingListDataSource; it is held by reference.
  void SetDataSource(Component& source);
  /// Asks the data source again for everything and rebuilds the rows in view.
  void ReloadData();
  /// Scrolls so that row `dataIndex` is at the top (as far as the list allows), at once or
  /// linearly over `duration` seconds of real time.
  void JumpToDataIndex(int dataIndex, float duration = 0);
  /// The row showing `dataIndex`, or null when it is not in view.
  GameObject* GetCellViewAtDataIndex(int dataIndex) const;
  /// A row made from `cellTemplate`: one switched off earlier, else a new copy.
  GameObject& GetRecycledCell(const GameObject& cellTemplate);

  int NumberOfCells() const { return static_cast<int>(_offsets.empty() ? 0 : _offsets.size() - 1); }
  /// Top of row `dataIndex` below the top of the content, in canvas units.
  float CellOffset(int dataIndex) const;
  size_t ActiveCellCount() const { return _active.size(); }

  void Awake() override;
  void OnDestroy() override;

 private:
  struct Cell {
    int index = -1;
    Ref<GameObject> object;
    ObjectId templateId;
  };

  RecyclingListDataSource* Source() const;
  ScrollRect* Scroll() const;
  void OnScrollChanged(Vec2 offset);
  void RefreshVisible();
  void Recycle(Cell cell);

  Ref<Component> _source;
  std::vector<float> _offsets;  // top of each row, then the total height
  std::vector<Cell> _active;
  std::vector<Cell> _pool;
  Cell _handedOut;  // the last row GetRecycledCell gave, with its template
  Tween _jump;
};

}  // namespace engine
