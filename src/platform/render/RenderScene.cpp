/*
 * Reaches the scene through the current World on each call, and gathers cameras with ForEach
 * before a stable sort, which leaves equal depths in visiting order.
 */
#include "platform/render/RenderScene.h"

#include <algorithm>

#include "platform/World.h"
#include "platform/render/Camera.h"

namespace engine {

RenderScene& RenderScene::Current() { return World::Current().renderScene(); }

void RenderScene::SortedCameras(std::vector<Camera*>& out) const {
  out.clear();
  _cameras.ForEach([&out](Camera& camera) { out.push_back(&camera); });
  std::stable_sort(out.begin(), out.end(),
                   [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
}

}  // namespace engine
