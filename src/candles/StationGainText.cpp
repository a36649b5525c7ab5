#include "candles/StationGainText.h"

#include <utility>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Text3D.h"

namespace {

// The labels already placed this frame, as screen boxes in pixels: a label that would cover
// one of them moves up above it, so two stations close together show both sums.
struct PlacedLabels {
  const engine::World* world = nullptr;
  int64_t frame = -1;
  std::vector<std::pair<engine::Vec2, engine::Vec2>> boxes;  // min, max
};

PlacedLabels& Placed() {
  static PlacedLabels placed;
  const engine::World* world = &engine::World::Current();
  const int64_t frame = engine::Time::FrameCount();
  if (placed.world != world || placed.frame != frame) {
    placed.world = world;
    placed.frame = frame;
    placed.boxes.clear();
  }
  return placed;
}

// How far up (in world units) `label`, `em` tall, must go to clear the labels placed this
// frame; records where it ends up.
float ClearOfPlacedLabels(const engine::Text3D& label, const engine::Camera& camera, float em) {
  const engine::Vec3 at = label.transform().Position();
  const engine::Vec3 centre = camera.WorldToScreenPoint(at);
  const engine::Vec3 above = camera.WorldToScreenPoint(at + camera.transform().Up() * em);
  const float height = above.y - centre.y;  // pixels per em
  if (centre.z <= 0 || height <= 0) return 0;
  const float width = height * 0.6f * float(label.VisibleText().size());
  engine::Vec2 min(centre.x - width * 0.5f, centre.y - height * 0.5f);
  engine::Vec2 max(centre.x + width * 0.5f, centre.y + height * 0.5f);
  PlacedLabels& placed = Placed();
  float lift = 0;
  // Placed boxes are few; going over them again after each move settles a stack.
  for (bool moved = true; moved;) {
    moved = false;
    for (const auto& [otherMin, otherMax] : placed.boxes) {
      if (max.x <= otherMin.x || min.x >= otherMax.x || max.y <= otherMin.y ||
          min.y >= otherMax.y) {
        continue;
      }
      const float up = otherMax.y - min.y;
      min.y += up;
      max.y += up;
      lift += up;
      moved = true;
    }
  }
  placed.boxes.emplace_back(min, max);
  return lift / height * em;
}

}  // namespace

std::string StationGainText::Format(float addedAmount) {
  std::string text = "+";
  text += std::to_string(engine::RoundToInt(addedAmount));
  text += '$';
  return text;
}

void StationGainText::AddToText(float amount) {
  engine::Text3D* label = text.Get();
  if (_addedAmount == 0 && label) label->gameObject().SetActive(true);
  _addedAmount += amount;
  if (label) label->SetText(Format(_addedAmount));
  textOnScreenTime = 0;
}

void StationGainText::Tick(float disappearDuration, float deltaTime) {
  const float t = textOnScreenTime;
  if (t < disappearDuration) {
    const float left = 1 - t / disappearDuration;
    if (engine::Text3D* label = text.Get()) {
      label->color.a = left;
      engine::Transform& t = label->transform();
      t.SetLocalScale(engine::Vec3(1.5f * left));
      // The label keeps a fixed share of the screen, so far off it is tall in the world:
      // half its height above the sign keeps it off the sign.
      if (const engine::Camera* camera = engine::Camera::Main()) {
        const float em = label->fontSize * engine::Text3D::kWorldUnitsPerPoint * t.LossyScale().y *
                         label->ScreenScaleThrough(*camera);
        engine::Vec3 at = t.LocalPosition();
        at.y = clearHeight + em * 0.5f;
        t.SetLocalPosition(at);
        at.y += ClearOfPlacedLabels(*label, *camera, em);
        t.SetLocalPosition(at);
      }
    }
  }
  // Past the fade the time stops mattering; the largest float stays the largest float.
  textOnScreenTime = t + deltaTime;
}
