#include "candles/StationGainText.h"

#include "platform/GameObject.h"
#include "platform/Math.h"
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
      label->transform().SetLocalScale(engine::Vec3(1.5f * left));
    }
  }
  // Past the fade the time stops mattering; the largest float stays the largest float.
  textOnScreenTime = t + deltaTime;
}
