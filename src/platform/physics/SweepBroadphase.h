#pragma once
// Sort-and-sweep along Z. The track is long in Z and narrow in X, so once boxes are sorted
// by where they start in Z, each box only meets the few neighbours its Z range reaches.
// The order is kept from one step to the next: a scene that moved a little is nearly
// sorted and sorts in about linear time.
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
        const Entry& o = _entries[j];
        if (o.lo.x <= e.hi.x && e.lo.x <= o.hi.x && o.lo.y <= e.hi.y && e.lo.y <= o.hi.y) {
          fn(e.id, o.id);
        }
      }
    }
  }

  /// fn(id) for every member whose box overlaps `box`.
  template <class Fn>
  void Query(const Bounds& box, Fn&& fn) const {
    const Vec3 lo = box.Min();
    const Vec3 hi = box.Max();
    // Members starting after the box ends cannot reach it; those starting more than the
    // longest member before it cannot either.
    auto end = std::upper_bound(_entries.begin(), _entries.end(), hi.z,
                                [](float z, const Entry& e) { return z < e.lo.z; });
    const float from = lo.z - _longestZ;
    for (auto it = end; it != _entries.begin();) {
      --it;
      if (it->lo.z < from) break;
      if (it->hi.z >= lo.z && it->lo.x <= hi.x && lo.x <= it->hi.x && it->lo.y <= hi.y &&
          lo.y <= it->hi.y) {
        fn(it->id);
      }
    }
  }

  size_t Size() const { return _entries.size(); }

 private:
  struct Entry {
    uint32_t id = 0;
    uint32_t tag = 0;
    Vec3 lo{0};
    Vec3 hi{0};
  };
  std::vector<Entry> _entries;  // by lo.z after each update
  float _longestZ = 0;
};

}  // namespace engine
