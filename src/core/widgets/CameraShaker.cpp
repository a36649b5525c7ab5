/*
 * Each camera-shake event only rewinds a timer; Update turns that timer into a noise gain every
 * frame. The event subscription follows the component's enabled state, with a flag keeping it to
 * one.
 */
#include "core/widgets/CameraShaker.h"

#include "core/EventManager.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Time.h"
#include "platform/camera/CameraNoise.h"
#include "platform/camera/VirtualCamera.h"

void CameraShaker::OnEnable() {
  if (_subscribed) return;
  EventManager::CameraShake.Add(this, &CameraShaker::ShakeCamera);
  _subscribed = true;
}

void CameraShaker::OnDisable() {
  if (!_subscribed) return;
  EventManager::CameraShake.Remove(this, &CameraShaker::ShakeCamera);
  _subscribed = false;
}

void CameraShaker::Start() {
  if (cameraNoise) return;
  if (engine::VirtualCamera* camera = shakeCamera.Get()) {
    cameraNoise = camera->gameObject().GetComponent<engine::CameraNoise>();
  }
}

void CameraShaker::ShakeCamera() {
  SetGain(intensity);
  _shakeTime = 0;
}

void CameraShaker::Update() {
  // The infinite starting timer fails this test, so the gain stays 0 until a first event. With the
  // default values, 0.175 s into a shake the gain is 1.
  if (_shakeTime < time) {
    SetGain(engine::Lerp(intensity, 0.0f, _shakeTime / time));
    _shakeTime += engine::Time::DeltaTime();
  } else {
    SetGain(0);
  }
}

void CameraShaker::SetGain(float gain) const {
  if (engine::CameraNoise* noise = cameraNoise.Get()) noise->amplitudeGain = gain;
}
