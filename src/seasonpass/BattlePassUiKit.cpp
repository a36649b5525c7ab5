/*
 * Builds the season pass's interface nodes on top of ScreenKit. Place and Fill create a child in
 * the current world; the other helpers dress an object the caller already has. The button helpers
 * add a face that catches presses first and the Button component last, while their captions and
 * icons let presses through.
 */
#include "seasonpass/BattlePassUiKit.h"

#include "core/widgets/ScreenKit.h"
#include "platform/World.h"
#include "platform/ui/ProceduralSprites.h"

namespace BattlePassUiKit {

engine::RectTransform& RectOf(engine::GameObject& object) { return ScreenKit::RectOf(object); }

engine::GameObject& Place(const std::string& name, engine::GameObject& parent, engine::Vec2 anchor,
                          engine::Vec2 size, engine::Vec2 position) {
  engine::GameObject& object = engine::World::Current().CreateGameObject(name, &parent.transform());
  RectOf(object).Anchor(anchor, size, position);
  return object;
}

engine::GameObject& Fill(const std::string& name, engine::GameObject& parent, engine::Vec2 insetMin,
                         engine::Vec2 insetMax) {
  engine::GameObject& object = engine::World::Current().CreateGameObject(name, &parent.transform());
  RectOf(object).Stretch(insetMin, insetMax);
  return object;
}

engine::Image& Picture(engine::GameObject& object, std::shared_ptr<engine::Sprite> sprite,
                       engine::Color color, bool catchesPresses) {
  return ScreenKit::Picture(object, std::move(sprite), color, catchesPresses);
}

engine::Image& Panel(engine::GameObject& object, engine::Color color, bool catchesPresses,
                     float corner) {
  engine::Image& image = ScreenKit::Panel(object, color, catchesPresses);
  // The scale is set after ScreenKit has made the panel, so it replaces whatever rounding that
  // call chose.
  image.borderScale = corner;
  return image;
}

engine::Text& Label(engine::GameObject& parent, const std::string& name, const std::string& text,
                    float size, engine::Color color, engine::UITextAnchor alignment) {
  engine::GameObject& object = Fill(name, parent);
  engine::Text& label = object.AddComponent<engine::Text>(text);
  label.fontSize = size;
  label.color = color;
  label.alignment = alignment;
  // A label is stretched over its parent, so if it caught presses it would take them from the
  // button face beneath.
  label.raycastTarget = false;
  return label;
}

engine::Button& TextButton(engine::GameObject& object, engine::Color color,
                           const std::string& caption, float captionSize,
                           engine::Color captionColor) {
  Panel(object, color, true);
  // The bold tags become part of the label's text, so code that changes a caption later has to add
  // them again.
  Label(object, "Caption", "<b>" + caption + "</b>", captionSize, captionColor);
  return object.AddComponent<engine::Button>();
}

engine::Button& RoundButton(engine::GameObject& object, std::shared_ptr<engine::Sprite> icon,
                            engine::Color color) {
  Picture(object, engine::ProceduralSprites::Circle(), color, true);
  // The object needs its size before this call: the icon is 0.62 of it, 62 for a button of 100,
  // and does not follow a later resize.
  const engine::Vec2 size = RectOf(object).sizeDelta;
  Picture(Place("Icon", object, {0.5f, 0.5f}, size * 0.62f), std::move(icon), kWhite);
  return object.AddComponent<engine::Button>();
}

engine::Button& HitArea(engine::GameObject& object) {
  // The image has no sprite and zero alpha, but it is still needed as the target that catches
  // presses.
  Picture(object, nullptr, engine::Color{0, 0, 0, 0}, true);
  return object.AddComponent<engine::Button>();
}

}  // namespace BattlePassUiKit
