#pragma once
// Shakes a virtual camera on every camera-shake event (a knife cut): its noise starts at
// `intensity` and fades linearly to still over `time` seconds. A shake during a shake starts
// over at full intensity.
#include <limits>

#include "platform/Component.h"
#include "platform/Object.h"

namespace engine {
class CameraNoise;
class VirtualCamera;
}  // namespace engine

class CameraShaker : public engine::Component {
  ENGINE_COMPONENT(CameraShaker)

 public:
  engine::Ref<engine::VirtualCamera> shakeCamera;
  float intensity = 2;  // noise amplitude gain as a shake begins
  float time = 0.35f;   // seconds a shake lasts
  /// The shaking camera's noise; found on it at start when not set.
  engine::Ref<engine::CameraNoise> cameraNoise;

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;

  void ShakeCamera();
  /// Seconds since the last shake began; infinite before the first.
  float ShakeTime() const { return _shakeTime; }

 private:
  void SetGain(float gain) const;

  float _shakeTime = std::numeric_limits<float>::infinity();
  bool _subscribed = false;
};
