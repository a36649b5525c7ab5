#include "candles/StationGainText.h"

#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Text3D.h"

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
      }
    }
  }
  // Past the fade the time stops mattering; the largest float stays the largest float.
  textOnScreenTime = t + deltaTime;
}
