/*
 * Keeps row objects only for the data indices that overlap the scroll viewport. ReloadData asks
 * the source for the heights and sums them into _offsets; RefreshVisible searches those sums,
 * recycles the rows that left and asks the source for the ones that are absent. Rows pass between
 * _active and _pool, and _handedOut carries the template id from GetRecycledCell back to
 * RefreshVisible. SetDataSource loads nothing by itself, so a ReloadData has to follow it.
 */
#include "platform/ui/RecyclingListView.h"

#include <algorithm>
#include <cassert>

#include "platform/World.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace engine {

void RecyclingListView::Awake() {
  if (ScrollRect* scroll = Scroll()) {
    scroll->onValueChanged.AddListener(*this, &RecyclingListView::OnScrollChanged);
  }
}

void RecyclingListView::OnDestroy() { _jump.Kill(); }

void RecyclingListView::SetDataSource(Component& source) {
  assert(dynamic_cast<RecyclingListDataSource*>(&source) &&
         "the list's data source must implement RecyclingListDataSource");
  _source = Ref<Component>(source);
}

RecyclingListDataSource* RecyclingListView::Source() const {
  // Null when no source is set or it has another type; ReloadData then treats the list as empty.
  return dynamic_cast<RecyclingListDataSource*>(_source.Get());
}

ScrollRect* RecyclingListView::Scroll() const { return gameObject().GetComponent<ScrollRect>(); }

float RecyclingListView::CellOffset(int dataIndex) const {
  if (_offsets.empty()) return 0;
  // The upper limit is the count itself, whose entry holds the total height. Rows of 50 and 70
  // give offsets 0, 50, 120, so index 5 yields 120.
  const size_t i = static_cast<size_t>(std::clamp(dataIndex, 0, NumberOfCells()));
  return _offsets[i];
}

void RecyclingListView::ReloadData() {
  std::vector<Cell> active;
  // All rows are given back before the offsets are rebuilt, so a row whose index stays in view is
  // bound to its data again too.
  active.swap(_active);
  for (Cell& cell : active) Recycle(std::move(cell));
  _offsets.clear();
  RecyclingListDataSource* source = Source();
  const int count = source ? std::max(0, source->GetNumberOfCells(*this)) : 0;
  _offsets.reserve(static_cast<size_t>(count) + 1);
  float top = 0;
  for (int i = 0; i < count; ++i) {
    _offsets.push_back(top);
    top += std::max(0.0f, source->GetCellViewSize(*this, i));
  }
  _offsets.push_back(top);
  ScrollRect* scroll = Scroll();
  if (RectTransform* content = scroll ? scroll->content.Get() : nullptr) {
    content->anchorMin = Vec2(0, 1);
    content->anchorMax = Vec2(1, 1);
    content->sizeDelta = Vec2(0, top);
  }
  // The content may have shrunk below the offset: clamping refreshes the rows.
  if (scroll) scroll->SetOffset(scroll->Offset());
  // SetOffset raises its event only when the offset really moves, so the rows must also be
  // refreshed here for the case where it stays the same.
  RefreshVisible();
}

void RecyclingListView::OnScrollChanged(Vec2) {
  RefreshVisible();
  onScrolled.Invoke();
}

void RecyclingListView::RefreshVisible() {
  ScrollRect* scroll = Scroll();
  RecyclingListDataSource* source = Source();
  RectTransform* content = scroll ? scroll->content.Get() : nullptr;
  const int count = NumberOfCells();
  if (!scroll || !source || !content || count == 0) return;
  const float top = scroll->Offset().y;
  const float bottom = top + scroll->ViewportSize().y;
  // Rows [first, last) overlap the viewport.
  const auto firstIt = std::upper_bound(_offsets.begin(), _offsets.end() - 1, top);
  const int first = std::max(0, static_cast<int>(firstIt - _offsets.begin()) - 1);
  const auto lastIt = std::lower_bound(_offsets.begin(), _offsets.end() - 1, bottom);
  const int last = std::min(count, static_cast<int>(lastIt - _offsets.begin()));

  // Rows out of range are recycled before new ones are requested, so the source can reuse them in
  // this same pass.
  for (size_t i = 0; i < _active.size();) {
    const Cell& cell = _active[i];
    if (!cell.object || cell.index < first || cell.index >= last) {
      Cell gone = std::move(_active[i]);
      _active.erase(_active.begin() + static_cast<long>(i));
      Recycle(std::move(gone));
    } else {
      ++i;
    }
  }
  for (int index = first; index < last; ++index) {
    // A row already in view is kept without asking the source again; changed data needs ReloadData
    // to show up.
    if (GetCellViewAtDataIndex(index)) continue;
    // Cleared before the call, so a template id is taken only from a GetRecycledCell made for this
    // row. A row obtained otherwise keeps a null id, and Recycle destroys it instead of pooling
    // it.
    _handedOut = {};
    GameObject& object = source->GetCellView(*this, index);
    Cell cell{index, Ref<GameObject>(object), {}};
    if (_handedOut.object.Get() == &object) cell.templateId = _handedOut.templateId;
    if (object.transform().Parent() != &content->transform()) {
      object.transform().SetParent(&content->transform(), false);
    }
    if (!object.ActiveSelf()) object.SetActive(true);
    RectTransform* rt = object.GetComponent<RectTransform>();
    if (!rt) rt = &object.AddComponent<RectTransform>();
    rt->anchorMin = Vec2(0, 1);
    rt->anchorMax = Vec2(1, 1);
    rt->pivot = Vec2(0.5f, 1);
    rt->sizeDelta =
        Vec2(0, _offsets[static_cast<size_t>(index) + 1] - _offsets[static_cast<size_t>(index)]);
    // Local y grows upwards while offsets grow downwards, hence the minus sign; the pivot on the
    // top edge makes this the row's top.
    rt->anchoredPosition = Vec2(0, -_offsets[static_cast<size_t>(index)]);
    _active.push_back(std::move(cell));
  }
}

void RecyclingListView::Recycle(Cell cell) {
  GameObject* object = cell.object.Get();
  if (!object) return;
  if (cell.templateId.IsNull()) {
    // A row the data source made itself cannot be told apart for reuse; let it go.
    World::Current().Destroy(*object);
    return;
  }
  // The row stays a child of the content while switched off, and its template id is what
  // GetRecycledCell later matches.
  object->SetActive(false);
  cell.index = -1;
  _pool.push_back(std::move(cell));
}

GameObject& RecyclingListView::GetRecycledCell(const GameObject& cellTemplate) {
  const ObjectId templateId = cellTemplate.Id();
  for (size_t i = 0; i < _pool.size(); ++i) {
    // Matching by template lets one pool serve lists with several kinds of row.
    if (_pool[i].templateId != templateId) continue;
    Cell cell = std::move(_pool[i]);
    _pool.erase(_pool.begin() + static_cast<long>(i));
    if (GameObject* object = cell.object.Get()) {
      object->SetActive(true);
      _handedOut = {-1, cell.object, templateId};
      return *object;
    }
  }
  ScrollRect* scroll = Scroll();
  RectTransform* content = scroll ? scroll->content.Get() : nullptr;
  // New copies go straight under the content, which spares RefreshVisible from moving them;
  // without a content they go under the list itself.
  GameObject& made =
      World::Current().Instantiate(cellTemplate, content ? &content->transform() : &transform());
  _handedOut = {-1, Ref<GameObject>(made), templateId};
  return made;
}

GameObject* RecyclingListView::GetCellViewAtDataIndex(int dataIndex) const {
  for (const Cell& cell : _active) {
    if (cell.index == dataIndex) return cell.object.Get();
  }
  return nullptr;
}

void RecyclingListView::JumpToDataIndex(int dataIndex, float duration) {
  // An earlier jump and any flick are stopped first, because both would go on writing the offset
  // and fight the new target.
  _jump.Kill();
  ScrollRect* scroll = Scroll();
  if (!scroll) return;
  scroll->StopMovement();
  // Rows near the end cannot reach the top: with ten rows of 100 and a viewport of 300, a jump to
  // row 9 stops at 700 instead of 900.
  const float target = std::min(CellOffset(dataIndex), scroll->MaxOffset().y);
  if (duration <= 0) {
    scroll->SetOffset({scroll->Offset().x, target});
    return;
  }
  // The tween holds a reference and looks it up at each step, so a step that finds no scroll view
  // does nothing.
  Ref<ScrollRect> ref(*scroll);
  _jump = DOFloat(scroll->Offset().y, target, duration,
                  [ref](float y) {
                    if (ScrollRect* s = ref.Get()) s->SetOffset({s->Offset().x, y});
                  })
              .SetEase(Ease::Linear)
              .SetUpdate(true)
              .SetLink(*this);
}

}  // namespace engine
