/*
 * Runs two independent motions each frame: the station sweeps along X once its delay has run out,
 * and the blade turns about its own Z whatever the sweep does. Both speeds come from gameSettings
 * and are 0 while it is null.
 */
#include "candles/GroundSaw.h"

#include "candles/StationSettings.h"
#include "core/GameSettings.h"
#include "platform/Time.h"

void GroundSaw::Start() {
  TakeSceneSettings(gameSettings);
  _startPosition = transform().Position();
  _currentSwingDirection = sawSwingDirection;
}

void GroundSaw::Update() {
  const float dt = engine::Time::DeltaTime();
  if (!_started) {
    _delayCounter += dt;
    if (_delayCounter > startDelay) _started = true;
  } else if (swing) {
    engine::Transform& t = transform();
    const float x = t.Position().x;
    const float reach = sawSwingAmount;
    const float step = (gameSettings ? gameSettings->sawSwingSpeed : 0) * dt;
    const engine::Vec3& s = _startPosition;
    // The turning point becomes the new start, so the sweep stays on one side of the start.
    if (_currentSwingDirection == SawSwingDirection::Right) {
      if (x < s.x + reach) {
        t.SetPosition({x + step, s.y, s.z});
      } else {
        // Snapping to the end drops the overshoot: from X 0 with reach 3 it turns at exactly 3,
        // then sweeps left from 3 back to 0.
        t.SetPosition({s.x + reach, s.y, s.z});
        _currentSwingDirection = SawSwingDirection::Left;
        _startPosition = t.Position();
      }
    } else {
      if (x > s.x - reach) {
        t.SetPosition({x - step, s.y, s.z});
      } else {
        t.SetPosition({s.x - reach, s.y, s.z});
        _currentSwingDirection = SawSwingDirection::Right;
        _startPosition = t.Position();
      }
    }
  }
  if (engine::Transform* blade = sawMesh.Get()) {
    const float speed = gameSettings ? gameSettings->sawRotationSpeed : 0;
    blade->Rotate(engine::Vec3(0, 0, -speed * dt));
  }
}
