/*
 * Builds screen elements from a few layers of helpers. RectOf and Node supply objects with a
 * rectangle, Picture and Label put an image or text on them, and the Dress functions combine these
 * into button faces. The faces catch presses while captions and icons let them through, so a press
 * lands on the button itself. SetParentKeepingPlacement stands apart: it measures an element
 * before and after a move and corrects the difference.
 */
#include "core/widgets/ScreenKit.h"

#include "core/widgets/UIBreather.h"
#include "platform/Log.h"
#include "platform/World.h"
#include "platform/ui/ProceduralSprites.h"

namespace ScreenKit {

// Adds the rectangle only when the object has none, so it can be called repeatedly on the same
// object.
engine::RectTransform& RectOf(engine::GameObject& object) {
  if (auto* rt = object.GetComponent<engine::RectTransform>()) return *rt;
  return object.AddComponent<engine::RectTransform>();
}

engine::GameObject& Node(const char* name, engine::GameObject& parent) {
  engine::GameObject& object = engine::World::Current().CreateGameObject(name, &parent.transform());
  RectOf(object);
  return object;
}

// Callers must check the result: a wrong path is logged, not fatal.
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
  image.type = engine::ImageType::Sliced;
  return image;
}

engine::Text& Label(engine::GameObject& parent, const char* name, const std::string& text,
                    float size, engine::Color color) {
  engine::GameObject& object = Node(name, parent);
  RectOf(object).Stretch();
  engine::Text& label = object.AddComponent<engine::Text>(text);
  label.fontSize = size;
  label.color = color;
  label.raycastTarget = false;
  return label;
}

engine::Text& DressButton(engine::GameObject& button, const std::string& caption,
                          engine::Color color) {
  Panel(button, color, true);
  return Label(button, "Caption", "<b>" + caption + "</b>", 72, kWhite);
}

void Breathe(engine::GameObject& object, float scale, float period) {
  RectOf(object);  // the breather swells the element's rectangle
  object.AddComponent<UIBreather>(scale, period);
}

engine::Image& Icon(engine::GameObject& parent, const char* name,
                    std::shared_ptr<engine::Sprite> sprite, engine::Vec2 size,
                    engine::Vec2 position, engine::Color color) {
  engine::GameObject& icon = Node(name, parent);
  RectOf(icon).Anchor({0.5f, 0.5f}, size, position);
  return Picture(icon, std::move(sprite), color);
}

engine::Text& DressIconButton(engine::GameObject& button, std::shared_ptr<engine::Sprite> icon,
                              const std::string& caption, engine::Color color) {
  Panel(button, color, true);
  // Read once, here: the button needs its size before it is dressed, and a later resize does not
  // reach the icon or caption. A size of 200 x 250 gives a 104-unit square icon raised by 25 and a
  // caption of 42.5.
  const engine::Vec2 size = RectOf(button).sizeDelta;
  Icon(button, "Icon", std::move(icon), engine::Vec2(size.x * 0.52f), {0, size.y * 0.1f});
  engine::Text& label = Label(button, "Caption", "<b>" + caption + "</b>", size.y * 0.17f, kWhite);
  // Replaces the stretch that Label set. With the pivot at its own bottom edge the caption box
  // rises from just above the button's foot, at 250 high from 10 to 85, below the icon.
  RectOf(label.gameObject()).Anchor({0.5f, 0}, {size.x, size.y * 0.3f}, {0, size.y * 0.04f});
  RectOf(label.gameObject()).pivot = {0.5f, 0};
  return label;
}

engine::Image& DressRoundButton(engine::GameObject& button, std::shared_ptr<engine::Sprite> icon,
                                engine::Color color) {
  engine::Image& face =
      Picture(button, engine::ProceduralSprites::Circle(), color, /*catchesPresses=*/true);
  // The size must already be set here too; the icon takes 62 percent of it.
  Icon(button, "Icon", std::move(icon), RectOf(button).sizeDelta * 0.62f);
  return face;
}

engine::Image& Shade(engine::GameObject& screen) {
  engine::GameObject& shade = Node("Shade", screen);
  RectOf(shade).Stretch();
  return Picture(shade, nullptr, kShade, /*catchesPresses=*/true);
}

void SetParentKeepingPlacement(engine::RectTransform& element, engine::Transform& parent,
                               int siblingIndex) {
  // Must be taken before the move, while the old parent still determines the frame.
  const engine::UIFrame before = element.Frame();
  engine::Transform& moved = element.transform();
  moved.SetParent(&parent, false);
  moved.SetSiblingIndex(siblingIndex);
  if (before.rect.Empty()) return;  // it was under no canvas: nothing on screen to keep

  // Where it would land with no offset and no scale of its own, then corrected from there.
  const engine::Vec3 ownScale = moved.LocalScale();
  const engine::Vec2 offset = element.anchoredPosition;
  element.anchoredPosition = engine::Vec2(0);
  moved.SetLocalScale(engine::Vec3(1));
  const engine::UIFrame bare = element.Frame();
  // All three defaults are required, because an empty rectangle alone can also occur under a
  // canvas and is mended by the size correction below.
  if (bare.rect.Empty() && bare.scale == engine::Vec2(1) && bare.origin == engine::Vec2(0)) {
    element.anchoredPosition = offset;  // the new parent is under no canvas
    moved.SetLocalScale(ownScale);
    return;
  }
  // The corrections below divide by this scale. Both early exits put back the offset and scale
  // cleared for measuring; sizeDelta has not been touched yet.
  if (bare.scale.x == 0 || bare.scale.y == 0) {
    engine::Log::Warning("screens: " + moved.gameObject().Name() +
                         " moved under a parent scaled to nothing; its scale stays");
    element.anchoredPosition = offset;
    moved.SetLocalScale(ownScale);
    return;
  }
  // The gap between the origins is divided by the scale to turn it into the new parent's units:
  // 100 apart under a scale of 2 becomes an offset of 50.
  element.anchoredPosition = (before.origin - bare.origin) / bare.scale;
  // Makes up for anchors that span a different parent size: 200 wide before and 300 bare takes 100
  // off sizeDelta.
  element.sizeDelta += before.rect.Size() - bare.rect.Size();
  // The bare frame holds the new parent's scale alone, so the quotient is the element's own share:
  // 1 on screen under 2 gives 0.5. Depth scale is carried over.
  const engine::Vec2 scale = before.scale / bare.scale;
  moved.SetLocalScale({scale.x, scale.y, ownScale.z});
}

}  // namespace ScreenKit
