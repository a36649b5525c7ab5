// The kinds every level can use: the finish line and coins.
#include "candles/Coin.h"
#include "flow/FinishLine.h"
#include "persistence/TrackObjectRegistry.h"
#include "platform/SceneKit.h"
#include "platform/json/JsonRecord.h"

namespace {

// A coin is worth at most this much: the coins of a level add up to far less than an int.
constexpr int kMaxCoinValue = 1'000'000;
constexpr float kMaxFinishWidth = 100;

std::optional<int> CoinValue(const nlohmann::json& params) {
  auto it = params.find("value");
  return it == params.end() ? 1 : engine::JsonInt(*it, 1, kMaxCoinValue);
}

std::optional<float> FinishWidth(const nlohmann::json& params) {
  auto it = params.find("width");
  if (it == params.end()) return 12.0f;
  std::optional<float> width = engine::JsonFloat(*it, 0, kMaxFinishWidth);
  return width && *width > 0 ? width : std::nullopt;
}

std::string ValidateCoin(const nlohmann::json& params) {
  if (!CoinValue(params)) {
    return "\"value\" must be a whole number from 1 to " + std::to_string(kMaxCoinValue);
  }
  return "";
}

void BuildCoin(engine::GameObject& object, const TrackObjectEntry& item) {
  Coin& coin = object.AddComponent<Coin>();
  coin.coinValue = CoinValue(item.params).value_or(1);
  engine::SceneKit::AddCylinder(object, 0.45f, 0.12f, engine::Color{1.0f, 0.8f, 0.15f, 1});
  engine::SceneKit::AddSphereCollider(object, 0.6f, true);
}

void BuildFinish(engine::GameObject& object, const TrackObjectEntry& item) {
  const float width = FinishWidth(item.params).value_or(12.0f);
  FinishLine& finish = object.AddComponent<FinishLine>();
  finish.pivotPoint = object.transform();
  object.SetTag("Finish");
  engine::SceneKit::AddBox(object, {width, 0.05f, 1.5f}, engine::Color{0.2f, 0.2f, 0.2f, 1});
  // A tall volume so the runner cannot pass beside or over it.
  engine::SceneKit::AddBoxCollider(object, {width, 6, 1.5f}, true);
}

std::string ValidateFinish(const nlohmann::json& params) {
  if (!FinishWidth(params)) {
    return "\"width\" must be a positive number of at most " + std::to_string(int(kMaxFinishWidth));
  }
  return "";
}

}  // namespace

void RegisterCoreTrackObjects() {
  TrackObjectRegistry::Register("coin", {BuildCoin, ValidateCoin});
  TrackObjectRegistry::Register("finish", {BuildFinish, ValidateFinish});
}
