#pragma once
// Sort-and-sweep along Z. The track is long in Z and narrow in X, so once boxes are sorted
// by where they start in Z, each box only meets the few neighbours its Z range reaches.
// The order is kept from one step to the next: a scene that moved a little is nearly
// sorted and sorts in about linear time. The physics keeps two: colliders on a body and
// colliders without one, so two still colliders (a wall of a thousand layers in one Z band)
// are never tested against each other.
#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/Bounds.h"

namespace engine {

class SweepBroadphase {
 public:
  /// A member of the sweep: `tag` tells a proxy id apart from an earlier use of the same id.
  struct Proxy {
    uint32_t id = 0;
    uint32_t tag = 0;
  };

  /// Drops the proxies `keep(proxy)` rejects, adds `added`, then reads every box from
  /// `boxes[id]` and sorts.
  template <class Keep>
  void Update(std::span<const Bounds> boxes, Keep&& keep, std::span<const Proxy> added) {
    std::erase_if(_entries, [&](const Entry& e) { return !keep(Proxy{e.id, e.tag}); });
    for (const Proxy& p : added) _entries.push_back(Entry{p.id, p.tag});
    Resort(boxes, added.size());
  }

  /// Reads the boxes again (same members) and restores the order.
  void Resort(std::span<const Bounds> boxes, size_t added = 0);

  /// fn(a, b) once for every two members whose boxes overlap (touching counts).
  template <class Fn>
  void ForEachPair(Fn&& fn) const {
    const size_t count = _entries.size();
    for (size_t i = 0; i < count; ++i) {
      const Entry& e = _entries[i];
      for (size_t j = i + 1; j < count && _entries[j].lo.z <= e.hi.z; ++j) {
        if (Meet(e, _entries[j])) fn(e.id, _entries[j].id);
      }
    }
  }

  /// fn(a, b) once for every member a of `one` and b of `other` whose boxes overlap.
  template <class Fn>
  static void ForEachPairBetween(const SweepBroadphase& one, const SweepBroadphase& other,
                                 Fn&& fn) {
    const std::vector<Entry>& a = one._entries;
    const std::vector<Entry>& b = other._entries;
    // Pairs where b starts no earlier than a, then those where a starts after b: each
    // side walks only the other's members that start inside its own Z range.
    size_t from = 0;
    for (const Entry& x : a) {
      while (from < b.size() && b[from].lo.z < x.lo.z) ++from;
      for (size_t j = from; j < b.size() && b[j].lo.z <= x.hi.z; ++j) {
        if (Meet(x, b[j])) fn(x.id, b[j].id);
      }
    }
    from = 0;
    for (const Entry& y : b) {
      while (from < a.size() && a[from].lo.z <= y.lo.z) ++from;
      for (size_t i = from; i < a.size() && a[i].lo.z <= y.hi.z; ++i) {
        if (Meet(a[i], y)) fn(a[i].id, y.id);
      }
    }
  }

  /// fn(id) for every member whose box overlaps `box`.
  template <class Fn>
  void Query(const Bounds& box, Fn&& fn) const {
    const Entry probe{0, 0, box.Min(), box.Max()};
    // Members starting after the box ends cannot reach it; those starting more than the
    // longest short member before it cannot either. Long members are looked at apart.
    auto end = std::upper_bound(_entries.begin(), _entries.end(), probe.hi.z,
                                [](float z, const Entry& e) { return z < e.lo.z; });
    const float from = probe.lo.z - _longestZ;
    for (auto it = end; it != _entries.begin();) {
      --it;
      if (it->lo.z < from) break;
      if (!it->isLong && it->hi.z >= probe.lo.z && Meet(*it, probe)) fn(it->id);
    }
    for (const uint32_t at : _long) {
      const Entry& e = _entries[at];
      if (e.hi.z >= probe.lo.z && e.lo.z <= probe.hi.z && Meet(e, probe)) fn(e.id);
    }
  }

  size_t Size() const { return _entries.size(); }

 private:
  // Longer than anything that stands on the track: the track itself and its skin.
  static constexpr float kLongZ = 32;

  struct Entry {
    uint32_t id = 0;
    uint32_t tag = 0;
    Vec3 lo{0};
    Vec3 hi{0};
    bool isLong = false;
  };
  /// Overlap across X and Y, for members already known to meet in Z.
  static bool Meet(const Entry& e, const Entry& o) {
    return o.lo.x <= e.hi.x && e.lo.x <= o.hi.x && o.lo.y <= e.hi.y && e.lo.y <= o.hi.y;
  }

  std::vector<Entry> _entries;  // by lo.z after each update
  std::vector<uint32_t> _long;  // indices in _entries of the long members
  float _longestZ = 0;          // of the members that are not long
};

}  // namespace engine
