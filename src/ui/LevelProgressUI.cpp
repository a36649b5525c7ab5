/*
 * Turns the runner's z position into a share of the way to the finish line. Start fills in
 * references that are not set and stores the starting z, which Update then measures from.
 */
#include "ui/LevelProgressUI.h"

#include <string>

#include "movement/PlayerMovementController.h"
#include "persistence/FinishLine.h"
#include "platform/World.h"

void LevelProgressUI::SetLevelNumber(int levelNumber) {
  if (engine::Text* label = levelNumberTextField.Get()) {
    label->SetText("Level " + std::to_string(levelNumber));
  }
}

void LevelProgressUI::SetSliderValuePercent(float percent) {
  if (engine::Slider* bar = slider.Get()) bar->SetValue(percent, false);
}

void LevelProgressUI::Start() {
  if (!runner) {
    if (PlayerMovementController* player = PlayerMovementController::Instance()) {
      runner = player->transform();
    }
  }
  if (!finishLine) finishLine = engine::World::Current().FindObjectOfType<FinishLine>();
  if (engine::Transform* at = runner.Get()) _startZ = at->Position().z;
}

void LevelProgressUI::Update() {
  const engine::Transform* at = runner.Get();
  const FinishLine* finish = finishLine.Get();
  if (!at || !finish) return;
  const float length = finish->EndZ() - _startZ;
  // Avoids dividing by zero or filling backwards; the bar keeps its last value.
  if (length <= 0) return;
  // From z 10 to an end at 210, a runner at 60 gives 50 / 200 = 0.25.
  SetSliderValuePercent((at->Position().z - _startZ) / length);
}
