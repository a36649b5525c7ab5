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
};

class TriggerReporter {
 public:
  /// Reports exits for pairs that are gone, then enters for new pairs, then stays for the
  /// rest. `found` is this step's overlapping pairs in any order; it is left empty. Pairs
  /// of a collider in `turnedSolid` end even when they still overlap, and start over.
  void Report(std::vector<TriggerPair>& found, std::span<const ObjectId> turnedSolid = {});
  /// Reports exit at once for every pair of a collider that is about to be removed.
  void EndPairsOf(ObjectId collider);
  /// The pairs overlapping since the last step.
  const std::vector<TriggerPair>& Pairs() const { return _pairs; }

 private:
  enum class Kind : uint8_t { Enter, Stay, Exit };
  struct Event {
    Kind kind;
    uint32_t index;    // in _pairs (enter and stay)
    TriggerPair pair;  // exit: the pair that ended
  };

  static void DeliverPair(Kind kind, const TriggerPair& pair);
  static void DeliverSide(Kind kind, ObjectId self, ObjectId bodyObject, ObjectId other);
  static void DeliverToObject(Kind kind, ObjectId object, ObjectId other);
  void DropEnded();

  std::vector<TriggerPair> _pairs;  // sorted by (a, b)
  std::vector<TriggerPair> _next;
  std::vector<Event> _events;
  int _depth = 0;  // reports in progress (an early exit can go out inside a report)
};

}  // namespace engine
