#pragma once
// The identifier of a kind of track object in level data: `objectID` names the kind in
// exported records and is the index of the kind's pool in the PoolManager. The list only
// ever grows at its end, so an identifier keeps its kind across versions.
#include <string>
#include <vector>

struct ObjectData {
  int objectID = -1;
  std::string kind;  // the kind's name in level files and the registry

  /// Every kind with its identifier, in identifier order (identifier = position).
  static const std::vector<ObjectData>& All();
  /// Null for a kind without an identifier, or an identifier out of range.
  static const ObjectData* ForKind(const std::string& kind);
  static const ObjectData* ForId(int objectID);
};
