/*
 * Each late update picks the live virtual camera, advances its shot and writes the result to this
 * object's transform and its Camera. A change of live camera starts a blend, and later updates run
 * its clock until `defaultBlend` ends it. With no live camera nothing is written.
 */
#include "platform/camera/CameraBrain.h"

#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/render/Camera.h"

namespace engine {
namespace {
float EaseInOut(float t) {
  t = Clamp01(t);
  return t * t * (3 - 2 * t);
}
}  // namespace

void CameraBrain::LateUpdate() {
  VirtualCamera* live = VirtualCamera::Live();
  if (!live) return;
  const float dt = Time::DeltaTime();
  if (live != _live.Get()) {
    if (_hasOutput && defaultBlend > 0) {
      // From the outgoing camera as it goes on moving; from the picture when a blend is cut.
      _outgoing = _blending ? Ref<VirtualCamera>() : _live;
      _from = _output;
      _blending = true;
      _blendElapsed = 0;
    } else {
      _blending = false;
    }
    _live = Ref<VirtualCamera>(live);
  } else if (_blending) {
    _blendElapsed += dt;
  }
  const CameraState incoming = live->UpdateState(dt);
  // Tested before the division below, so a `defaultBlend` set to 0 during a blend ends it and
  // never divides by zero.
  if (_blending && _blendElapsed >= defaultBlend) {
    _blending = false;
    _outgoing.Reset();
  }
  if (_blending) {
    if (VirtualCamera* outgoing = _outgoing.Get(); outgoing && outgoing->IsActiveAndEnabled()) {
      _from = outgoing->UpdateState(dt);
    }
    // A quarter of the blend time gives 0.0625 * 2.5, about 0.16 of the way.
    _output = CameraState::Lerp(_from, incoming, EaseInOut(_blendElapsed / defaultBlend));
  } else {
    _output = incoming;
  }
  _hasOutput = true;
  transform().SetPosition(_output.position);
  transform().SetRotation(_output.rotation);
  if (auto* camera = gameObject().GetComponent<Camera>()) {
    camera->fieldOfView = _output.fieldOfView;
    if (live->farClip > 0) camera->farClip = live->farClip;
  }
}

}  // namespace engine
