/*
 * Swaps a switch's sprite, skipping a missing image without error.
 */
#include "ui/SettingsMenuController.h"

void SettingsMenuController::Show(engine::Image* image, bool open) const {
  if (image) image->sprite = open ? onImage : offImage;
}
