/*
 * Cuts a candle with planes across world X and checks what is left of it, what is made from it and
 * who is told. The fixture builds the candle with a wick as its child and a listener on another
 * object. A test asks for a cut through CutAt, then steps the world, because the request only
 * queues work and the result reaches OnSliceFinished in a later frame. The back part stays in the
 * original object, while the front part is a new copy beside it. Slice ids tie requests to one
 * knife pass.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "platform/Time.h"
#include "platform/World.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/slicer/SliceableAsync.h"

namespace engine {
namespace {

// Stands in for the candle's own components: a field, a reference inside the candle, and
// the shape it saw when it woke up.
class CandleStub final : public Component {
  ENGINE_COMPONENT(CandleStub)

 public:
  int layers = 3;
  // Points at the candle's own renderer, so a copy has to refer to the copy's renderer and not
  // keep pointing at the original.
  Ref<MeshRenderer> body;
  std::shared_ptr<Mesh> meshAtAwake;

  // Reads the filter without a null check, so the MeshFilter must be on the object before this
  // component wakes. Keeping the mesh seen here tells whether a copy got its cut shape before or
  // after waking.
  void Awake() override { meshAtAwake = gameObject().GetComponent<MeshFilter>()->SharedMesh(); }
};

// Hears about cuts the way a hazard does: a (component, method) pair.
class CutListener final : public Component {
  ENGINE_COMPONENT(CutListener)

 public:
  static inline int calls = 0;  // outlives listeners that are gone
  // Grows in step with frames: entry i of both belongs to the same call.
  std::vector<SliceResult> results;
  std::vector<int64_t> frames;
  std::function<void()> lateAction;

  void OnSliceFinished(const SliceResult& result) {
    ++calls;
    results.push_back(result);
    frames.push_back(Time::FrameCount());
  }
  void LateUpdate() override {
    if (!lateAction) return;
    // The action is moved to a local and the member cleared before the call, so it runs once and
    // the callable does not live in a component that it may itself destroy.
    auto action = std::move(lateAction);
    lateAction = nullptr;
    action();
  }
};

class SliceableAsyncTest : public testing::Test {
 protected:
  SliceableAsyncTest() {
    chain = &world.CreateGameObject("Chain");
    // With Ahead before the candle and Behind after it, the candle has sibling index 1, and a
    // change of place in the chain would show.
    world.CreateGameObject("Ahead", &chain->transform());
    candle = &world.CreateGameObject("Candle", &chain->transform());
    world.CreateGameObject("Behind", &chain->transform());
    // A lying candle: 3 long along world X (from -0.5 to 2.5), 1.5 across.
    candle->transform().SetLocalPosition({1, 0.5f, 3});
    candle->transform().SetLocalEulerAngles({0, 0, 90});
    candle->transform().SetLocalScale(Vec3(1.5f));
    // The cylinder is 2 long on local Y; scale 1.5 makes it 3, and the 90 degree turn about Z lays
    // it along world X with local -Y towards +X.
    body = MeshBuilder::Cylinder(0.5f, 2, 24);
    candle->AddComponent<MeshFilter>(body);
    wax = std::make_shared<Material>("Candle/Wax", "Wax");
    renderer = &candle->AddComponent<MeshRenderer>(std::vector{wax});
    stub = &candle->AddComponent<CandleStub>();
    stub->body = renderer;
    slicer = &candle->AddComponent<SliceableAsync>();
    // The wick sits at the far end, wholly in front of the cuts below.
    wick = &world.CreateGameObject("Wick", &candle->transform());
    // Local y -1.1 becomes world x 1 + 1.1 * 1.5 = 2.65. The scaled box is 0.15 wide, so it spans
    // 2.575 to 2.725, beyond the candle's end at 2.5.
    wick->transform().SetLocalPosition({0, -1.1f, 0});
    wick->AddComponent<MeshFilter>(MeshBuilder::Box(Vec3(0.1f)));
    wick->AddComponent<MeshRenderer>(std::vector{wax});
    listener = &world.CreateGameObject("Knife").AddComponent<CutListener>();
    world.Step(1.0f / 60);
  }

  // Cuts across the candle at world x, the front piece being the part beyond it.
  bool CutAt(float x, int sliceId) {
    // The plane is given as a point and a normal. The normal is +X, so the positive side is the
    // larger x. The return value says only that the request was accepted, not that anything was
    // cut.
    return slicer->Slice({{x, 0, 0}, {1, 0, 0}}, sliceId, *listener, &CutListener::OnSliceFinished);
  }

  // The raw pointers below own nothing and refer to objects living in this world. Once a test
  // destroys one of those objects, its pointer must not be used again.
  World world;
  GameObject* chain = nullptr;
  GameObject* candle = nullptr;
  GameObject* wick = nullptr;
  std::shared_ptr<Mesh> body;
  std::shared_ptr<Material> wax;
  MeshRenderer* renderer = nullptr;
  CandleStub* stub = nullptr;
  SliceableAsync* slicer = nullptr;
  CutListener* listener = nullptr;
};

TEST_F(SliceableAsyncTest, CutKeepsTheCandleAndCopiesItForTheFrontPiece) {
  const int64_t askedIn = Time::FrameCount();
  ASSERT_TRUE(CutAt(1.6f, 7));
  EXPECT_TRUE(listener->results.empty()) << "the cut arrives in a later frame";
  world.Step(1.0f / 60);
  ASSERT_EQ(listener->results.size(), 1u);
  EXPECT_GT(listener->frames[0], askedIn);
  const SliceResult& result = listener->results[0];
  ASSERT_TRUE(result.sliced);
  EXPECT_EQ(result.sliceId, 7);

  // The candle itself: same object, same place in the chain, same components.
  EXPECT_EQ(result.negativeObject.Get(), candle);
  EXPECT_EQ(candle->transform().Parent(), &chain->transform());
  EXPECT_EQ(candle->transform().SiblingIndex(), 1);
  EXPECT_EQ(candle->GetComponent<CandleStub>(), stub);
  EXPECT_EQ(candle->GetComponent<MeshRenderer>(), renderer);

  // The front piece: a copy with its own components, shape and cut-face material.
  GameObject* piece = result.positiveObject.Get();
  ASSERT_NE(piece, nullptr);
  ASSERT_NE(piece, candle);
  EXPECT_EQ(piece->transform().Parent(), &chain->transform());
  EXPECT_NEAR(glm::length(piece->transform().Position() - candle->transform().Position()), 0,
              1e-5f);
  auto* pieceStub = piece->GetComponent<CandleStub>();
  ASSERT_NE(pieceStub, nullptr);
  EXPECT_EQ(pieceStub->layers, 3);
  // The reference was remapped while copying: it names the renderer on the piece, not the one on
  // the candle.
  EXPECT_EQ(pieceStub->body.Get(), piece->GetComponent<MeshRenderer>());
  EXPECT_NE(piece->GetComponent<SliceableAsync>(), nullptr);
  ASSERT_EQ(piece->transform().ChildCount(), 1u);

  ASSERT_EQ(result.meshItems.size(), 1u) << "the wick was not in the way";
  const SlicedMesh& item = result.meshItems[0];
  ASSERT_EQ(item.negativeRenderer.Get(), renderer);
  MeshRenderer* pieceRenderer = item.positiveRenderer.Get();
  ASSERT_EQ(pieceRenderer, piece->GetComponent<MeshRenderer>());
  EXPECT_EQ(pieceStub->meshAtAwake, item.positiveFilter->SharedMesh())
      << "the copy wakes up with its own shape";

  const std::shared_ptr<Mesh> kept = candle->GetComponent<MeshFilter>()->SharedMesh();
  const std::shared_ptr<Mesh> severed = item.positiveFilter->SharedMesh();
  // Both halves get new meshes. The shared source mesh is not edited in place, so body can still
  // serve as the uncut reference further down.
  ASSERT_NE(kept, body);
  ASSERT_NE(severed, body);
  for (const MeshRenderer* r : {renderer, pieceRenderer}) {
    ASSERT_EQ(r->MaterialCount(), 2u);
    EXPECT_EQ(r->SharedMaterial(0), wax);
    EXPECT_EQ(r->SharedMaterial(1)->Name(), "Cut Face");
  }
  EXPECT_NE(renderer->SharedMaterial(1), pieceRenderer->SharedMaterial(1))
      << "each piece colours its own cut face";
  EXPECT_EQ(kept->SubMeshCount(), 2u);
  EXPECT_EQ(severed->SubMeshCount(), 2u);

  // Sizes along the cut, in world units: 2.1 behind the plane, 0.9 in front.
  EXPECT_NEAR(item.negativeHeight, 2.1f, 1e-4f);
  EXPECT_NEAR(item.positiveHeight, 0.9f, 1e-4f);
  // Volume grows with the product of the three scale factors, here 1.5 cubed. A straight cut
  // through a cylinder splits it by length: 2.1 / 3 = 0.7 behind and 0.9 / 3 = 0.3 in front.
  const float whole = body->SignedVolume() * 1.5f * 1.5f * 1.5f;
  EXPECT_NEAR(item.negativeVolume, whole * 0.7f, whole * 1e-4f);
  EXPECT_NEAR(item.positiveVolume, whole * 0.3f, whole * 1e-4f);
  EXPECT_NEAR(result.BoundsVolumeRatio(), 2.1f / 0.9f, 1e-3f);
  EXPECT_NEAR(result.MeshVolumeRatio(), 0.7f / 0.3f, 1e-3f);

  // The wick went with the front piece.
  EXPECT_FALSE(wick->GetComponent<MeshRenderer>()->Enabled());
  EXPECT_TRUE(piece->transform().GetChild(0).gameObject().GetComponent<MeshRenderer>()->Enabled());
}

TEST_F(SliceableAsyncTest, PlaneThatMissesCallsBackWithoutACut) {
  const size_t objects = world.ObjectCount();
  // x = 10 lies far beyond the candle's end at 2.5. The request is still accepted, since the miss
  // is found out only when the cut is carried out.
  ASSERT_TRUE(CutAt(10, 3));
  world.Step(1.0f / 60);
  ASSERT_EQ(listener->results.size(), 1u);
  EXPECT_FALSE(listener->results[0].sliced);
  EXPECT_FALSE(listener->results[0].positiveObject);
  EXPECT_EQ(world.ObjectCount(), objects);
  EXPECT_EQ(candle->GetComponent<MeshFilter>()->SharedMesh(), body);
  EXPECT_EQ(renderer->MaterialCount(), 1u);
  EXPECT_TRUE(wick->GetComponent<MeshRenderer>()->Enabled());
  // A miss does not use the id up: the same pass may still cut.
  EXPECT_TRUE(CutAt(1.6f, 3));
}

TEST_F(SliceableAsyncTest, CandleDestroyedBeforeTheCutLandsDropsIt) {
  ASSERT_TRUE(CutAt(1.6f, 1));
  world.Destroy(*candle);
  world.Step(1.0f / 60);
  world.Step(1.0f / 60);
  EXPECT_TRUE(listener->results.empty());
  // Looked up by name because the candle pointer is no longer valid here. A null result covers the
  // original and a copy of the same name alike.
  EXPECT_EQ(world.FindGameObject("Candle"), nullptr) << "no piece was made for nobody";
  EXPECT_EQ(world.FindGameObject("Wick"), nullptr);
}

TEST_F(SliceableAsyncTest, ListenerGoneBeforeTheCutLandsIsNotCalled) {
  // Asked late in a frame by a knife that is removed at its end.
  listener->lateAction = [this] {
    CutAt(1.6f, 1);
    world.Destroy(listener->gameObject());
  };
  world.Step(1.0f / 60);
  // The listener is destroyed by now, so its results cannot be read; the static counter can.
  const int callsBefore = CutListener::calls;
  world.Step(1.0f / 60);
  EXPECT_EQ(CutListener::calls, callsBefore);
  EXPECT_NE(candle->GetComponent<MeshFilter>()->SharedMesh(), body)
      << "the candle is cut all the same";
}

TEST_F(SliceableAsyncTest, SliceIdCutsOnlyOnce) {
  ASSERT_TRUE(CutAt(1.6f, 7));
  // The id is taken when the request is accepted, so a second one is refused even while the first
  // is still waiting.
  EXPECT_FALSE(CutAt(1.2f, 7)) << "the knife still overlaps: same pass";
  world.Step(1.0f / 60);
  ASSERT_EQ(listener->results.size(), 1u);
  GameObject* piece = listener->results[0].positiveObject.Get();
  ASSERT_NE(piece, nullptr);
  EXPECT_FALSE(CutAt(1.2f, 7));
  EXPECT_TRUE(piece->GetComponent<SliceableAsync>()->WasSlicedBy(7))
      << "the front piece came from that pass";

  // Two knives at once: the second cut works on what the first one left.
  const size_t objects = world.ObjectCount();
  // Two different ids are both accepted. One cut lands per step, in the order asked: results grow
  // to 2 after the next step and to 3 after the one that follows.
  ASSERT_TRUE(CutAt(1.0f, 8));
  ASSERT_TRUE(CutAt(0.4f, 9));
  world.Step(1.0f / 60);
  ASSERT_EQ(listener->results.size(), 2u);
  GameObject* second = listener->results[1].positiveObject.Get();
  ASSERT_NE(second, nullptr);
  // The piece takes over ids of cuts that have landed. Were 9 copied too, this piece could not be
  // cut by that knife.
  EXPECT_FALSE(second->GetComponent<SliceableAsync>()->WasSlicedBy(9))
      << "a cut still waiting did not make this piece";
  world.Step(1.0f / 60);
  ASSERT_EQ(listener->results.size(), 3u);
  ASSERT_TRUE(listener->results[2].sliced);
  EXPECT_EQ(world.ObjectCount(), objects + 4);  // two pieces, each with its wick
  // The cut at 1.0 left the candle from -0.5 to 1.0. Cutting that at 0.4 gives 0.9 behind and 0.6
  // in front.
  EXPECT_NEAR(listener->results[2].meshItems[0].negativeHeight, 0.9f, 1e-4f);
  EXPECT_NEAR(listener->results[2].meshItems[0].positiveHeight, 0.6f, 1e-4f);
  // One wax slot plus one cut face for each of the three cuts at 1.6, 1.0 and 0.4. Submeshes must
  // match the material slots one to one.
  EXPECT_EQ(renderer->MaterialCount(), 4u);
  EXPECT_EQ(candle->GetComponent<MeshFilter>()->SharedMesh()->SubMeshCount(), 4u);
  EXPECT_TRUE(candle->GetComponent<MeshFilter>()->SharedMesh()->IsClosed());
}

TEST_F(SliceableAsyncTest, SliceAsyncUsesTheSlicerAboveOrAddsOne) {
  GameObject& loose = world.CreateGameObject("Loose");
  loose.AddComponent<MeshFilter>(MeshBuilder::Box(Vec3(1)));
  int calls = 0;
  // Captures the counter by reference, so calls must outlive the step in which the cuts land.
  auto count = [&calls](const SliceResult& result) { calls += result.sliced ? 1 : 0; };
  // The plane at 1.6 does not touch the wick itself, so a callback with sliced set can come only
  // from cutting the whole candle. Id 5 is used again for the loose box, as each slicer keeps its
  // own ids.
  ASSERT_TRUE(MeshSlicer::SliceAsync(*wick, {{1.6f, 0, 0}, {1, 0, 0}}, 5, count));
  EXPECT_EQ(slicer->PendingCount(), 1u) << "the wick is cut as part of its candle";
  ASSERT_TRUE(MeshSlicer::SliceAsync(loose, {{0.2f, 0, 0}, {1, 0, 0}}, 5, count));
  ASSERT_NE(loose.GetComponent<SliceableAsync>(), nullptr);
  world.Step(1.0f / 60);
  EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace engine
