/*
 * Finds out which hazard took each candle that leaves the chain, by comparing the chain from one
 * frame to the next. AfterFrame must run after each world step: it notes who touches a hazard,
 * charges the candles that are gone, then stores positions and the chain for the next call. A loss
 * goes to the candle's own recent touch, else to a hazard near its last place, else to what took
 * the rest of the batch. Touches, places and the cached hazard list are kept between frames for
 * this.
 */
#include "backends/headless/HazardLossWatcher.h"

#include <algorithm>

#include "core/EventManager.h"
#include "flow/SessionManager.h"
#include "movement/FrontStackMovementManager.h"
#include "platform/GameObject.h"
#include "platform/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"

namespace {

// A cut lands a frame or two after the blade's touch, a crusher's break a little later.
constexpr double kTouchLasts = 1.5;
// The last kind is the catch-all; HazardOf stops short of it, so no object is matched to it by
// name.
constexpr size_t kOther = HazardLossWatcher::kKinds.size() - 1;
// How far from a hazard's collider a candle's last place may be (a frame of running).
constexpr float kReach = 1.5f;

}  // namespace

HazardLossWatcher::HazardLossWatcher() {
  EventManager::LevelCompleted.Add(this, &HazardLossWatcher::OnLevelCompleted);
  EventManager::SessionLost.Add(this, &HazardLossWatcher::OnSessionLost);
}

// The events hold a pointer to this watcher, so both handlers are taken off before it goes away.
HazardLossWatcher::~HazardLossWatcher() {
  EventManager::LevelCompleted.Remove(this, &HazardLossWatcher::OnLevelCompleted);
  EventManager::SessionLost.Remove(this, &HazardLossWatcher::OnSessionLost);
}

// The track object the collider belongs to is named by its kind in the level file.
int HazardLossWatcher::HazardOf(const engine::Collider* c) {
  for (const engine::Transform* t = c ? &c->transform() : nullptr; t; t = t->Parent()) {
    const std::string& name = t->gameObject().Name();
    for (size_t k = 0; k < kOther; ++k) {
      if (name == kKinds[k]) return int(k);
    }
  }
  return -1;
}

int HazardLossWatcher::HazardAt(const engine::Vec3& place) {
  SessionManager* session = SessionManager::Instance();
  const engine::ObjectId scene = session ? session->Id() : engine::ObjectId{};
  // The search through the world's colliders is done once per session and kept as ids, since a
  // collider may be destroyed later; ids that no longer resolve are skipped below.
  if (scene != _hazardsOf) {
    _hazardsOf = scene;
    _hazards.clear();
    for (engine::Collider* c : engine::World::Current().FindObjectsOfType<engine::Collider>()) {
      if (const int kind = HazardOf(c); kind >= 0) _hazards.emplace_back(c->Id(), size_t(kind));
    }
  }
  int best = -1;
  float bestDistance = kReach;
  for (const auto& [id, kind] : _hazards) {
    auto* c = static_cast<engine::Collider*>(engine::ResolveObject(id));
    if (!c) continue;
    const engine::Bounds box = c->WorldBounds();
    // The point of the box closest to the place, which is the place itself when it lies inside,
    // giving distance 0. A candle 1 unit outside a box is within reach, one 2 units away is not.
    const engine::Vec3 nearest = glm::clamp(place, box.Min(), box.Max());
    const float distance = glm::length(nearest - place);
    if (distance <= bestDistance) {
      bestDistance = distance;
      best = int(kind);
    }
  }
  return best;
}

void HazardLossWatcher::AfterFrame(double time) {
  FrontStackMovementManager* stack = FrontStackMovementManager::Instance();
  _now.clear();
  if (stack) {
    for (const auto& body : stack->stackable) _now.push_back(body.Id());
  }
  // Who touches which hazard now.
  const auto inChain = [&](engine::ObjectId id) {
    return std::find(_now.begin(), _now.end(), id) != _now.end();
  };
  for (const engine::TriggerPair& pair : engine::World::Current().physics().TriggerPairs()) {
    // Either side of the pair may be the candle, so both orders are tried.
    for (const auto& [candle, other] : {std::pair(pair.a, pair.b), std::pair(pair.b, pair.a)}) {
      auto* collider = static_cast<engine::Collider*>(engine::ResolveObject(candle));
      engine::RigidBody* body = collider ? collider->AttachedRigidBody() : nullptr;
      if (!body || !inChain(body->Id())) continue;
      const int kind = HazardOf(static_cast<engine::Collider*>(engine::ResolveObject(other)));
      if (kind >= 0) _touched[body->Id().Key()] = Touch{size_t(kind), time};
    }
  }
  if (!_finished) {
    _left.clear();
    for (const engine::ObjectId& id : _chain) {
      if (std::find(_now.begin(), _now.end(), id) == _now.end()) _left.push_back(id);
    }
    // What took the batch: the hazard the earliest of them touched last.
    size_t batchKind = kOther;
    for (const engine::ObjectId& id : _left) {
      auto it = _touched.find(id.Key());
      // A touch at 10.0 s still explains a candle gone at 11.2 s, but not one gone at 11.6 s.
      if (it != _touched.end() && time - it->second.time <= kTouchLasts) {
        batchKind = it->second.kind;
        break;
      }
    }
    for (const engine::ObjectId& id : _left) {
      auto it = _touched.find(id.Key());
      if (it != _touched.end() && time - it->second.time <= kTouchLasts) {
        _losses[it->second.kind] += 1;
        continue;
      }
      auto place = _places.find(id.Key());
      const int there = place != _places.end() ? HazardAt(place->second) : -1;
      _losses[there >= 0 ? size_t(there) : batchKind] += 1;
    }
  }
  // Stored after the losses are settled and just for candles still in the chain, so a missing
  // candle keeps the place where it was last seen.
  for (const engine::ObjectId& id : _now) {
    if (auto* body = static_cast<engine::RigidBody*>(engine::ResolveObject(id))) {
      _places[id.Key()] = body->Position();
    }
  }
  _chain.swap(_now);
}
