/*
 * Reads the stored display switches once at start and applies them to the camera, fog and
 * backdrop.
 */
#include "liveops/AdminSceneController.h"

#include "liveops/AdminManager.h"
#include "platform/World.h"
#include "platform/render/Camera.h"

// Any value but 0 counts as on. Unset references are skipped, while fog is set regardless. The
// backdrop follows its own switch, so it can stay visible with the green screen on.
void AdminSceneController::Start() {
  const AdminManager::DisplaySwitches stored = AdminManager::DisplaySwitches::Stored();
  _greenScreenStatus = stored.greenScreen;
  _fogStatus = stored.fog;
  _backgroundStatus = stored.background;
  const bool greenScreen = _greenScreenStatus != 0;
  if (engine::Camera* camera = _camera.Get()) {
    camera->clearMode =
        greenScreen ? engine::CameraClearMode::SolidColor : engine::CameraClearMode::Skybox;
  }
  if (engine::GameObject* picture = _cameraBackground.Get()) picture->SetActive(!greenScreen);
  engine::World::Current().renderSettings().fog = _fogStatus != 0;
  if (engine::GameObject* backdrop = _sceneBackground.Get()) {
    backdrop->SetActive(_backgroundStatus != 0);
  }
}
