// The scene semantics the game relies on: lifecycle order, deferred destruction, references
// that read empty once their object is gone, and template copies that remap their links.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/World.h"

using namespace engine;

namespace {

std::vector<std::string>* g_calls = nullptr;

class Probe : public Component {
  ENGINE_COMPONENT(Probe)

 public:
  std::string label = "probe";
  Ref<Probe> partner;
  Ref<GameObject> link;
  int updates = 0;

  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void Update() override {
    ++updates;
    Note("Update");
  }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  void Note(const char* what) {
    if (g_calls) g_calls->push_back(label + "." + what);
  }
};

class WorldTest : public testing::Test {
 protected:
  void SetUp() override { g_calls = &calls; }
  void TearDown() override { g_calls = nullptr; }
  World world;
  std::vector<std::string> calls;
};

TEST_F(WorldTest, LifecycleRunsInFrameOrder) {
  GameObject& go = world.CreateGameObject("a");
  go.AddComponent<Probe>().label = "p";
  // Creation and enabling happen inside AddComponent; start waits for the next frame.
  EXPECT_EQ(calls, (std::vector<std::string>{"probe.Awake", "probe.OnEnable"}));
  calls.clear();
  world.Step(0.02f);
  EXPECT_EQ(calls,
            (std::vector<std::string>{"p.Start", "p.FixedUpdate", "p.Update", "p.LateUpdate"}));
  calls.clear();
  world.Destroy(go);
  world.Step(0.0f);  // no fixed step in a zero-length frame
  EXPECT_EQ(calls,
            (std::vector<std::string>{"p.Update", "p.LateUpdate", "p.OnDisable", "p.OnDestroy"}));
}

TEST_F(WorldTest, DestroyedObjectStaysUsableUntilFrameEndThenRefsReadEmpty) {
  GameObject& go = world.CreateGameObject("candle");
  Probe& probe = go.AddComponent<Probe>();
  Ref<GameObject> objectRef(go);
  Ref<Probe> probeRef(probe);
  world.Destroy(go);
  EXPECT_TRUE(objectRef);  // still there for the code that is running
  EXPECT_TRUE(go.IsDestroyed());
  world.Step(0.016f);
  EXPECT_FALSE(objectRef);
  EXPECT_FALSE(probeRef);
  EXPECT_EQ(probeRef.Get(), nullptr);
  // A new object may take the freed slot; the old reference must not see it.
  GameObject& next = world.CreateGameObject("next");
  EXPECT_FALSE(objectRef);
  EXPECT_NE(Ref<GameObject>(next).Id(), objectRef.Id());
}

TEST_F(WorldTest, DestroyingAParentRemovesChildrenAndDisabledObjectsKeepState) {
  GameObject& parent = world.CreateGameObject("parent");
  GameObject& child = world.CreateGameObject("child", &parent.transform());
  Probe& probe = child.AddComponent<Probe>();
  world.Step(0.016f);
  parent.SetActive(false);
  EXPECT_FALSE(child.ActiveInHierarchy());
  int updates = probe.updates;
  world.Step(0.016f);
  EXPECT_EQ(probe.updates, updates);  // no updates while inactive
  parent.SetActive(true);
  world.Step(0.016f);
  EXPECT_EQ(probe.updates, updates + 1);

  Ref<Probe> ref(probe);
  world.Destroy(parent);
  world.Step(0.016f);
  EXPECT_FALSE(ref);
}

TEST_F(WorldTest, DestroyedSubtreesLeaveTheirLivingParentWithItsOtherChildrenInOrder) {
  GameObject& root = world.CreateGameObject("root");
  GameObject& a = world.CreateGameObject("a", &root.transform());
  GameObject& b = world.CreateGameObject("b", &root.transform());
  GameObject& b1 = world.CreateGameObject("b1", &b.transform());
  world.CreateGameObject("b2", &b.transform());
  GameObject& c = world.CreateGameObject("c", &root.transform());
  GameObject& d = world.CreateGameObject("d", &root.transform());
  world.Destroy(b1);  // queued on its own and again with its parent
  world.Destroy(b);
  world.Destroy(c);
  world.Step(0.016f);
  EXPECT_EQ(root.transform().Children(), (std::vector<Transform*>{&a.transform(), &d.transform()}));
  EXPECT_EQ(world.FindGameObject("b2"), nullptr);
}

TEST_F(WorldTest, InstantiateCopiesFieldsAndRemapsInnerReferences) {
  GameObject& outside = world.CreateGameObject("outside");
  GameObject& prefab = world.CreateTemplate("candle");
  GameObject& ribbon = world.CreateGameObject("ribbon", &prefab.transform());
  Probe& root = prefab.AddComponent<Probe>();
  Probe& inner = ribbon.AddComponent<Probe>();
  root.label = "root";
  root.partner = inner;  // inside the template
  root.link = outside;   // outside the template
  inner.partner = root;
  prefab.transform().SetLocalPosition({1, 2, 3});
  ASSERT_TRUE(calls.empty()) << "templates never awaken";

  GameObject& copy = world.Instantiate(prefab);
  Probe* copyRoot = copy.GetComponent<Probe>();
  ASSERT_NE(copyRoot, nullptr);
  Transform* copyRibbon = copy.transform().Find("ribbon");
  ASSERT_NE(copyRibbon, nullptr);
  Probe* copyInner = copyRibbon->gameObject().GetComponent<Probe>();
  EXPECT_EQ(copyRoot->label, "root");
  EXPECT_EQ(copyRoot->partner.Get(), copyInner);  // the copy's own child
  EXPECT_EQ(copyInner->partner.Get(), copyRoot);
  EXPECT_EQ(copyRoot->link.Get(), &outside);  // outside links stay
  EXPECT_EQ(copy.transform().Position(), Vec3(1, 2, 3));
  // Created and enabled inside the call, in tree order.
  EXPECT_EQ(calls, (std::vector<std::string>{"root.Awake", "root.OnEnable", "probe.Awake",
                                             "probe.OnEnable"}));
  EXPECT_EQ(world.FindObjectsOfType<Probe>().size(), 2u) << "templates are not found";
}

// Looks added to a scene (under a CosmeticScope) leave the game's own objects with the very
// ids they had without them, also once freed slots are reused after a reload; the looks'
// own references still work and read empty once they are gone.
TEST(CosmeticScopeTest, LooksNeverMoveTheIdsOfTheGamesObjects) {
  auto run = [](bool withLooks) {
    World world;
    std::vector<uint32_t> indices;
    Ref<GameObject> look;
    for (int load = 0; load < 3; ++load) {
      GameObject& level = world.CreateGameObject("level");
      for (int i = 0; i < 4; ++i) {
        GameObject& station = world.CreateGameObject("station", &level.transform());
        station.AddComponent<Probe>();
        if (withLooks) {
          CosmeticScope looks;
          GameObject& prop = world.CreateGameObject("prop", &station.transform());
          prop.AddComponent<Probe>();
          world.CreateGameObject("part", &prop.transform());
          EXPECT_TRUE(prop.IsCosmetic());
          look = prop;
        }
        // A child made later under a look is a look too; the station is not.
        if (withLooks) world.CreateGameObject("spark", &look->transform());
        EXPECT_FALSE(station.IsCosmetic());
      }
      GameObject& copy = world.Instantiate(level);
      for (GameObject* o : {&level, &copy}) {
        for (Transform* child : o->transform().Children()) {
          if (child->gameObject().IsCosmetic()) continue;
          indices.push_back(child->gameObject().Id().index);
          indices.push_back(child->gameObject().GetComponent<Probe>()->Id().index);
        }
      }
      if (withLooks) {
        EXPECT_TRUE(copy.transform().Children()[0]->Children()[0]->gameObject().IsCosmetic())
            << "copies of looks are looks";
        EXPECT_NE(look.Get(), nullptr);
      }
      // A reload: everything goes, in creation order, and the slots are taken again.
      world.Destroy(copy);
      world.Destroy(level);
      world.Step(0.02f);
      EXPECT_EQ(look.Get(), nullptr);
    }
    return indices;
  };
  EXPECT_EQ(run(true), run(false));
}

TEST_F(WorldTest, ObjectsCreatedDuringUpdateStartNextFrame) {
  struct Spawner : Component {
    ENGINE_COMPONENT(Spawner)
   public:
    bool spawned = false;
    void Update() override {
      if (spawned) return;
      spawned = true;
      World::Current().CreateGameObject("late").AddComponent<Probe>().label = "late";
    }
  };
  world.CreateGameObject("spawner").AddComponent<Spawner>();
  world.Step(0.016f);
  // Awake runs inside AddComponent, before the label is set.
  EXPECT_EQ(calls, (std::vector<std::string>{"probe.Awake", "probe.OnEnable"}));
  calls.clear();
  world.Step(0.0f);
  EXPECT_EQ(calls.front(), "late.Start");
}

TEST_F(WorldTest, FixedStepsFollowGameTimeAndAreCapped) {
  struct Counter : Component {
    ENGINE_COMPONENT(Counter)
   public:
    int steps = 0;
    void FixedUpdate() override { ++steps; }
  };
  Counter& counter = world.CreateGameObject("c").AddComponent<Counter>();
  world.Step(0.0f);  // start
  world.Step(0.05f);
  EXPECT_EQ(counter.steps, 2);  // 0.05 s holds two whole steps, the rest carries over
  world.Step(0.03f);
  EXPECT_EQ(counter.steps, 4);
  world.clock().timeScale = 0;
  world.Step(0.1f);
  EXPECT_EQ(counter.steps, 4);
  world.clock().timeScale = 1;
  counter.steps = 0;
  world.Step(5.0f);  // a hitch: capped at the maximum frame time
  EXPECT_LE(counter.steps, 17);
}

TEST_F(WorldTest, SceneLoadReplacesGameSceneAndKeepsPersistentObjects) {
  int builds = 0;
  world.scenes().Register(1, "game", [&] {
    ++builds;
    World::Current().CreateGameObject("level").AddComponent<Probe>().label = "level";
  });
  GameObject& root = world.CreateGameObject("root");
  world.DontDestroyOnLoad(root);
  world.LoadSceneNow(1);
  Ref<GameObject> firstLevel(world.FindGameObject("level"));
  ASSERT_TRUE(firstLevel);

  auto op = world.scenes().LoadSceneAsync(1);
  op->SetAllowSceneActivation(false);
  for (int i = 0; i < 5; ++i) world.Step(0.016f);
  EXPECT_FLOAT_EQ(op->Progress(), 0.9f);  // loaded, held
  EXPECT_FALSE(op->IsDone());
  EXPECT_TRUE(firstLevel);
  op->SetAllowSceneActivation(true);
  world.Step(0.016f);
  EXPECT_TRUE(op->IsDone());
  EXPECT_FALSE(firstLevel);
  EXPECT_NE(world.FindGameObject("level"), nullptr);
  EXPECT_NE(world.FindGameObject("root"), nullptr);
  EXPECT_EQ(builds, 2);
}

// Frame hooks reach a class through the base that declares them, and only classes with a
// hook are called for it.
class CountingBase : public Component {
 public:
  int updates = 0;
  int fixedUpdates = 0;
  void Update() override { ++updates; }
  void FixedUpdate() override { ++fixedUpdates; }
};

class CountingLeaf final : public CountingBase {
  ENGINE_COMPONENT(CountingLeaf)
};

class LateOnly final : public Component {
  ENGINE_COMPONENT(LateOnly)

 public:
  int lateUpdates = 0;
  void LateUpdate() override { ++lateUpdates; }
};

TEST_F(WorldTest, FrameHooksReachOverridesDeclaredInABaseClass) {
  EXPECT_EQ(CountingLeaf().FrameHooks(),
            engine::detail::kFixedUpdateHook | engine::detail::kUpdateHook);
  EXPECT_EQ(LateOnly().FrameHooks(), engine::detail::kLateUpdateHook);
  auto& leaf = world.CreateGameObject("leaf").AddComponent<CountingLeaf>();
  auto& late = world.CreateGameObject("late").AddComponent<LateOnly>();
  world.Step(0.02f);
  world.Step(0.02f);
  EXPECT_EQ(leaf.updates, 2);
  EXPECT_EQ(leaf.fixedUpdates, 2);
  EXPECT_EQ(late.lateUpdates, 2);
  // A copy keeps its hooks.
  auto& copy = *world.Instantiate(leaf.gameObject()).GetComponent<CountingLeaf>();
  world.Step(0.02f);
  EXPECT_EQ(copy.updates, 3) << "fields copied (2), then one update of its own";
}

}  // namespace
