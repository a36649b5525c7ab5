#pragma once
// Turns each step's overlapping trigger pairs into enter / stay / exit reports. Pairs are
// kept as ids and resolved before every call, since any handler may destroy, disable or
// create colliders (or load a scene) while reports are going out.
#include <cstdint>
#include <span>
#include <vector>

#include "platform/Object.h"

namespace engine {

struct TriggerPair {
  ObjectId a;  // the two colliders, a.Key() < b.Key()
  ObjectId b;
  ObjectId bodyObjectA;  // object of a's rigid body when it sits on a parent, else null
  ObjectId bodyObjectB;
  bool entered = false;  // enter has gone out, so an exit is owed
  bool ended = false;    // exit already reported early; dropped at the end of the step
  unsigned hooks = 0;    // trigger hooks of the objects told, as the step found the pair
};

class TriggerReporter {
 public:
  /// Reports exits for pairs that are gone, then enters for new pairs, then stays for the
  /// rest, each in the order of the pairs. `found` is this step's overlapping pairs sorted
  /// by (a, b) (see Before); it is left empty. Pairs of a collider in `turnedSolid` end even
  /// when they still overlap, and start over. `hooksAt` is GameObject::HookGrowth() when
  /// the pairs' hooks were read: while no hook has been added since and no handler has run,
  /// a pair whose objects have no hook for a report is passed over.
  void Report(std::vector<TriggerPair>& found, std::span<const ObjectId> turnedSolid = {},
              uint64_t hooksAt = kHooksUnknown);
  static constexpr uint64_t kHooksUnknown = UINT64_MAX;
  /// Reports exit at once for every pair of a collider that is about to be removed.
  void EndPairsOf(ObjectId collider);
  /// The pairs overlapping since the last step.
  const std::vector<TriggerPair>& Pairs() const { return _pairs; }
  /// The order of the reports: by collider a, then b.
  static bool Before(const TriggerPair& x, const TriggerPair& y) {
    return x.a.Key() != y.a.Key() ? x.a.Key() < y.a.Key() : x.b.Key() < y.b.Key();
  }

 private:
  enum class Kind : uint8_t { Enter, Stay, Exit };

  void DeliverPair(Kind kind, const TriggerPair& pair);
  void DeliverSide(Kind kind, ObjectId self, ObjectId bodyObject, ObjectId other);
  void DeliverToObject(Kind kind, ObjectId object, ObjectId other);
  void DropEnded();

  std::vector<TriggerPair> _pairs;  // sorted by (a, b)
  std::vector<TriggerPair> _next;
  // This step's reports: the pairs that ended, and indices in _pairs of the others.
  std::vector<TriggerPair> _exits;
  std::vector<uint32_t> _enters;
  std::vector<uint32_t> _stays;
  int _depth = 0;            // reports in progress (an early exit can go out inside a report)
  bool _handlerRan = false;  // a component was told something in this report
};

}  // namespace engine
