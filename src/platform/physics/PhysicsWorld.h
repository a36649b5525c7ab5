#pragma once
// Rigid bodies, colliders and trigger reports of one world. The world steps it once per
// fixed step, after the fixed updates:
//   1. bodies move: kinematic ones to where they were told, dynamic ones by gravity and
//      velocity;
//   2. dynamic bodies are pushed out of solid colliders that have no dynamic body;
//   3. a sweep along Z finds the overlapping pairs that report: a trigger on at least one
//      side, a rigid body (kinematic counts) on at least one side, not one body on both.
//      Colliders on a body and colliders without one sit in two sweeps, so two colliders
//      without a body are never even tested;
//   4. exits, then enters, then stays go to both sides. A new pair gets enter in its first
//      step and stay in every later step while it overlaps.
// A pair also ends (exit) when a side is disabled, deactivated or marked destroyed, or
// stops being a trigger; in that last case a pair that still counts begins again (enter).
// A collider removed before any step saw it go reports its exits from its OnDestroy.
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/Bounds.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/physics/Shapes.h"
#include "platform/physics/SweepBroadphase.h"
#include "platform/physics/TriggerReporter.h"

namespace engine {

class Collider;
class RigidBody;
class Transform;

enum class QueryTriggers : uint8_t { Include, Ignore };

struct RaycastHit {
  Collider* collider = nullptr;
  Vec3 point{0};
  Vec3 normal{0};
  float distance = 0;
};

class PhysicsWorld {
 public:
  PhysicsWorld() = default;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  Vec3 Gravity() const { return _gravity; }
  void SetGravity(const Vec3& gravity) { _gravity = gravity; }

  /// One fixed step: integration, contacts, then trigger enter / stay / exit reports.
  void Step(float dt);

  // Queries read the transforms as they are now and look at every collider once.
  /// The nearest collider the ray enters within `maxDistance`; a collider that holds the
  /// origin is not hit.
  std::optional<RaycastHit> Raycast(const Vec3& origin, const Vec3& direction, float maxDistance,
                                    QueryTriggers triggers = QueryTriggers::Include) const;
  /// Every collider whose shape touches the world box.
  std::vector<Collider*> OverlapBox(const Bounds& box,
                                    QueryTriggers triggers = QueryTriggers::Include) const;

  /// The trigger pairs overlapping as of the last step.
  const std::vector<TriggerPair>& TriggerPairs() const { return _reporter.Pairs(); }
  size_t ColliderCount() const { return _colliders.size() - _freeColliders.size(); }

  // Called by the components as they are enabled, disabled and destroyed.
  void Add(Collider& collider);
  void Remove(Collider& collider);
  void EndPairsOf(Collider& collider);
  void Add(RigidBody& body);
  void Remove(RigidBody& body);
  RigidBody* BodyOf(const Collider& collider) const;

 private:
  static constexpr uint32_t kNone = UINT32_MAX;

  struct ColliderSlot {
    Collider* pointer = nullptr;  // a collider leaves (Remove) before it is freed
    ObjectId collider;            // null: a free slot
    uint32_t tag = 0;             // this registration, for the sweep
    // Refreshed every step.
    uint32_t body = kNone;
    ObjectId bodyObject;  // the body's object when it is a parent of the collider's
    // The body found for it, good while no transform up its chain changed after
    // `bodyAt` (Transform::Clock()) and no body came or went (`bodyEpoch`).
    uint32_t foundBody = kNone;
    uint32_t bodyEpoch = 0;
    uint64_t bodyAt = 0;
    bool live = false;  // playing this step (not marked for removal)
    bool trigger = false;
    bool wasTrigger = false;  // as of the step before, for this registration
    bool obstacle = false;    // solid and not on a dynamic body: stops dynamic bodies
    bool placed = false;      // in one of the two sweeps
    bool onBody = false;      // which one: _bodySweep, else _stillSweep
    unsigned hooks = 0;       // trigger hooks of the objects its reports go to
    WorldShape shape;
    // For a box: what `shape` was made from, so a box that did not move keeps it.
    uint64_t shapeAt = 0;  // Transform::Clock(); 0: made otherwise
    Vec3 shapeSize{0};
    Vec3 shapeCenter{0};
  };
  struct BodySlot {
    ObjectId body;       // null: a free slot
    ObjectId object;     // the body's game object
    unsigned hooks = 0;  // that object's, as of this step
    bool live = false;
    bool kinematic = false;
  };
  struct ObjectBody {  // which body moves the colliders of a game object
    uint32_t generation = 0;
    uint32_t slot = kNone;
  };

  void MoveBodies(float dt);
  void RefreshColliders();
  void RefreshShape(ColliderSlot& slot, const Collider& collider);
  void ResolveContacts();
  void FindTriggerPairs();
  /// Puts _found in the order of the reports (TriggerReporter::Before) without comparing
  /// ids: by each collider's rank among the registered ones.
  void SortFound();
  void RankColliders();
  void PushOut(RigidBody& body, size_t first, size_t last);
  uint32_t FindBody(const Transform& from) const;

  Vec3 _gravity{0, -9.81f, 0};
  std::vector<ColliderSlot> _colliders;
  std::vector<uint32_t> _freeColliders;
  std::vector<Bounds> _boxes;                        // by collider slot, for the sweeps
  std::vector<SweepBroadphase::Proxy> _addedOnBody;  // joining a sweep this step
  std::vector<SweepBroadphase::Proxy> _addedStill;
  std::vector<BodySlot> _bodies;
  std::vector<uint32_t> _freeBodies;
  std::vector<ObjectBody> _bodyOfObject;                // by game object id index
  std::vector<std::pair<uint32_t, uint32_t>> _dynamic;  // (body, collider) slots
  std::vector<TriggerPair> _found;
  std::vector<std::pair<uint32_t, uint32_t>> _foundSlots;  // (a, b) collider slots of _found
  std::vector<uint32_t> _rank;    // by collider slot: place in the order of collider ids
  bool _ranksStale = true;        // a collider came or went since the ranks were made
  std::vector<uint32_t> _ranked;  // collider slots in rank order
  std::vector<uint32_t> _bucketEnd;
  std::vector<uint32_t> _orderA;
  std::vector<uint32_t> _orderB;
  std::vector<TriggerPair> _sorted;
  uint32_t _bodyEpoch = 1;             // moves on whenever a body comes or goes
  uint64_t _hooksAt = 0;               // GameObject::HookGrowth() when this step read the hooks
  std::vector<ObjectId> _turnedSolid;  // colliders that stopped being triggers this step
  // Colliders on a body, and those without one (they rarely move, so their sweep is sorted
  // again only when one of them moved, came or went).
  SweepBroadphase _bodySweep;
  SweepBroadphase _stillSweep;
  bool _stillChanged = false;
  TriggerReporter _reporter;
  uint32_t _nextTag = 1;
  bool _stepping = false;
};

}  // namespace engine
