/*
 * Keeps a process-wide list of enabled virtual cameras, picks the live one from it and works out
 * each camera's shot. Enabling adds a camera with a fresh stamp, and disabling takes it out.
 * UpdateState settles rotation, then field of view, then position, because framing needs the first
 * two.
 */
#include "platform/camera/VirtualCamera.h"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/World.h"
#include "platform/camera/CameraNoise.h"
#include "platform/camera/FramingTransposer.h"

namespace engine {
namespace {
std::vector<Ref<VirtualCamera>> g_enabled;
uint64_t g_lastActivation = 0;

// Drops references that no longer resolve; Live relies on this when it uses each Get() unchecked.
void Prune() {
  std::erase_if(g_enabled, [](const Ref<VirtualCamera>& c) { return !c; });
}
}  // namespace

CameraState CameraState::Lerp(const CameraState& a, const CameraState& b, float t) {
  t = Clamp01(t);
  return {glm::mix(a.position, b.position, t), glm::slerp(a.rotation, b.rotation, t),
          a.fieldOfView + (b.fieldOfView - a.fieldOfView) * t};
}

void VirtualCamera::OnEnable() {
  _activation = ++g_lastActivation;
  Prune();
  g_enabled.push_back(Ref<VirtualCamera>(*this));
  // Without this a damped camera would glide in from wherever it stood when it was last switched
  // off.
  if (auto* framing = gameObject().GetComponent<FramingTransposer>()) framing->ResetDamping();
}

void VirtualCamera::OnDisable() {
  const ObjectId id = Id();
  std::erase_if(g_enabled, [&](const Ref<VirtualCamera>& c) { return !c || c.Id() == id; });
}

const std::vector<Ref<VirtualCamera>>& VirtualCamera::Enabled() {
  Prune();
  return g_enabled;
}

VirtualCamera* VirtualCamera::Live() {
  VirtualCamera* best = nullptr;
  for (const Ref<VirtualCamera>& ref : Enabled()) {
    VirtualCamera* c = ref.Get();
    if (!c->IsActiveAndEnabled()) continue;
    if (!best || c->priority > best->priority ||
        (c->priority == best->priority && c->_activation > best->_activation)) {
      best = c;
    }
  }
  return best;
}

float VirtualCamera::FieldOfViewFor(float aspect) const {
  if (!(maxHorizontalFieldOfView > 0) || !(aspect > 0)) return fieldOfView;
  // A limit of 90 degrees at aspect 2 gives 2 * atan(1 / 2), about 53 degrees, so a `fieldOfView`
  // of 60 narrows to 53. At aspect 0.5 the bound is about 127 and 60 stands.
  const float widest =
      glm::degrees(2 * std::atan(std::tan(glm::radians(maxHorizontalFieldOfView) * 0.5f) / aspect));
  return std::min(fieldOfView, widest);
}

Vec3 VirtualCamera::WorldFollowOffset() const {
  const Transform* followed = follow.Get();
  if (!offsetInTargetHeading || !followed) return followOffset;
  const Vec3 forward = followed->Rotation() * Vec3(0, 0, 1);
  if (forward.x * forward.x + forward.z * forward.z < 1e-8f) return followOffset;  // straight down
  // A target facing +x has a heading of 90 degrees, which turns the offset (0, 5, -10) into (-10,
  // 5, 0).
  const float heading = std::atan2(forward.x, forward.z);
  return glm::angleAxis(heading, Vec3(0, 1, 0)) * followOffset;
}

CameraState VirtualCamera::UpdateState(float deltaTime) {
  Transform& own = transform();
  Vec3 position = own.Position();
  Quat rotation = own.Rotation();
  const Transform* followed = follow.Get();
  const Transform* aimed = lookAt.Get();
  FramingTransposer* framing = gameObject().GetComponent<FramingTransposer>();
  const Vec3 offset = WorldFollowOffset();
  if (aimed && !framing) {
    // Aims from where the camera is about to be, not from where it stands, so the turn does not
    // lag behind the move.
    const Vec3 from = followed ? followed->Position() + offset : position;
    rotation = LookRotation(aimed->Position() - from);
  }
  const Vec2 screen = World::HasCurrent() ? Input::ScreenSize() : Vec2(0);
  const float fov = FieldOfViewFor(screen.y > 0 ? screen.x / screen.y : 0);
  if (followed && framing && framing->Enabled()) {
    position = framing->Place(followed->Position(), rotation, fov, position, deltaTime);
  } else if (followed) {
    position = followed->Position() + offset;
  }
  own.SetPosition(position);
  own.SetRotation(rotation);
  _state = {position, rotation, fov};
  // Noise goes into `_state` only. In the transform it would feed into the next update's starting
  // position and pile up.
  if (auto* noise = gameObject().GetComponent<CameraNoise>(); noise && noise->Enabled()) {
    noise->Apply(_state);
  }
  return _state;
}

}  // namespace engine
