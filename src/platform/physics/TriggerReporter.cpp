#include "platform/physics/TriggerReporter.h"

#include <algorithm>
#include <cassert>

#include "platform/GameObject.h"
#include "platform/physics/Collider.h"

namespace engine {
namespace {

bool Same(const TriggerPair& x, const TriggerPair& y) { return x.a == y.a && x.b == y.b; }

bool Involves(const TriggerPair& pair, std::span<const ObjectId> colliders) {
  for (const ObjectId& id : colliders) {
    if (pair.a == id || pair.b == id) return true;
  }
  return false;
}

Collider* ResolveCollider(ObjectId id) { return static_cast<Collider*>(ResolveObject(id)); }

struct DepthScope {
  explicit DepthScope(int& depth) : depth(depth) { ++depth; }
  ~DepthScope() { --depth; }
  int& depth;
};

}  // namespace

void TriggerReporter::Report(std::vector<TriggerPair>& found, std::span<const ObjectId> turnedSolid,
                             uint64_t hooksAt) {
  assert(_depth == 0 && "PhysicsWorld::Step called from inside a trigger report");
  assert(std::is_sorted(found.begin(), found.end(), Before) && "found pairs must be sorted");
  _next.clear();
  _exits.clear();
  _enters.clear();
  _stays.clear();
  size_t i = 0;
  size_t j = 0;
  while (i < _pairs.size() || j < found.size()) {
    if (i < _pairs.size() && _pairs[i].ended) {
      ++i;
    } else if (j == found.size() || (i < _pairs.size() && Before(_pairs[i], found[j]))) {
      if (_pairs[i].entered) _exits.push_back(_pairs[i]);
      ++i;
    } else if (i == _pairs.size() || !Same(_pairs[i], found[j])) {
      _enters.push_back(uint32_t(_next.size()));
      _next.push_back(found[j++]);
    } else if (Involves(_pairs[i], turnedSolid)) {
      // A collected candle's collider stopped being a trigger: its pairs end here, and
      // those that still count (the other side is a trigger) begin again.
      if (_pairs[i].entered) _exits.push_back(_pairs[i]);
      ++i;
      _enters.push_back(uint32_t(_next.size()));
      _next.push_back(found[j++]);
    } else {
      TriggerPair pair = found[j++];
      pair.entered = _pairs[i++].entered;
      _stays.push_back(uint32_t(_next.size()));
      _next.push_back(pair);
    }
  }
  found.clear();
  _pairs.swap(_next);

  {
    // Handlers never resize _pairs while this runs: early exits only mark pairs ended.
    DepthScope scope(_depth);
    _handlerRan = false;
    for (const TriggerPair& pair : _exits) DeliverPair(Kind::Exit, pair);
    for (const Kind kind : {Kind::Enter, Kind::Stay}) {
      const unsigned hook =
          kind == Kind::Enter ? detail::kTriggerEnterHook : detail::kTriggerStayHook;
      for (const uint32_t index : kind == Kind::Enter ? _enters : _stays) {
        TriggerPair& pair = _pairs[index];
        if (pair.ended) continue;
        // Nothing has run since the step found the pair, so both sides are still there, and
        // no one on either side listens for this report.
        if (!_handlerRan && hooksAt == GameObject::HookGrowth() && !(pair.hooks & hook)) {
          if (kind == Kind::Enter) pair.entered = true;
          continue;
        }
        if (!ResolveCollider(pair.a) || !ResolveCollider(pair.b)) {
          pair.ended = true;  // a side was removed before it was ever told
          continue;
        }
        if (kind == Kind::Enter) {
          pair.entered = true;
        } else if (!pair.entered) {
          continue;
        }
        DeliverPair(kind, TriggerPair(pair));
      }
    }
  }
  DropEnded();
}

void TriggerReporter::EndPairsOf(ObjectId collider) {
  {
    DepthScope scope(_depth);
    for (size_t k = 0; k < _pairs.size(); ++k) {
      TriggerPair& pair = _pairs[k];
      if (pair.ended || (pair.a != collider && pair.b != collider)) continue;
      pair.ended = true;
      if (pair.entered) DeliverPair(Kind::Exit, TriggerPair(pair));
    }
  }
  DropEnded();
}

void TriggerReporter::DropEnded() {
  if (_depth > 0) return;
  std::erase_if(_pairs, [](const TriggerPair& p) { return p.ended; });
}

void TriggerReporter::DeliverPair(Kind kind, const TriggerPair& pair) {
  DeliverSide(kind, pair.a, pair.bodyObjectA, pair.b);
  DeliverSide(kind, pair.b, pair.bodyObjectB, pair.a);
}

void TriggerReporter::DeliverSide(Kind kind, ObjectId self, ObjectId bodyObject, ObjectId other) {
  Collider* collider = ResolveCollider(self);
  if (!collider) return;
  const ObjectId owner = collider->gameObject().Id();
  DeliverToObject(kind, owner, other);
  if (!bodyObject.IsNull() && bodyObject != owner) DeliverToObject(kind, bodyObject, other);
}

void TriggerReporter::DeliverToObject(Kind kind, ObjectId objectId, ObjectId otherId) {
  auto* object = static_cast<GameObject*>(ResolveObject(objectId));
  const unsigned hook = kind == Kind::Enter  ? detail::kTriggerEnterHook
                        : kind == Kind::Stay ? detail::kTriggerStayHook
                                             : detail::kTriggerExitHook;
  // Most pairs have no one listening on a side (a pickup lying on the platform).
  if (!object || !(object->Hooks() & hook)) return;
  Collider* other = ResolveCollider(otherId);
  bool playing = object && object->ActiveInHierarchy() && !object->IsDestroyed();
  for (size_t i = 0; playing && other && i < object->Components().size(); ++i) {
    Component& component = *object->Components()[i];
    if (!component.Enabled() || component.IsDestroyed()) continue;
    _handlerRan = true;
    switch (kind) {
      case Kind::Enter:
        component.OnTriggerEnter(*other);
        break;
      case Kind::Stay:
        component.OnTriggerStay(*other);
        break;
      case Kind::Exit:
        component.OnTriggerExit(*other);
        break;
    }
    // The handler may have removed, switched off or added anything: look everything up
    // again before the next call.
    object = static_cast<GameObject*>(ResolveObject(objectId));
    other = ResolveCollider(otherId);
    playing = object && object->ActiveInHierarchy() && !object->IsDestroyed();
  }
}

}  // namespace engine
