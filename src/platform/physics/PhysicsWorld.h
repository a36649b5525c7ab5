#pragma once
// Rigid bodies, colliders and trigger reports of one world. The world steps it once per
// fixed step, after the fixed updates:
//   1. bodies move: kinematic ones to where they were told, dynamic ones by gravity and
//      velocity;
//   2. dynamic bodies are pushed out of solid colliders that have no dynamic body;
//   3. a sweep along Z finds the overlapping pairs that report: a trigger on at least one
//      side, a rigid body (kinematic counts) on at least one side, not one body on both;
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
    ObjectId collider;  // null: a free slot
    uint32_t tag = 0;   // this registration, for the sweep
    // Refreshed every step.
    WorldShape shape;
    uint32_t body = kNone;
    ObjectId bodyObject;  // the body's object when it is a parent of the collider's
    bool live = false;    // playing this step (not marked for removal)
    bool trigger = false;
    bool wasTrigger = false;  // as of the step before, for this registration
    bool obstacle = false;    // solid and not on a dynamic body: stops dynamic bodies
  };
  struct BodySlot {
    ObjectId body;    // null: a free slot
    ObjectId object;  // the body's game object
    bool live = false;
    bool kinematic = false;
  };
  struct ObjectBody {  // which body moves the colliders of a game object
    uint32_t generation = 0;
    uint32_t slot = kNone;
  };

  void MoveBodies(float dt);
  void RefreshColliders();
  void ResolveContacts();
  void FindTriggerPairs();
  void PushOut(RigidBody& body, size_t first, size_t last);
  uint32_t FindBody(const Transform& from) const;

  Vec3 _gravity{0, -9.81f, 0};
  std::vector<ColliderSlot> _colliders;
  std::vector<uint32_t> _freeColliders;
  std::vector<SweepBroadphase::Proxy> _added;  // registered since the last step
  std::vector<Bounds> _boxes;                  // by collider slot, for the sweep
  std::vector<BodySlot> _bodies;
  std::vector<uint32_t> _freeBodies;
  std::vector<ObjectBody> _bodyOfObject;                // by game object id index
  std::vector<std::pair<uint32_t, uint32_t>> _dynamic;  // (body, collider) slots
  std::vector<TriggerPair> _found;
  std::vector<ObjectId> _turnedSolid;  // colliders that stopped being triggers this step
  SweepBroadphase _sweep;
  TriggerReporter _reporter;
  uint32_t _nextTag = 1;
  bool _stepping = false;
};

}  // namespace engine
