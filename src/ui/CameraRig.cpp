/*
 * Keeps the camera at a fixed offset from its target, looking 10 units past it in z.
 */
#include "ui/CameraRig.h"

void MovementCamera::LateUpdate() {
  if (!target) return;
  transform().SetPosition(target->Position() + offset);
  // Reads the position set just above, so the move has to come first.
  transform().SetRotation(engine::LookRotation(target->Position() + engine::Vec3(0, 0, 10) -
                                               transform().Position()));
}
