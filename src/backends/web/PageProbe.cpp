#include "backends/web/PageProbe.h"

#include <nlohmann/json.hpp>

#include "core/ControlNames.h"
#include "flow/SessionManager.h"
#include "movement/PlayerMovementController.h"
#include "movement/SwerveInputManager.h"
#include "persistence/SaveData.h"
#include "persistence/SaveSystemManager.h"
#include "platform/GameObject.h"
#include "platform/Pressable.h"
#include "platform/World.h"
#include "platform/ui/InputField.h"

namespace web {
namespace {

// Shown, pressable, and the session waits for it with the swerve on (the menu's input
// delay is over): a tap on it now starts the run.
bool StartTakesPresses() {
  SessionManager* session = SessionManager::Instance();
  if (!session || !session->IsWaitingForStartInput()) return false;
  if (session->swerveInputManager && !session->swerveInputManager->GetInputEnabled()) {
    return false;
  }
  const engine::GameObject* start =
      engine::World::Current().FindGameObject(ControlNames::kStartButton);
  if (!start || !start->ActiveInHierarchy()) return false;
  const engine::Pressable* control = engine::FindPressable(*start);
  return control && control->CanBePressed();
}

// The text field on screen (the brand's name): whether it is being edited, and its text.
nlohmann::ordered_json TextField() {
  for (const engine::InputField* field :
       engine::World::Current().FindObjectsOfType<engine::InputField>()) {
    if (!field->gameObject().ActiveInHierarchy() || !field->interactable) continue;
    return {{"focused", field->IsFocused()}, {"text", field->text()}};
  }
  return nullptr;
}

}  // namespace

std::string PageProbe::Json(long long frames) {
  nlohmann::ordered_json probe;
  probe["frames"] = frames;
  const SaveSystemManager* saves = SaveSystemManager::Instance();
  const SaveData* data = saves ? saves->GetSaveData() : nullptr;
  probe["level"] = data ? data->levelNumber : 0;
  probe["money"] = data ? data->coin : 0;
  const PlayerMovementController* runner = PlayerMovementController::Instance();
  const engine::Vec3 at = runner ? runner->transform().Position() : engine::Vec3(0);
  probe["runnerX"] = at.x;
  probe["runnerZ"] = at.z;
  probe["targetX"] = runner ? runner->TargetXOffset() : 0.0f;
  probe["moving"] = runner && runner->IsMoving();
  probe["startTakesPresses"] = StartTakesPresses();
  probe["textField"] = TextField();
  return probe.dump();
}

}  // namespace web
