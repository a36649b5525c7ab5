#include "backends/headless/AutoplayLanes.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "candles/CandleBurningZone.h"
#include "candles/CandleDropper.h"
#include "candles/CandleMeltingZone.h"
#include "candles/Coin.h"
#include "candles/CollectableCandle.h"
#include "candles/CollectableWick.h"
#include "candles/Crusher.h"
#include "candles/GlitterDropper.h"
#include "candles/GroundSaw.h"
#include "candles/MeshChangingDoor.h"
#include "candles/PackagingZone.h"
#include "flow/SessionManager.h"
#include "platform/GameObject.h"
#include "platform/World.h"
#include "platform/physics/Collider.h"
#include "platform/slicer/Knife.h"

namespace {

// A lying candle reaches this far to each side of the line it runs on.
constexpr float kCandleHalfLength = 0.65f;
// Kept between the chain and a hazard's edge: the chain swings a little.
constexpr float kHazardMargin = 0.6f;
constexpr float kLaneStep = 0.25f;
// New candles appear (knocked off, severed) and some vanish: survey again this often.
constexpr double kSurveySeconds = 2;

template <class T>
void AddVolumes(std::vector<LaneFeature>& out, float weight, bool hazard) {
  for (T* component : engine::World::Current().FindObjectsOfType<T>()) {
    for (engine::Collider* collider :
         component->gameObject().template GetComponentsInChildren<engine::Collider>()) {
      if (!collider->isTrigger) continue;
      const engine::Bounds b = collider->WorldBounds();
      out.push_back({b.Min().x, b.Max().x, b.Min().z, b.Max().z, weight, hazard});
      break;  // one volume per station
    }
  }
}

}  // namespace

void AutoplayLanes::Survey() {
  engine::World& world = engine::World::Current();
  _candles.clear();
  for (CollectableCandle* candle : world.FindObjectsOfType<CollectableCandle>()) {
    _candles.emplace_back(candle);
  }
  _coins.clear();
  for (Coin* coin : world.FindObjectsOfType<Coin>()) _coins.emplace_back(coin);
  _saws.clear();
  for (GroundSaw* saw : world.FindObjectsOfType<GroundSaw>()) _saws.emplace_back(saw);
  _fixed.clear();
  AddVolumes<CandleDropper>(_fixed, 4, false);
  AddVolumes<GlitterDropper>(_fixed, 3, false);
  AddVolumes<MeshChangingDoor>(_fixed, 3, false);
  AddVolumes<PackagingZone>(_fixed, 4, false);
  AddVolumes<CollectableWick>(_fixed, 2, false);
  AddVolumes<Crusher>(_fixed, -60, true);  // the head moves only up and down
  AddVolumes<CandleBurningZone>(_fixed, -25, true);
  AddVolumes<CandleMeltingZone>(_fixed, -20, true);
  // Knives: the blades that no saw carries.
  for (engine::Knife* knife : world.FindObjectsOfType<engine::Knife>()) {
    if (knife->gameObject().GetComponentInParent<GroundSaw>()) continue;
    if (auto* collider = knife->gameObject().GetComponent<engine::Collider>()) {
      const engine::Bounds b = collider->WorldBounds();
      _fixed.push_back({b.Min().x, b.Max().x, b.Min().z - 0.5f, b.Max().z + 0.5f, -40, true});
    }
  }
}

const std::vector<LaneFeature>& AutoplayLanes::Features(double realTime) {
  SessionManager* session = SessionManager::Instance();
  const engine::ObjectId scene = session ? session->Id() : engine::ObjectId{};
  if (scene != _surveyedScene || realTime - _surveyedAt >= kSurveySeconds) {
    Survey();
    _surveyedScene = scene;
    _surveyedAt = realTime;
  }
  _features = _fixed;
  for (const auto& ref : _candles) {
    const CollectableCandle* candle = ref.Get();
    if (!candle || !candle->collectable) continue;
    const engine::Vec3 p = candle->transform().Position();
    _features.push_back({p.x - 0.3f, p.x + 0.3f, p.z - 0.5f, p.z + 0.5f, 3, false});
  }
  for (const auto& ref : _coins) {
    if (const Coin* coin = ref.Get()) {
      const engine::Vec3 p = coin->transform().Position();
      _features.push_back({p.x - 0.3f, p.x + 0.3f, p.z - 0.5f, p.z + 0.5f, 0.3f, false});
    }
  }
  // A saw sweeps from its turning point: the start is the end it last turned at.
  for (const auto& ref : _saws) {
    const GroundSaw* saw = ref.Get();
    if (!saw) continue;
    const engine::Vec3 p = saw->transform().Position();
    float x0 = p.x, x1 = p.x;
    if (saw->swing) {
      const float s = saw->StartPosition().x;
      const bool right = saw->CurrentSwingDirection() == SawSwingDirection::Right;
      x0 = right ? s : s - saw->sawSwingAmount;
      x1 = right ? s + saw->sawSwingAmount : s;
    }
    _features.push_back({x0 - 0.1f, x1 + 0.1f, p.z - 1.5f, p.z + 1.5f, -60, true});
  }
  return _features;
}

float AutoplayLanes::Choose(const std::vector<LaneFeature>& features, const engine::Vec3& runner,
                            float chainFrontZ, int chainLength, float currentTarget, float minX,
                            float maxX) {
  // A long chain straightens slowly after a swerve, link by link: look further ahead for
  // hazards the longer it is.
  const float hazardAhead = chainFrontZ + 15 + 1.0f * static_cast<float>(chainLength);
  const float goodiesAhead = chainFrontZ + 30;
  // What lies in reach along the track, in the order given (so each lane's score adds up
  // the same way), with a goodie's worth for its distance worked out once.
  struct Near {
    float x0, x1;
    float worth;
    bool hazard;
  };
  thread_local std::vector<Near> near;
  near.clear();
  for (const LaneFeature& f : features) {
    if (f.hazard) {
      if (f.z1 < runner.z - 1 || f.z0 > hazardAhead) continue;
      near.push_back({f.x0, f.x1, f.weight, true});
    } else {
      if (f.z1 < chainFrontZ - 1 || f.z0 > goodiesAhead) continue;
      const float distance = std::max(0.0f, f.z0 - chainFrontZ);
      near.push_back({f.x0, f.x1, f.weight / (1 + distance * 0.1f), false});
    }
  }
  float bestX = currentTarget;
  float bestScore = -std::numeric_limits<float>::max();
  for (float x = minX; x <= maxX + 1e-4f; x += kLaneStep) {
    float score = -0.05f * std::abs(x - currentTarget) - 0.01f * std::abs(x);
    for (const Near& f : near) {
      if (f.hazard) {
        const float reach = kCandleHalfLength + kHazardMargin;
        if (x + reach > f.x0 && x - reach < f.x1) score += f.worth;
      } else {
        if (x + kCandleHalfLength < f.x0 || x - kCandleHalfLength > f.x1) continue;
        score += f.worth;
      }
    }
    if (score > bestScore + 1e-3f) {
      bestScore = score;
      bestX = x;
    }
  }
  return bestX;
}
