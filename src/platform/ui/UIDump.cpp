/*
 * Turns the UI walk into JSON text: Lines walks every root canvas with a DumpVisitor of its own,
 * and these append one dumped object per listed element to a shared vector. The walk hands over
 * parents before children, so the visitor can keep the chain of ancestors as a stack and build
 * paths from it. Frames arrive in screen pixels and are converted back to canvas units.
 */
#include "platform/ui/UIDump.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UILayout.h"
#include "platform/ui/UISystem.h"

namespace engine {

namespace {

struct Control {
  const char* kind = nullptr;
  bool pressable = false;
};

// The first match wins: an object with both a Button and a Toggle is reported as a button. A null
// kind means the object is no control.
Control ControlOf(const GameObject& object) {
  if (const auto* button = object.GetComponent<Button>()) return {"button", button->CanBePressed()};
  if (const auto* toggle = object.GetComponent<Toggle>()) return {"toggle", toggle->CanBePressed()};
  if (const auto* field = object.GetComponent<InputField>()) {
    return {"input", field->interactable && field->IsActiveAndEnabled()};
  }
  return {};
}

class DumpVisitor final : public UIVisitor {
 public:
  // The inverse of the canvas scale turns pixels into units: at a scale factor of 0.5, a width of
  // 100 pixels is reported as 200.
  DumpVisitor(const Canvas& canvas, const Vec2& screenSize, std::vector<std::string>& out)
      : _canvas(canvas), _unitsPerPixel(1 / canvas.ScaleFactor(screenSize)), _out(out) {}

  bool Visit(const UINode& node) override {
    const GameObject& object = *node.object;
    while (!_path.empty() && !IsUnder(object, *_path.back().first)) _path.pop_back();
    // Entries that are not above this object are popped by now, so the stack reads from the canvas
    // down to here. It is pushed before the early returns because children of an unlisted element
    // still need its name in their path.
    _path.emplace_back(&object, object.Name());
    if (node.alpha <= 0) return false;  // nothing below a group faded out shows
    UIRect onScreen = node.frame.ScreenRect();
    if (node.clipped) onScreen = onScreen.Intersect(node.clip);
    // Returning true keeps the walk going into the children, whose rectangles may reach outside
    // this one.
    if (onScreen.Empty()) return true;  // too small or clipped away: nothing of it shows
    const Control control = ControlOf(object);
    const Text* text = nullptr;
    const Graphic* picture = nullptr;
    for (const auto& component : object.Components()) {
      const auto* graphic = dynamic_cast<const Graphic*>(component.get());
      if (!graphic || !graphic->Enabled()) continue;
      if (const auto* t = dynamic_cast<const Text*>(graphic)) {
        if (!text) text = t;
      } else if (!picture) {
        picture = graphic;
      }
    }
    if (!control.kind && !text && !picture) return true;

    nlohmann::ordered_json line;
    line["name"] = object.Name();
    line["path"] = Path();
    // A control's kind comes first. An object with both a text and another graphic counts as an
    // image but still carries its text fields.
    line["kind"] = control.kind ? control.kind : text && !picture ? "text" : "image";
    line["text"] = text ? text->VisibleText() : "";
    line["picture"] = picture ? picture->PictureName() : "";
    line["interactable"] = control.pressable && node.interactable;
    // Measured again without the clip, so a partly hidden element reports its full rectangle.
    const UIRect rect = node.frame.ScreenRect();
    line["rect"] = {{"x", Round(rect.min.x * _unitsPerPixel)},
                    {"y", Round(rect.min.y * _unitsPerPixel)},
                    {"w", Round(rect.Size().x * _unitsPerPixel)},
                    {"h", Round(rect.Size().y * _unitsPerPixel)}};
    // Round keeps one decimal, so this keeps three: 0.4567 becomes 45.67, then 45.7, then 0.457.
    line["alpha"] = Round(node.alpha * 100) / 100;
    if (text) {
      line["lines"] = text->text().empty() ? 0 : text->LayoutFor(node.frame.rect).lineWidths.size();
      line["fontSize"] = text->fontSize;
    }
    _out.push_back(line.dump());
    return true;
  }

 private:
  static bool IsUnder(const GameObject& object, const GameObject& ancestor) {
    return object.transform().IsChildOf(ancestor.transform());
  }
  static double Round(float value) { return std::round(static_cast<double>(value) * 10) / 10; }
  std::string Path() const {
    std::string path;
    for (const auto& [object, name] : _path) {
      // The canvas's own name is left out, so its direct children have just their name as path.
      if (object == &_canvas.gameObject()) continue;
      if (!path.empty()) path += '/';
      path += name;
    }
    return path;
  }

  const Canvas& _canvas;
  float _unitsPerPixel;
  std::vector<std::string>& _out;
  std::vector<std::pair<const GameObject*, std::string>> _path;
};

}  // namespace

std::vector<std::string> UIDump::Lines(const Vec2& screenSize) {
  std::vector<std::string> lines;
  int nextClipId = 0;
  for (Canvas* canvas : UISystem::Current().RootCanvases()) {
    DumpVisitor visitor(*canvas, screenSize, lines);
    UILayout::Walk(*canvas, screenSize, visitor, nextClipId);
  }
  return lines;
}

}  // namespace engine
