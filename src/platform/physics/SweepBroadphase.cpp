#include "platform/physics/SweepBroadphase.h"

namespace engine {

void SweepBroadphase::Resort(std::span<const Bounds> boxes, size_t added) {
  _longestZ = 0;
  for (Entry& e : _entries) {
    const Bounds& box = boxes[e.id];
    e.lo = box.Min();
    e.hi = box.Max();
    const float length = e.hi.z - e.lo.z;
    e.isLong = length > kLongZ;
    if (!e.isLong) _longestZ = std::max(_longestZ, length);
  }
  const auto byStart = [](const Entry& a, const Entry& b) { return a.lo.z < b.lo.z; };
  // Insertion sort wins on last step's order; a scene load or a big jump is cheaper to sort
  // afresh, so give up on it once it has moved more than a few places per member.
  const size_t budget = 8 * _entries.size() + 64;
  size_t moves = 0;
  bool sorted = added < 64;
  for (size_t i = 1; sorted && i < _entries.size(); ++i) {
    Entry e = _entries[i];
    size_t j = i;
    while (j > 0 && byStart(e, _entries[j - 1])) {
      _entries[j] = _entries[j - 1];
      --j;
      if (++moves > budget) {
        sorted = false;
        break;
      }
    }
    _entries[j] = e;
  }
  if (!sorted) std::sort(_entries.begin(), _entries.end(), byStart);
  _long.clear();
  for (size_t i = 0; i < _entries.size(); ++i) {
    if (_entries[i].isLong) _long.push_back(uint32_t(i));
  }
}

}  // namespace engine
