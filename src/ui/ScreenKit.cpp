/*
 * Supplies the steps from which screens are assembled in code. Node creates a child with a rect,
 * Picture puts an image on an object, and Panel turns that image into a rounded box. Label and
 * DressButton combine these into texts and button faces. Picture adds its image without looking
 * for an existing one, so an object should be given a picture or panel once.
 */
#include "ui/ScreenKit.h"

#include "platform/Log.h"
#include "platform/World.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/ProceduralSprites.h"

namespace ScreenKit {

// Reuses a rect that is already there, so callers can call it repeatedly on the same object.
engine::RectTransform& RectOf(engine::GameObject& object) {
  if (auto* rt = object.GetComponent<engine::RectTransform>()) return *rt;
  return object.AddComponent<engine::RectTransform>();
}

engine::GameObject& Node(const char* name, engine::GameObject& parent) {
  engine::GameObject& object = engine::World::Current().CreateGameObject(name, &parent.transform());
  RectOf(object);
  return object;
}

engine::GameObject* Find(engine::GameObject& root, const char* path) {
  engine::Transform* found = root.transform().Find(path);
  if (!found) engine::Log::Error(std::string("screens: no ") + path + " under " + root.Name());
  return found ? &found->gameObject() : nullptr;
}

engine::Image& Picture(engine::GameObject& object, std::shared_ptr<engine::Sprite> sprite,
                       engine::Color color, bool catchesPresses) {
  engine::Image& image = object.AddComponent<engine::Image>();
  image.sprite = std::move(sprite);
  image.color = color;
  image.raycastTarget = catchesPresses;
  return image;
}

engine::Image& Panel(engine::GameObject& object, engine::Color color, bool catchesPresses) {
  engine::Image& image =
      Picture(object, engine::ProceduralSprites::RoundedPanel(), color, catchesPresses);
  // Sliced drawing keeps the rounded corners in shape when the panel is stretched.
  image.type = engine::ImageType::Sliced;
  return image;
}

engine::Text& Label(engine::GameObject& parent, const char* name, const std::string& text,
                    float size, engine::Color color) {
  engine::GameObject& object = Node(name, parent);
  // Fills the parent by default; a caller that wants another place sets the rect again afterwards.
  RectOf(object).Stretch();
  engine::Text& label = object.AddComponent<engine::Text>(text);
  label.fontSize = size;
  label.color = color;
  // Otherwise a caption would take the presses meant for the button under it.
  label.raycastTarget = false;
  return label;
}

engine::Text& DressButton(engine::GameObject& button, const std::string& caption,
                          engine::Color color) {
  Panel(button, color, true);
  return Label(button, "Caption", "<b>" + caption + "</b>", 72, kWhite);
}

void Breathe(engine::GameObject& object, float scale, float period) {
  // One period covers one direction: with 0.7 a full breath out and back takes 1.4 seconds. The
  // loop count of -1 repeats it without end, starting from the scale the object has now.
  engine::DOScale(object.transform(), scale, period)
      .SetEase(engine::Ease::InOutSine)
      .SetLoops(-1, engine::LoopType::Yoyo)
      .SetUpdate(true);
}

}  // namespace ScreenKit
