// The physics step of a runner scene, ours and Bullet's side by side on the same boxes: 300
// station triggers, 500 pickups (trigger bodies that stay put), 1,000 wall layers stacked in
// one Z band, the track's platform trigger, and a chain of 200 trigger candles swaying behind
// the runner at 25 units/s, in steps of 0.02 s. Both sides must find the same pairs: a trigger
// on at least one side and a body (kinematic counts) on at least one side.
//
// Bullet gets its cheapest path: the moved objects' boxes updated, its dbvt broadphase, then
// its pair cache walked with an exact box test (what a ghost object's pair cache costs).
// Ours runs the whole step, enter / stay / exit reports included.
#include <benchmark/benchmark.h>
#include <btBulletCollisionCommon.h>

#include <cmath>
#include <memory>
#include <vector>

#include "platform/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"

extern btScalar gContactBreakingThreshold;

namespace {

using engine::Vec3;

constexpr float kStep = 0.02f;
constexpr float kSpeed = 25;  // units per second
constexpr int kChain = 200;
constexpr float kTrack = 600;
// The runner goes from kStartZ up the track and back, so every step is a running one.
constexpr float kStartZ = 20;
constexpr int kLegSteps = int((kTrack - kChain - 2 * kStartZ) / (kSpeed * kStep));

struct Box {
  Vec3 center;
  Vec3 size;
  bool body = false;  // a kinematic body
  bool trigger = false;
};

// Everything that stands still first; the runner and the chain last.
struct RunnerScene {
  std::vector<Box> boxes;
  size_t firstMover = 0;

  RunnerScene() {
    boxes.push_back({{0, 0, 340}, {10, 0.2f, 720}, false, true});  // the platform skin
    for (int i = 0; i < 300; ++i) {
      boxes.push_back({{0, 1.5f, 10.13f + 2.0f * float(i)}, {10, 3, 1}, false, true});
    }
    for (int i = 0; i < 500; ++i) {
      boxes.push_back(
          {{i % 2 ? 4.2f : -4.2f, 0.3f, 5.37f + 1.2f * float(i)}, Vec3(0.6f), true, true});
    }
    for (int i = 0; i < 1000; ++i) {  // beyond the finish, one on top of the other
      boxes.push_back({{0, 0.25f + 0.5f * float(i), 640}, {8, 0.5f, 1}, false, false});
    }
    firstMover = boxes.size();
    boxes.push_back({{0, 1, kStartZ}, {1, 2, 1}, true, false});  // the runner
    for (int i = 0; i < kChain; ++i) boxes.push_back({{}, Vec3(0.6f), true, true});
  }

  size_t Movers() const { return boxes.size() - firstMover; }

  /// Where mover m (0: the runner, then the chain from the runner outward) is at `step`.
  static Vec3 MoverAt(size_t m, int step) {
    const int phase = step % (2 * kLegSteps);
    const int along = phase < kLegSteps ? phase : 2 * kLegSteps - phase;
    const float runnerZ = kStartZ + kSpeed * kStep * float(along);
    if (m == 0) return {0, 1, runnerZ};
    const float i = float(m - 1);
    // The chain sways across the lanes, out to the pickups beside them.
    const float x = 4.0f * std::sin(6.2831853f * float(step) / 120.0f + 0.05f * i);
    return {x, 0.3f, runnerZ + 1.5f + i};
  }
};

class EngineSide {
 public:
  explicit EngineSide(const RunnerScene& scene) {
    for (size_t i = 0; i < scene.boxes.size(); ++i) {
      const Box& box = scene.boxes[i];
      engine::GameObject& object = _world.CreateGameObject("Box");
      object.transform().SetPosition(box.center);
      auto& collider = object.AddComponent<engine::BoxCollider>();
      collider.size = box.size;
      collider.isTrigger = box.trigger;
      if (!box.body) continue;
      auto& body = object.AddComponent<engine::RigidBody>();
      body.isKinematic = true;
      body.useGravity = false;
      if (i >= scene.firstMover) _movers.push_back(&body);
    }
  }

  size_t Step(int step) {
    for (size_t m = 0; m < _movers.size(); ++m)
      _movers[m]->MovePosition(RunnerScene::MoverAt(m, step));
    _world.physics().Step(kStep);
    return _world.physics().TriggerPairs().size();
  }

 private:
  engine::World _world;
  std::vector<engine::RigidBody*> _movers;
};

class BulletSide {
 public:
  explicit BulletSide(const RunnerScene& scene)
      : _dispatcher(&_configuration), _world(&_dispatcher, &_broadphase, &_configuration) {
    gContactBreakingThreshold = 0;  // boxes exactly as they are, as ours
    for (size_t i = 0; i < scene.boxes.size(); ++i) {
      const Box& box = scene.boxes[i];
      auto shape = std::make_unique<btBoxShape>(
          btVector3(box.size.x * 0.5f, box.size.y * 0.5f, box.size.z * 0.5f));
      auto object = std::make_unique<btCollisionObject>();
      object->setCollisionShape(shape.get());
      object->setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBullet(box.center)));
      int flags =
          box.body ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
      if (box.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
      object->setCollisionFlags(flags);
      if (box.body) {
        _world.addCollisionObject(object.get(), btBroadphaseProxy::KinematicFilter,
                                  btBroadphaseProxy::AllFilter);
      } else {
        // Two static objects never pair.
        object->setActivationState(ISLAND_SLEEPING);
        _world.addCollisionObject(object.get(), btBroadphaseProxy::StaticFilter,
                                  btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
      }
      if (i >= scene.firstMover) _movers.push_back(object.get());
      _shapes.push_back(std::move(shape));
      _objects.push_back(std::move(object));
    }
    _world.setForceUpdateAllAabbs(false);
    _world.updateAabbs();
  }

  ~BulletSide() {
    for (auto& object : _objects) _world.removeCollisionObject(object.get());
  }

  size_t Step(int step) {
    for (size_t m = 0; m < _movers.size(); ++m) {
      _movers[m]->setWorldTransform(
          btTransform(btQuaternion::getIdentity(), ToBullet(RunnerScene::MoverAt(m, step))));
      _world.updateSingleAabb(_movers[m]);
    }
    _broadphase.calculateOverlappingPairs(&_dispatcher);
    // The cache keeps pairs a while after they part: test the boxes, as a ghost object does.
    size_t pairs = 0;
    const btBroadphasePairArray& all =
        _broadphase.getOverlappingPairCache()->getOverlappingPairArray();
    for (int i = 0; i < all.size(); ++i) {
      const btBroadphaseProxy* a = all[i].m_pProxy0;
      const btBroadphaseProxy* b = all[i].m_pProxy1;
      const auto* x = static_cast<const btCollisionObject*>(a->m_clientObject);
      const auto* y = static_cast<const btCollisionObject*>(b->m_clientObject);
      const bool trigger = ((x->getCollisionFlags() | y->getCollisionFlags()) &
                            btCollisionObject::CF_NO_CONTACT_RESPONSE) != 0;
      if (trigger && TestAabbAgainstAabb2(a->m_aabbMin, a->m_aabbMax, b->m_aabbMin, b->m_aabbMax)) {
        ++pairs;
      }
    }
    return pairs;
  }

 private:
  static btVector3 ToBullet(const Vec3& v) { return btVector3(v.x, v.y, v.z); }

  btDefaultCollisionConfiguration _configuration;
  btCollisionDispatcher _dispatcher;
  btDbvtBroadphase _broadphase;
  btCollisionWorld _world;
  std::vector<std::unique_ptr<btBoxShape>> _shapes;
  std::vector<std::unique_ptr<btCollisionObject>> _objects;
  std::vector<btCollisionObject*> _movers;
};

// One whole run up and down the track, counting pairs at every step; both sides must agree.
template <class Side>
std::vector<size_t> PairsOverOneCycle(Side& side) {
  std::vector<size_t> pairs;
  for (int step = 0; step < 2 * kLegSteps; ++step) pairs.push_back(side.Step(step));
  return pairs;
}

const std::vector<size_t>& BulletPairs() {
  static const std::vector<size_t> pairs = [] {
    BulletSide bullet{RunnerScene()};
    return PairsOverOneCycle(bullet);
  }();
  return pairs;
}

template <class Side>
void RunSide(benchmark::State& state) {
  const RunnerScene scene;
  Side side(scene);
  const std::vector<size_t> pairs = PairsOverOneCycle(side);
  if (pairs != BulletPairs()) {
    state.SkipWithError("the two sides found different pairs");
    return;
  }
  int step = 0;
  size_t found = 0;
  for (auto _ : state) {
    found += side.Step(step);
    step = (step + 1) % (2 * kLegSteps);
  }
  state.counters["pairs"] = double(found) / double(state.iterations());
  state.counters["colliders"] = double(scene.boxes.size());
}

void BM_TriggerStep_Engine(benchmark::State& state) { RunSide<EngineSide>(state); }
void BM_TriggerStep_Bullet(benchmark::State& state) { RunSide<BulletSide>(state); }
BENCHMARK(BM_TriggerStep_Engine)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TriggerStep_Bullet)->Unit(benchmark::kMicrosecond);

}  // namespace
