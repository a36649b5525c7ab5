/*
 * Turns presses and drags on the track strip into view moves, and lays out its marks and view box.
 * The pointer handlers go through MoveTo to LevelEditor::LookAlong, and the editor calls ShowMarks
 * and ShowView with fractions on the same 0 to 1 scale.
 */
#include "backends/editor/EditorTrackStrip.h"

#include <algorithm>

#include "backends/editor/LevelEditor.h"
#include "core/widgets/ScreenKit.h"
#include "platform/ui/Image.h"

void EditorTrackStrip::MoveTo(const engine::PointerEvent& event) {
  const engine::UIRect rect = ScreenKit::RectOf(gameObject()).ScreenRect();
  if (rect.Size().y <= 0) return;
  // On a strip from y 100 to 900, a press at 300 gives 0.25. A drag past an end holds at 0 or 1.
  const float along = std::clamp((event.position.y - rect.min.y) / rect.Size().y, 0.0f, 1.0f);
  if (LevelEditor* target = editor.Get()) target->LookAlong(along);
}

// `colours` is read by the index of `along`, so it needs at least as many entries.
void EditorTrackStrip::ShowMarks(const std::vector<float>& along,
                                 const std::vector<engine::Color>& colours) {
  engine::RectTransform* holder = marks.Get();
  if (!holder) return;
  engine::Transform& t = holder->gameObject().transform();
  // Reuse the marks there are; hide the rest.
  for (size_t i = 0; i < along.size(); ++i) {
    engine::GameObject* mark = nullptr;
    if (i < t.ChildCount()) {
      mark = &t.GetChild(i).gameObject();
    } else {
      mark = &ScreenKit::Node("Mark", holder->gameObject());
      ScreenKit::Picture(*mark, nullptr, engine::Color{1, 1, 1, 1});
    }
    mark->SetActive(true);
    engine::RectTransform& rect = ScreenKit::RectOf(*mark);
    rect.anchorMin = {0.15f, along[i]};
    rect.anchorMax = {0.85f, along[i]};
    rect.pivot = {0.5f, 0.5f};
    rect.sizeDelta = {0, 8};
    rect.anchoredPosition = {0, 0};
    if (auto* image = mark->GetComponent<engine::Image>()) image->color = colours[i];
  }
  for (size_t i = along.size(); i < t.ChildCount(); ++i)
    t.GetChild(i).gameObject().SetActive(false);
}

void EditorTrackStrip::ShowView(float from, float to) {
  engine::RectTransform* box = viewBox.Get();
  if (!box) return;
  // The view can reach past the track's ends, so both edges are held inside the strip.
  box->anchorMin = {0, std::clamp(from, 0.0f, 1.0f)};
  box->anchorMax = {1, std::clamp(to, 0.0f, 1.0f)};
  box->sizeDelta = {0, 0};
  box->anchoredPosition = {0, 0};
}
