/*
 * Records the name of the chosen view, even when no handler is set, and passes the switch on;
 * raising tweens this object's own transform.
 */
#include "core/widgets/CameraRaiser.h"

#include "platform/Transform.h"
#include "platform/tween/Tweens.h"

void CameraRaiser::Switch(int index) {
  // Indexed by the VirtualCameraHandler constants, so the order must follow them and index must
  // lie in 0..3.
  static const char* const kNames[] = {"game", "raising", "highscore", "business"};
  _live = kNames[index];
  if (VirtualCameraHandler* handler = virtualCameraHandler.Get()) handler->ChangeCameraTo(index);
}

void CameraRaiser::RaiseCamera(float cameraRaiseAmount, float cameraRaiseDuration) {
  engine::DOMove(transform(), transform().Position() + engine::Vec3(0, cameraRaiseAmount, 0),
                 cameraRaiseDuration)
      .SetEase(engine::Ease::Linear);
}
