/*
 * Places the picture anew each frame from the main camera's position and rotation.
 */
#include "liveops/BackgroundCanvas.h"

#include <cmath>

#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/render/Camera.h"

void BackgroundCanvas::LateUpdate() {
  const engine::Camera* camera = engine::Camera::Main();
  if (!camera) return;
  const engine::Transform& view = camera->transform();
  // Where the level horizon lies in the camera's own frame: straight ahead, flattened.
  const engine::Vec3 forward = view.Rotation() * engine::Vectors::Forward;
  engine::Vec3 flat(forward.x, 0, forward.z);
  if (glm::dot(flat, flat) < 1e-6f) flat = engine::Vectors::Forward;
  const engine::Vec3 local = glm::inverse(view.Rotation()) * glm::normalize(flat);
  // The tangent of the angle up to the horizon: a camera pitched 45 degrees down gives 1, so the
  // picture rises 300 at distance 300. Looking straight down, local.z is near 0 and the rise falls
  // back to 0.
  const float rise = local.z > 1e-3f ? local.y / local.z : 0;
  transform().SetPosition(view.Position() +
                          view.Rotation() * engine::Vec3(0, rise * planeDistance, planeDistance));
  transform().SetRotation(view.Rotation());
  // Scaling with the distance keeps the apparent size the same when planeDistance changes.
  transform().SetLocalScale(engine::Vec3(planeDistance));
}
