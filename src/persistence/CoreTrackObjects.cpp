// The kinds every level can use: the finish line and coins.
#include "candles/Coin.h"
#include "flow/FinishLine.h"
#include "persistence/TrackObjectRegistry.h"
#include "platform/SceneKit.h"

namespace {

std::string ValidateCoin(const nlohmann::json& params) {
  if (params.contains("value") && (!params["value"].is_number_integer() || params["value"] < 1)) {
    return "\"value\" must be a whole number of at least 1";
  }
  return "";
}

void BuildCoin(engine::GameObject& object, const TrackObjectEntry& item) {
  Coin& coin = object.AddComponent<Coin>();
  coin.coinValue = item.params.value("value", 1);
  engine::SceneKit::AddCylinder(object, 0.45f, 0.12f, engine::Color{1.0f, 0.8f, 0.15f, 1});
  engine::SceneKit::AddSphereCollider(object, 0.6f, true);
}

void BuildFinish(engine::GameObject& object, const TrackObjectEntry& item) {
  const float width = item.params.value("width", 12.0f);
  FinishLine& finish = object.AddComponent<FinishLine>();
  finish.pivotPoint = object.transform();
  object.SetTag("Finish");
  engine::SceneKit::AddBox(object, {width, 0.05f, 1.5f}, engine::Color{0.2f, 0.2f, 0.2f, 1});
  // A tall volume so the runner cannot pass beside or over it.
  engine::SceneKit::AddBoxCollider(object, {width, 6, 1.5f}, true);
}

std::string ValidateFinish(const nlohmann::json& params) {
  if (params.contains("width") && (!params["width"].is_number() || params["width"] <= 0)) {
    return "\"width\" must be a positive number";
  }
  return "";
}

}  // namespace

void RegisterCoreTrackObjects() {
  TrackObjectRegistry::Register("coin", {BuildCoin, ValidateCoin});
  TrackObjectRegistry::Register("finish", {BuildFinish, ValidateFinish});
}
