/*
 * Holds the fixed table that ties each kind's name to its identifier. It is built on first use and
 * not changed afterwards, so the pointers that both lookups return stay valid.
 */
#include "persistence/ObjectData.h"

const std::vector<ObjectData>& ObjectData::All() {
  // Append only: an identifier written into a level data record must keep naming its kind.
  static const std::vector<ObjectData> all = [] {
    const char* kinds[] = {
        "finish",         "candle",       "candle_row",     "candle_cluster", "coin", "wax_pool",
        "glitter_shower", "mould_door",   "packaging_zone", "wick",           "saw",  "knife",
        "crusher",        "burning_zone", "melting_zone",   "turning_zone",   "mud",  "event_gate",
        "wick_spot"};
    std::vector<ObjectData> list;
    // The size before each push is the next identifier: finish gets 0, candle 1 and wick_spot 18.
    for (const char* kind : kinds) list.push_back({static_cast<int>(list.size()), kind});
    return list;
  }();
  return all;
}

const ObjectData* ObjectData::ForKind(const std::string& kind) {
  for (const ObjectData& data : All()) {
    if (data.kind == kind) return &data;
  }
  return nullptr;
}

const ObjectData* ObjectData::ForId(int objectID) {
  // Also turns away -1, the value of an unset objectID.
  if (objectID < 0 || objectID >= static_cast<int>(All().size())) return nullptr;
  return &All()[static_cast<size_t>(objectID)];
}
