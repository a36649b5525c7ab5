// The kind every level ends with: the finish line.
#include "persistence/FinishLine.h"
#include "persistence/TrackObjectRegistry.h"
#include "platform/SceneKit.h"

namespace {

void BuildFinish(engine::GameObject& object, const TrackObjectEntry& item) {
  const float width = item.params.value("width", 12.0f);
  FinishLine& finish = object.AddComponent<FinishLine>();
  finish.pivotPoint = object.transform();
  object.SetTag("Finish");
  engine::SceneKit::AddBox(object, {width, 0.05f, 1.5f}, engine::Color{0.2f, 0.2f, 0.2f, 1});
  // A tall volume so the runner cannot pass beside or over it.
  engine::SceneKit::AddBoxCollider(object, {width, 6, 1.5f}, true);
}

const TrackObjectSchema& FinishParams() {
  static const TrackObjectSchema schema = {TrackObjectParam::Number("width", 1, 40, 12)};
  return schema;
}

std::string ValidateFinish(const nlohmann::json& params) {
  return ValidateTrackObjectParams(params, FinishParams());
}

}  // namespace

void RegisterCoreTrackObjects() {
  TrackObjectRegistry::Register("finish", {BuildFinish, ValidateFinish, &FinishParams()});
}
