/*
 * Turns level-file entries into pickup candles and coins. Each kind pairs a schema with a
 * validator and a builder, and RegisterCandleTrackObjects hands the three to the registry.
 * Validators return an empty string for good parameters and a message for bad ones. Builders read
 * the parameters again, so a default has to agree in all three.
 */
#include "candles/CandleTrackObjects.h"

#include <cmath>
#include <optional>
#include <string>

#include "candles/CandleAssets.h"
#include "candles/CandleFactory.h"
#include "candles/Coin.h"
#include "candles/CollectableCandle.h"
#include "candles/HazardArt.h"
#include "persistence/TrackObjectRegistry.h"
#include "platform/Log.h"
#include "platform/json/JsonRecord.h"
#include "platform/SceneKit.h"
#include "platform/World.h"

namespace {

// Sideways span a row or cluster may cover: the runner reaches from -4.5 to 4.5.
constexpr float kMaxSpan = 9;

using P = TrackObjectParam;

constexpr int kRowDefaultCount = 3;
constexpr float kRowDefaultSpacing = 1.5f;
constexpr int kClusterDefaultCount = 6;
constexpr float kClusterDefaultSpacing = 1.4f;

const TrackObjectSchema& CandleParams() {
  static const TrackObjectSchema schema = {P::Boolean("addToEnd", true)};
  return schema;
}
const TrackObjectSchema& RowParams() {
  static const TrackObjectSchema schema = {P::Integer("count", 1, 12, kRowDefaultCount),
                                           P::Boolean("along", false),
                                           P::Number("spacing", 1.2, 5, kRowDefaultSpacing)};
  return schema;
}
const TrackObjectSchema& ClusterParams() {
  static const TrackObjectSchema schema = {P::Integer("count", 1, 25, kClusterDefaultCount),
                                           P::Number("spacing", 1.2, 4, kClusterDefaultSpacing)};
  return schema;
}
const TrackObjectSchema& CoinParams() {
  static const TrackObjectSchema schema = {P::Integer("value", 1, 1000000, 1)};
  return schema;
}

// Rounds the square root up, which keeps a cluster about as wide as it is long: 6 candles give 3
// columns, 9 give 3 and 10 give 4.
int ClusterColumns(int count) { return static_cast<int>(std::ceil(std::sqrt(double(count)))); }

std::string ValidateCandle(const nlohmann::json& params) {
  return ValidateTrackObjectParams(params, CandleParams());
}

std::string ValidateRow(const nlohmann::json& params) {
  // The schema check must come first: the value() calls below throw when a parameter has the wrong
  // type.
  if (std::string bad = ValidateTrackObjectParams(params, RowParams()); !bad.empty()) return bad;
  const int count = params.value("count", kRowDefaultCount);
  const float spacing = params.value("spacing", kRowDefaultSpacing);
  // The gaps set the width, not the candles: 7 at 1.5 span exactly 9 and pass, 8 span 10.5 and
  // fail. A row along the track has no such limit.
  if (!params.value("along", false) && (count - 1) * spacing > kMaxSpan) {
    return "a row across the track of \"count\" x \"spacing\" must span at most 9 units";
  }
  return "";
}

std::string ValidateCluster(const nlohmann::json& params) {
  if (std::string bad = ValidateTrackObjectParams(params, ClusterParams()); !bad.empty()) {
    return bad;
  }
  const int count = params.value("count", kClusterDefaultCount);
  const float spacing = params.value("spacing", kClusterDefaultSpacing);
  // Full columns decide the width: 25 candles make 5 columns, so their spacing may be at most
  // 2.25.
  if ((ClusterColumns(count) - 1) * spacing > kMaxSpan) {
    return "a cluster of \"count\" x \"spacing\" must span at most 9 units across";
  }
  return "";
}

const CandleData& TrackCandleData() {
  // Copied once on first use, so the returned reference stays valid; the default list must hold at
  // least one type.
  static const CandleData data = CandleAssets::DefaultCandleData().front();
  return data;
}

// A group's candles read their scale as their own; the group itself stays unscaled.
void KeepUnscaled(engine::GameObject& object, const TrackObjectEntry& entry) {
  // With the group back at scale 1, the children's offsets stay in track units, as the span checks
  // assume.
  if (entry.scale != engine::Vec3(1)) {
    engine::Log::Warning(entry.kind + ": a scale is ignored, candles keep their own size");
    object.transform().SetLocalScale(engine::Vec3(1));
  }
}

void AddCandleAt(engine::GameObject& group, const engine::Vec3& local, int index) {
  engine::GameObject& object = engine::World::Current().CreateGameObject(
      "candle_" + std::to_string(index), &group.transform());
  object.transform().SetLocalPosition(local);
  CandleFactory::Build(object, TrackCandleData());
}

void BuildCandle(engine::GameObject& object, const TrackObjectEntry& entry) {
  CollectableCandle& candle = CandleFactory::Build(object, TrackCandleData());
  candle.addToEnd = entry.params.value("addToEnd", true);
}

void BuildRow(engine::GameObject& object, const TrackObjectEntry& entry) {
  KeepUnscaled(object, entry);
  const int count = entry.params.value("count", kRowDefaultCount);
  const float spacing = entry.params.value("spacing", kRowDefaultSpacing);
  const bool along = entry.params.value("along", false);
  for (int i = 0; i < count; ++i) {
    // Across the track the offsets are centred: 4 candles at 1.5 stand at -2.25, -0.75, 0.75 and
    // 2.25. Along it they start at the group's position: 0, 1.5, 3 and 4.5.
    const float offset = along ? i * spacing : (i - (count - 1) * 0.5f) * spacing;
    AddCandleAt(object, along ? engine::Vec3(0, 0, offset) : engine::Vec3(offset, 0, 0), i);
  }
}

void BuildCluster(engine::GameObject& object, const TrackObjectEntry& entry) {
  KeepUnscaled(object, entry);
  const int count = entry.params.value("count", kClusterDefaultCount);
  const float spacing = entry.params.value("spacing", kClusterDefaultSpacing);
  const int columns = ClusterColumns(count);
  // Integer division rounded up: 7 candles in 3 columns need (7 + 2) / 3 = 3 rows.
  const int rows = (count + columns - 1) / columns;
  for (int i = 0; i < count; ++i) {
    const int row = i / columns;
    const int column = i % columns;
    // The last row may be short and is centred by its own length: the seventh of 7 candles is
    // alone in its row, so inRow is 1 and x is 0.
    const int inRow = row == rows - 1 ? count - row * columns : columns;
    const float x = (column - (inRow - 1) * 0.5f) * spacing;
    const float z = (row - (rows - 1) * 0.5f) * spacing;
    AddCandleAt(object, engine::Vec3(x, 0, z), i);
  }
}

// A coin is worth at most this much: the coins of a level add up to far less than an int.
constexpr int kMaxCoinValue = 1'000'000;
// A missing value counts as 1; a present value that is not accepted gives an empty optional, which
// the validator reports.
std::optional<int> CoinValue(const nlohmann::json& params) {
  auto it = params.find("value");
  return it == params.end() ? 1 : engine::JsonInt(*it, 1, kMaxCoinValue);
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
  HazardArt::DressCoin(object);
}

}  // namespace

void RegisterCandleTrackObjects() {
  // The schemas are passed by address; they are function-local statics, so the pointers stay good
  // after this call.
  TrackObjectRegistry::Register("candle", {BuildCandle, ValidateCandle, &CandleParams()});
  TrackObjectRegistry::Register("candle_row", {BuildRow, ValidateRow, &RowParams()});
  TrackObjectRegistry::Register("candle_cluster",
                                {BuildCluster, ValidateCluster, &ClusterParams()});
  TrackObjectRegistry::Register("coin", {BuildCoin, ValidateCoin, &CoinParams()});
}
