/*
 * Runs the fixed step over two slot arrays, bodies and colliders: bodies move, collider shapes and
 * sweeps are refreshed, dynamic bodies are pushed out of obstacles, and trigger pairs are
 * gathered, sorted and handed to the reporter. The order matters because each stage reads what the
 * one before it wrote. The lists passed between stages hold slot indices, and freed slots are
 * reused, so tags, generations and epochs tell a new occupant from an old one. Raycast and
 * OverlapBox stay outside this path: they compute shapes afresh instead of using those kept by the
 * step.
 */
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <cassert>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"

namespace engine {
namespace {

// The cast is unchecked, so T has to match the type whose id was stored; callers still test the
// result for null.
template <class T>
T* Resolve(ObjectId id) {
  return static_cast<T*>(ResolveObject(id));
}

bool MarkedForRemoval(const Component& c) {
  return c.IsDestroyed() || c.gameObject().IsDestroyed();
}

// Compares exactly, without a tolerance, so that even a tiny move of a still collider gets its
// sweep updated.
bool SameBox(const Bounds& a, const Bounds& b) {
  return a.center == b.center && a.extents == b.extents;
}

// A pass settles only the deepest contact, so a body sunk into both a floor and a wall needs at
// least two. The limit bounds the work; overlap left after the last pass waits for the next step.
constexpr int kContactPasses = 4;

}  // namespace

void PhysicsWorld::Step(float dt) {
  assert(!_stepping && "PhysicsWorld::Step called while a step is running");
  _stepping = true;
  MoveBodies(dt);
  RefreshColliders();
  ResolveContacts();
  FindTriggerPairs();
  _stepping = false;
  SortFound();
  _reporter.Report(_found, _turnedSolid, _hooksAt);
}

void PhysicsWorld::MoveBodies(float dt) {
  for (BodySlot& slot : _bodies) {
    // Cleared before the early exits, so a free slot or a body marked for removal counts as absent
    // when the colliders look up their body.
    slot.live = false;
    if (slot.body.IsNull()) continue;
    auto* body = Resolve<RigidBody>(slot.body);
    if (!body || MarkedForRemoval(*body)) continue;
    slot.live = true;
    slot.kinematic = body->isKinematic;
    slot.hooks = body->gameObject().Hooks();
    Transform& t = body->transform();
    if (body->_targetPosition) t.SetPosition(*body->_targetPosition);
    if (body->_targetRotation) t.SetRotation(*body->_targetRotation);
    body->_targetPosition.reset();
    body->_targetRotation.reset();
    // Taken and cleared before the kinematic exit, so force put on a kinematic body does not pile
    // up and act at once when it turns dynamic.
    const Vec3 force = body->_force;
    body->_force = Vec3(0);
    if (body->isKinematic) continue;

    assert(body->mass > 0 && "RigidBody.mass must be positive");
    const float mass = body->mass > 0 ? body->mass : 1.0f;
    // Velocity changes first and the move uses the new value: from rest, with gravity -9.81 and dt
    // 0.02, velocity becomes -0.1962 and the body drops 0.003924 in this step.
    body->velocity += ((body->useGravity ? _gravity : Vec3(0)) + force / mass) * dt;
    t.SetPosition(t.Position() + body->velocity * dt);

    Vec3& spin = body->angularVelocity;
    if (body->freezeRotationX) spin.x = 0;
    if (body->freezeRotationY) spin.y = 0;
    if (body->freezeRotationZ) spin.z = 0;
    // The spin vector's length is the turning rate and its direction the axis. The test for a
    // positive rate avoids dividing by zero, and multiplying on the left turns the body about
    // world axes.
    const float rate = glm::length(spin);
    if (rate > 0) t.SetRotation(glm::angleAxis(rate * dt, spin / rate) * t.Rotation());
  }
}

void PhysicsWorld::RefreshColliders() {
  _hooksAt = GameObject::HookGrowth();
  _boxes.resize(_colliders.size());
  _turnedSolid.clear();
  for (size_t i = 0; i < _colliders.size(); ++i) {
    ColliderSlot& slot = _colliders[i];
    // Has to be read before live and trigger are overwritten, as they still hold the previous
    // step's state. A reused slot starts with live false, so it inherits nothing from its last
    // occupant.
    slot.wasTrigger = slot.live && slot.trigger;
    slot.live = false;
    if (slot.collider.IsNull()) continue;
    Collider* collider = slot.pointer;
    assert(Resolve<Collider>(slot.collider) == collider &&
           "a collider was removed without being disabled first");
    // Comes before the removal check because a collider about to go may still have a proxy in a
    // sweep, which reads its box from _boxes.
    RefreshShape(slot, *collider);
    if (slot.placed && !slot.onBody && !SameBox(_boxes[i], slot.shape.box)) _stillChanged = true;
    _boxes[i] = slot.shape.box;
    if (MarkedForRemoval(*collider)) continue;
    slot.live = true;
    slot.trigger = collider->isTrigger;
    if (slot.wasTrigger && !slot.trigger) _turnedSolid.push_back(slot.collider);
    const Transform& transform = collider->transform();
    if (slot.bodyAt == 0 || slot.bodyEpoch != _bodyEpoch ||
        !transform.UnchangedSince(slot.bodyAt)) {
      slot.foundBody = FindBody(transform);
      slot.bodyAt = Transform::Clock();
      slot.bodyEpoch = _bodyEpoch;
    }
    slot.body = slot.foundBody;
    // Only the body used in this step is dropped; foundBody stays, so the cached search remains
    // valid until a body comes or goes or the transform chain changes.
    if (slot.body != kNone && !_bodies[slot.body].live) slot.body = kNone;
    slot.bodyObject = {};
    slot.hooks = collider->gameObject().Hooks();
    // Filled in only when the body sits on another object, so a collider on the body's own object
    // does not name that object twice.
    if (slot.body != kNone && _bodies[slot.body].object != collider->gameObject().Id()) {
      slot.bodyObject = _bodies[slot.body].object;
      slot.hooks |= _bodies[slot.body].hooks;
    }
    // A solid collider on a kinematic body still blocks, while one on a dynamic body does not, so
    // two dynamic bodies never push each other.
    slot.obstacle = !slot.trigger && (slot.body == kNone || _bodies[slot.body].kinematic);
    const bool onBody = slot.body != kNone;
    if (slot.placed && slot.onBody == onBody) continue;
    // New, or it gained or lost its body: the sweep it leaves drops it in its update.
    if (!onBody || (slot.placed && !slot.onBody)) _stillChanged = true;
    slot.placed = true;
    slot.onBody = onBody;
    (onBody ? _addedOnBody : _addedStill).push_back({uint32_t(i), slot.tag});
  }
  // Decides whether a proxy still belongs to a sweep. The tag catches reuse: if slot 7 held tag 12
  // and was given out again with tag 40, the old proxy fails the test although its index is valid.
  const auto member = [&](bool onBody) {
    return [this, onBody](const SweepBroadphase::Proxy& p) {
      return p.id < _colliders.size() && _colliders[p.id].tag == p.tag &&
             _colliders[p.id].onBody == onBody;
    };
  };
  _bodySweep.Update(_boxes, member(true), _addedOnBody);
  // Whatever was put in _addedStill also set _stillChanged, so clearing both lists below cannot
  // lose a newcomer when this update is skipped.
  if (_stillChanged) _stillSweep.Update(_boxes, member(false), _addedStill);
  _stillChanged = false;
  _addedOnBody.clear();
  _addedStill.clear();
}

// Most colliders of a level are boxes that never move: theirs stays, read again only when
// the box's size or centre or a transform up its chain changed.
void PhysicsWorld::RefreshShape(ColliderSlot& slot, const Collider& collider) {
  const auto* box = ComponentCast<BoxCollider>(const_cast<Collider*>(&collider));
  if (!box) {
    slot.shapeAt = 0;
    slot.shape = collider.ComputeWorldShape();
    return;
  }
  // Size and centre are plain fields that can be written without touching the transform's clock,
  // so they are compared by value next to the transform check.
  if (slot.shapeAt != 0 && box->size == slot.shapeSize && box->center == slot.shapeCenter &&
      box->transform().UnchangedSince(slot.shapeAt)) {
    return;
  }
  slot.shape = box->ComputeWorldShape();
  slot.shapeAt = Transform::Clock();
  slot.shapeSize = box->size;
  slot.shapeCenter = box->center;
}

void PhysicsWorld::ResolveContacts() {
  _dynamic.clear();
  for (size_t i = 0; i < _colliders.size(); ++i) {
    const ColliderSlot& slot = _colliders[i];
    if (slot.live && !slot.trigger && slot.body != kNone && !_bodies[slot.body].kinematic) {
      _dynamic.emplace_back(slot.body, uint32_t(i));
    }
  }
  if (_dynamic.empty()) return;
  // Sorting brings one body's colliders together: (2,9), (0,4), (2,1) become (0,4), (2,1), (2,9),
  // so body 2 is handled once with the range from 1 up to but not including 3.
  std::sort(_dynamic.begin(), _dynamic.end());
  for (size_t first = 0; first < _dynamic.size();) {
    size_t last = first;
    while (last < _dynamic.size() && _dynamic[last].first == _dynamic[first].first) ++last;
    if (auto* body = Resolve<RigidBody>(_bodies[_dynamic[first].first].body)) {
      PushOut(*body, first, last);
    }
    first = last;
  }
  // The pushes changed boxes after the sweep was updated, so it is sorted again before trigger
  // pairs are read from it. The early return above can skip this, since without dynamic colliders
  // nothing was pushed.
  _bodySweep.Resort(_boxes);
}

// Moves a dynamic body out of the solid colliders it sank into, deepest contact first, and
// takes the speed into each surface away (with some of the sliding speed, for friction).
void PhysicsWorld::PushOut(RigidBody& body, size_t first, size_t last) {
  for (int pass = 0; pass < kContactPasses; ++pass) {
    std::optional<Contact> deepest;
    for (size_t k = first; k < last; ++k) {
      const WorldShape& shape = _colliders[_dynamic[k].second].shape;
      const auto consider = [&](uint32_t id) {
        const ColliderSlot& other = _colliders[id];
        // The obstacle test also leaves out the body's own colliders, because they sit on a
        // dynamic body.
        if (!other.live || !other.obstacle) return;
        std::optional<Contact> contact = ShapeContact(shape, other.shape);
        if (contact && (!deepest || contact->depth > deepest->depth)) deepest = contact;
      };
      _stillSweep.Query(shape.box, consider);
      _bodySweep.Query(shape.box, consider);
    }
    if (!deepest) return;
    const Vec3 push = deepest->normal * deepest->depth;
    body.transform().SetPosition(body.transform().Position() + push);
    // Shifts all the body's solid shapes along with it, so the next pass and the trigger search
    // see the new place without computing the shapes again.
    for (size_t k = first; k < last; ++k) {
      const uint32_t id = _dynamic[k].second;
      _colliders[id].shape.Translate(push);
      _colliders[id].shapeAt = 0;  // made afresh next step
      _boxes[id] = _colliders[id].shape.box;
    }
    // Negative means moving into the surface; otherwise the velocity is left alone. With velocity
    // (3,-2,0), normal (0,1,0) and friction 0.5, into is -2, the sliding speed 3 and the loss 1,
    // which leaves (2,0,0). A loss of at least the sliding speed stops the body.
    const float into = glm::dot(body.velocity, deepest->normal);
    if (into < 0) {
      const Vec3 sliding = body.velocity - deepest->normal * into;
      const float speed = glm::length(sliding);
      const float loss = std::max(0.0f, body.friction) * -into;
      body.velocity = speed > loss ? sliding * ((speed - loss) / speed) : Vec3(0);
    }
  }
}

void PhysicsWorld::FindTriggerPairs() {
  _found.clear();
  _foundSlots.clear();
  const auto consider = [&](uint32_t p, uint32_t q) {
    const ColliderSlot* x = &_colliders[p];
    const ColliderSlot* y = &_colliders[q];
    if (!x->live || !y->live || (!x->trigger && !y->trigger)) return;
    if (x->body == kNone && y->body == kNone) return;
    if (x->body == y->body) return;  // two colliders of one body never pair
    if (!ShapesOverlap(x->shape, y->shape)) return;
    // Puts the smaller key first, so the same two colliders give the same pair whichever one the
    // sweep names first. The slot indices are swapped too, to keep _foundSlots in line with
    // _found.
    if (y->collider.Key() < x->collider.Key()) {
      std::swap(x, y);
      std::swap(p, q);
    }
    _found.push_back(TriggerPair{x->collider, y->collider, x->bodyObject, y->bodyObject, false,
                                 false, x->hooks | y->hooks});
    _foundSlots.emplace_back(p, q);
  };
  _bodySweep.ForEachPair(consider);
  SweepBroadphase::ForEachPairBetween(_bodySweep, _stillSweep, consider);
}

void PhysicsWorld::RankColliders() {
  _ranked.clear();
  for (uint32_t i = 0; i < _colliders.size(); ++i) {
    if (!_colliders[i].collider.IsNull()) _ranked.push_back(i);
  }
  std::sort(_ranked.begin(), _ranked.end(), [&](uint32_t x, uint32_t y) {
    return _colliders[x].collider.Key() < _colliders[y].collider.Key();
  });
  // Inverts the sorted list: keys 30, 10, 20 in slots 0, 1, 2 give _ranked 1, 2, 0 and _rank 2, 0,
  // 1. Free slots keep 0, which is not read because pairs hold live colliders only.
  _rank.assign(_colliders.size(), 0);
  for (uint32_t r = 0; r < _ranked.size(); ++r) _rank[_ranked[r]] = r;
  _ranksStale = false;
}

void PhysicsWorld::SortFound() {
  if (_found.size() < 2) return;
  if (_ranksStale) RankColliders();
  // Two stable counting sorts, by the second collider's rank and then by the first's:
  // linear in the pairs and the colliders, where one collider (the platform) may have
  // hundreds of pairs.
  const auto byRank = [&](const std::vector<uint32_t>& from, std::vector<uint32_t>& to,
                          auto slotOf) {
    // Counts go one place to the right, so after the running sum entry r is where rank r starts.
    // For ranks 1, 0, 1 the counts 0, 1, 2 become 0, 1, 3: rank 0 starts at 0 and rank 1 at 1, and
    // each start moves on as places fill.
    _bucketEnd.assign(_ranked.size() + 1, 0);
    for (const uint32_t k : from) ++_bucketEnd[_rank[slotOf(k)] + 1];
    for (size_t r = 1; r < _bucketEnd.size(); ++r) _bucketEnd[r] += _bucketEnd[r - 1];
    to.resize(from.size());
    for (const uint32_t k : from) to[_bucketEnd[_rank[slotOf(k)]]++] = k;
  };
  _orderA.resize(_found.size());
  for (uint32_t k = 0; k < _orderA.size(); ++k) _orderA[k] = k;
  byRank(_orderA, _orderB, [&](uint32_t k) { return _foundSlots[k].second; });
  byRank(_orderB, _orderA, [&](uint32_t k) { return _foundSlots[k].first; });
  _sorted.clear();
  for (const uint32_t k : _orderA) _sorted.push_back(_found[k]);
  // _foundSlots is not reordered, so from here on its entries no longer line up with those of
  // _found.
  _found.swap(_sorted);
}

// The first link met on the way up wins, so a body on the object itself comes before one on a
// parent. A different generation means the index now belongs to another object, and that link is
// passed over.
uint32_t PhysicsWorld::FindBody(const Transform& from) const {
  for (const Transform* t = &from; t; t = t->Parent()) {
    const ObjectId id = t->gameObject().Id();
    if (id.index >= _bodyOfObject.size()) continue;
    const ObjectBody& link = _bodyOfObject[id.index];
    if (link.generation == id.generation && link.slot != kNone) return link.slot;
  }
  return kNone;
}

RigidBody* PhysicsWorld::BodyOf(const Collider& collider) const {
  const uint32_t slot = FindBody(collider.transform());
  return slot == kNone ? nullptr : Resolve<RigidBody>(_bodies[slot].body);
}

// ---- registration --------------------------------------------------------------------

void PhysicsWorld::Add(Collider& collider) {
  assert(collider._physicsSlot == Collider::kUnregistered &&
         "Collider registered twice: only OnEnable adds it");
  uint32_t slot = 0;
  if (!_freeColliders.empty()) {
    slot = _freeColliders.back();
    _freeColliders.pop_back();
  } else {
    slot = uint32_t(_colliders.size());
    _colliders.emplace_back();
  }
  // An emptied slot has tag 0, so the counter skips 0 when it wraps; a registration with that tag
  // could not be told from a free slot.
  if (_nextTag == 0) _nextTag = 1;
  _colliders[slot] = ColliderSlot{};
  _colliders[slot].collider = collider.Id();
  _colliders[slot].pointer = &collider;
  _colliders[slot].tag = _nextTag++;
  _ranksStale = true;
  collider._physicsSlot = slot;
}

void PhysicsWorld::Remove(Collider& collider) {
  const uint32_t slot = collider._physicsSlot;
  if (slot == Collider::kUnregistered) return;
  // The proxy itself stays in its sweep until the next update, where the cleared tag no longer
  // matches. The still sweep has to be told to run that update; the body sweep does so every step.
  if (_colliders[slot].placed && !_colliders[slot].onBody) _stillChanged = true;
  _colliders[slot] = ColliderSlot{};
  _ranksStale = true;
  _freeColliders.push_back(slot);
  collider._physicsSlot = Collider::kUnregistered;
}

void PhysicsWorld::EndPairsOf(Collider& collider) { _reporter.EndPairsOf(collider.Id()); }

void PhysicsWorld::Add(RigidBody& body) {
  assert(body._physicsSlot == RigidBody::kUnregistered &&
         "RigidBody registered twice: only OnEnable adds it");
  uint32_t slot = 0;
  if (!_freeBodies.empty()) {
    slot = _freeBodies.back();
    _freeBodies.pop_back();
  } else {
    slot = uint32_t(_bodies.size());
    _bodies.emplace_back();
  }
  const ObjectId object = body.gameObject().Id();
  _bodies[slot] = BodySlot{body.Id(), object};
  // Makes every collider search for its body again in the next refresh, since the new body may be
  // nearer than the one it had found.
  ++_bodyEpoch;
  body._physicsSlot = slot;
  if (object.index >= _bodyOfObject.size()) _bodyOfObject.resize(object.index + 1);
  ObjectBody& link = _bodyOfObject[object.index];
  // The second body keeps its slot and is still moved by MoveBodies; only the link that colliders
  // follow stays with the first.
  if (link.generation == object.generation && link.slot != kNone) {
    Log::Warning("two RigidBody components on " + body.gameObject().Name() +
                 ": only the first carries its colliders");
    return;
  }
  link = ObjectBody{object.generation, slot};
}

void PhysicsWorld::Remove(RigidBody& body) {
  const uint32_t slot = body._physicsSlot;
  if (slot == RigidBody::kUnregistered) return;
  const ObjectId object = _bodies[slot].object;
  ObjectBody& link = _bodyOfObject[object.index];
  // The link is cleared only if it names this slot, so removing a second body on the same object
  // leaves the first one carrying the colliders.
  if (link.generation == object.generation && link.slot == slot) link = ObjectBody{};
  _bodies[slot] = BodySlot{};
  _freeBodies.push_back(slot);
  ++_bodyEpoch;
  body._physicsSlot = RigidBody::kUnregistered;
}

// ---- queries -------------------------------------------------------------------------

std::optional<RaycastHit> PhysicsWorld::Raycast(const Vec3& origin, const Vec3& direction,
                                                float maxDistance, QueryTriggers triggers) const {
  const float length = glm::length(direction);
  // Written as a negation so that a length that is not a number is turned away along with zero.
  if (!(length > 0)) {
    Log::Warning("Raycast needs a direction that is not zero");
    return std::nullopt;
  }
  const Vec3 unit = direction / length;
  std::optional<RaycastHit> best;
  for (const ColliderSlot& slot : _colliders) {
    auto* collider = slot.collider.IsNull() ? nullptr : Resolve<Collider>(slot.collider);
    if (!collider || MarkedForRemoval(*collider)) continue;
    if (collider->isTrigger && triggers == QueryTriggers::Ignore) continue;
    const std::optional<RayHit> hit =
        RayShape(origin, unit, maxDistance, collider->ComputeWorldShape());
    // The ray runs along the unit vector, so distances are in world units whatever the length of
    // direction. On equal distances the lower slot is kept.
    if (hit && (!best || hit->distance < best->distance)) {
      best = RaycastHit{collider, origin + unit * hit->distance, hit->normal, hit->distance};
    }
  }
  return best;
}

// Results come in slot order, not by distance, and a collider enabled since the last step is
// included.
std::vector<Collider*> PhysicsWorld::OverlapBox(const Bounds& box, QueryTriggers triggers) const {
  std::vector<Collider*> out;
  const WorldShape query = WorldShape::Box(box);
  for (const ColliderSlot& slot : _colliders) {
    auto* collider = slot.collider.IsNull() ? nullptr : Resolve<Collider>(slot.collider);
    if (!collider || MarkedForRemoval(*collider)) continue;
    if (collider->isTrigger && triggers == QueryTriggers::Ignore) continue;
    if (ShapesOverlap(query, collider->ComputeWorldShape())) out.push_back(collider);
  }
  return out;
}

}  // namespace engine
