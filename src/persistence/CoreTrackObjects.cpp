// The kind every level ends with, the finish line, and the place a live event may stand its
// gate (the summer gate); play builds nothing there, the level editor a marker.
#include "persistence/FinishLine.h"
#include "persistence/LevelEditorManager.h"
#include "persistence/TrackObjectRegistry.h"
#include "platform/SceneKit.h"
#include "platform/json/JsonRecord.h"

namespace {

// The limit for widths in level data; the range in FinishParams, 1 to 40, is narrower.
constexpr float kMaxFinishWidth = 100;

// A missing width means the default of 12, while a present but unusable one gives nullopt: {}
// yields 12, and {"width": 0} yields nullopt. ValidateFinish relies on this difference to report
// bad values and accept absent ones.
std::optional<float> FinishWidth(const nlohmann::json& params) {
  auto it = params.find("width");
  if (it == params.end()) return 12.0f;
  std::optional<float> width = engine::JsonFloat(*it, 0, kMaxFinishWidth);
  return width && *width > 0 ? width : std::nullopt;
}

void BuildFinish(engine::GameObject& object, const TrackObjectEntry& item) {
  // The fallback lets an object with a bad width still be built, at 12 units.
  const float width = FinishWidth(item.params).value_or(12.0f);
  FinishLine& finish = object.AddComponent<FinishLine>();
  finish.pivotPoint = object.transform();
  // FinishLine itself reacts to the "Player" tag on whatever enters; this tag marks the line.
  object.SetTag("Finish");
  engine::SceneKit::AddBox(object, {width, 0.05f, 1.5f}, engine::Color{0.2f, 0.2f, 0.2f, 1});
  // A tall volume so the runner cannot pass beside or over it.
  engine::SceneKit::AddBoxCollider(object, {width, 6, 1.5f}, true);
}

const TrackObjectSchema& FinishParams() {
  // Static because its address goes into the registry and must stay valid after this call.
  static const TrackObjectSchema schema = {TrackObjectParam::Number("width", 1, 40, 12)};
  return schema;
}

// An empty string means the parameters are fine; any other text is the complaint, as in
// ValidatePlace.
std::string ValidateFinish(const nlohmann::json& params) {
  if (!FinishWidth(params)) {
    return "\"width\" must be a positive number of at most " + std::to_string(int(kMaxFinishWidth));
  }
  return "";
}

void BuildEventGatePlace(engine::GameObject& object, const TrackObjectEntry&) {
  if (!LevelEditorManager::IsActive()) return;
  engine::SceneKit::AddBox(object, {10, 0.06f, 0.8f}, engine::Color{1.0f, 0.62f, 0.2f, 1});
}

void BuildWickSpot(engine::GameObject& object, const TrackObjectEntry&) {
  if (!LevelEditorManager::IsActive()) return;
  engine::SceneKit::AddBox(object, {1.8f, 0.06f, 1.8f}, engine::Color{1.0f, 0.85f, 0.3f, 1});
}

std::string ValidatePlace(const nlohmann::json& params) {
  return params.empty() ? "" : "takes no parameters";
}

}  // namespace

void RegisterCoreTrackObjects() {
  TrackObjectRegistry::Register("finish", {BuildFinish, ValidateFinish, &FinishParams()});
  // No schema, since ValidatePlace refuses any parameter at all.
  TrackObjectRegistry::Kind gate{BuildEventGatePlace, ValidatePlace, nullptr};
  gate.placeOnly = true;
  TrackObjectRegistry::Register(kEventGateKind, gate);
  TrackObjectRegistry::Kind wick{BuildWickSpot, ValidatePlace, nullptr};
  wick.placeOnly = true;
  TrackObjectRegistry::Register(kWickSpotKind, wick);
}
