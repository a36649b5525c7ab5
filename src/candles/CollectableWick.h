#pragma once
// A wick lying on the track. The first chain candle that reaches it gives every candle of
// the level, in the chain or still lying on the track, this wick; the session remembers it
// for the level-end offer; then the pickup disappears.
#include <memory>
#include <vector>

#include "platform/Component.h"
#include "platform/Object.h"

namespace engine {
class Mesh;
class MeshFilter;
}  // namespace engine

class CollectableWick : public engine::Component {
  ENGINE_COMPONENT(CollectableWick)

 public:
  int wickIndex = 1;
  std::vector<std::shared_ptr<engine::Mesh>> _wickMeshes;  // the pickup's look per wick index
  engine::Ref<engine::MeshFilter> _meshFilter;

  /// Makes this pickup give wick `_index`; an index it has no look for is logged and ignored.
  void LoadWick(int _index);

  void OnTriggerEnter(engine::Collider& other) override;

  bool Collected() const { return _collected; }

 private:
  bool _collected = false;  // several candles may reach it in one physics step
};
