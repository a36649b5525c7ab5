#pragma once
// Applies the admin panel's three display switches to the game scene when it starts: the
// green screen (the camera clears to its plain colour and the background picture hides),
// the fog, and the scene backdrop.
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Object.h"

namespace engine {
class Camera;
}

class AdminSceneController : public engine::Component {
  ENGINE_COMPONENT(AdminSceneController)

 public:
  engine::Ref<engine::GameObject> _sceneBackground;
  engine::Ref<engine::Camera> _camera;
  engine::Ref<engine::GameObject> _cameraBackground;
  int _greenScreenStatus = 0;
  int _fogStatus = 1;
  int _backgroundStatus = 1;

  void Start() override;
};
