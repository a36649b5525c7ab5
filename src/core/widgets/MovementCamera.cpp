/*
 * Marks this camera shown and switches the handler, if set, to kGame.
 */
#include "core/widgets/MovementCamera.h"

void MovementCamera::ShowThisCamera() {
  _shown = true;
  if (VirtualCameraHandler* handler = virtualCameraHandler.Get()) {
    handler->ChangeCameraTo(VirtualCameraHandler::kGame);
  }
}
