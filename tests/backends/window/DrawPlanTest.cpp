// What a camera draws: batches that share mesh, sub-mesh and material (one instanced draw
// each), culling, transparent order, sub-mesh slots, looks by shader name, shadow casters.
#include <gtest/gtest.h>

#include <map>

#include "backends/window/DrawPlan.h"
#include "backends/window/SpriteBuffer.h"
#include "backends/window/WallBenchScene.h"
#include "platform/Log.h"
#include "platform/World.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Texture.h"

namespace {

using engine::Vec3;
using window::DrawBatch;
using window::DrawPlan;

class DrawPlanTest : public testing::Test {
 protected:
  engine::MeshRenderer& Add(const Vec3& position, std::shared_ptr<engine::Mesh> mesh,
                            std::vector<std::shared_ptr<engine::Material>> materials) {
    auto& object = world.CreateGameObject("Prop");
    object.transform().SetPosition(position);
    object.AddComponent<engine::MeshFilter>(std::move(mesh));
    return object.AddComponent<engine::MeshRenderer>(std::move(materials));
  }
  static std::shared_ptr<engine::Material> Lit(bool transparent = false) {
    auto m = std::make_shared<engine::Material>("Lit");
    m->SetTransparent(transparent);
    return m;
  }
  // A camera at the origin looking along +Z.
  void Plan(DrawPlan::Pass pass = DrawPlan::Pass::Camera) {
    engine::Camera camera;
    const engine::Mat4 viewProj = camera.ProjectionMatrix(0.5625f);  // view is the identity
    plan.Build(world.renderScene(), viewProj, Vec3(0), pass);
  }
  static size_t Instances(const std::vector<DrawBatch>& batches) {
    size_t n = 0;
    for (const DrawBatch& b : batches) n += b.instanceCount;
    return n;
  }

  engine::World world;
  engine::LogCapture log;
  DrawPlan plan;
  std::shared_ptr<engine::Mesh> box = engine::MeshBuilder::Box(Vec3(1));
};

TEST_F(DrawPlanTest, RenderersSharingMeshAndMaterialAreOneBatchWithTheirOwnMatrices) {
  const auto a = Lit(), b = Lit(), c = Lit();
  const std::shared_ptr<engine::Material> materials[] = {a, b, c};
  for (int i = 0; i < 300; ++i)
    Add({0, float(i % 10), 20.0f + float(i / 10)}, box, {materials[i % 3]});
  Plan();
  ASSERT_EQ(plan.Opaque().size(), 3u);
  EXPECT_EQ(Instances(plan.Opaque()), 300u);
  EXPECT_TRUE(plan.Transparent().empty());
  for (const DrawBatch& batch : plan.Opaque()) {
    EXPECT_EQ(batch.instanceCount, 100u);
    // Each matrix of the run belongs to a renderer of the batch's material.
    for (uint32_t k = batch.firstInstance; k < batch.firstInstance + batch.instanceCount; ++k) {
      const Vec3 p(plan.Instances()[k].model[3]);
      const int i = int(p.y) + 10 * int(p.z - 20.0f);
      EXPECT_EQ(materials[i % 3].get(), batch.material) << k;
    }
  }
}

TEST_F(DrawPlanTest, OnlyWhatTheCameraSeesIsDrawn) {
  Add({0, 0, 10}, box, {Lit()});
  Add({0, 0, -10}, box, {Lit()});   // behind
  Add({80, 0, 10}, box, {Lit()});   // far to the side
  Add({0, 0, 5000}, box, {Lit()});  // past the far plane
  auto& hidden = Add({0, 0, 12}, box, {Lit()});
  hidden.gameObject().SetActive(false);
  Add({0, 0, 14}, nullptr, {Lit()});  // no mesh
  // Folded away to under a pixel (a ribbon before its candle is packaged)..
  Add({1, 0, 10}, box, {Lit()}).transform().SetLocalScale(Vec3(0.0005f));
  // ..while as small a thing right before the eye still shows.
  Add({0, 0, 0.4f}, box, {Lit()}).transform().SetLocalScale(Vec3(0.01f));
  Plan();
  EXPECT_EQ(Instances(plan.Opaque()), 2u);
  EXPECT_EQ(plan.VisibleCount(), 2u);
  EXPECT_EQ(plan.CulledCount(), 4u);
}

TEST_F(DrawPlanTest, ABatchDrawsItsNearInstancesFirst) {
  // Near first, so what they hide fails the depth test before it is shaded.
  const auto wax = Lit();
  for (float z : {30.0f, 10.0f, 50.0f, 20.0f}) Add({0, 0, z}, box, {wax});
  Plan();
  ASSERT_EQ(plan.Opaque().size(), 1u);
  const DrawBatch& batch = plan.Opaque()[0];
  ASSERT_EQ(batch.instanceCount, 4u);
  for (uint32_t k = 1; k < batch.instanceCount; ++k) {
    EXPECT_LT(plan.Instances()[batch.firstInstance + k - 1].model[3].z,
              plan.Instances()[batch.firstInstance + k].model[3].z);
  }
}

TEST_F(DrawPlanTest, TransparentRenderersDrawFarToNear) {
  for (float z : {15.0f, 40.0f, 25.0f}) Add({0, 0, z}, box, {Lit(true)});
  Add({0, 0, 30}, box, {Lit()});
  Plan();
  ASSERT_EQ(plan.Transparent().size(), 3u);
  float last = 1e9f;
  for (const DrawBatch& batch : plan.Transparent()) {
    const float z = plan.Instances()[batch.firstInstance].model[3].z;
    EXPECT_LT(z, last);
    last = z;
  }
  EXPECT_EQ(Instances(plan.Opaque()), 1u);
}

TEST_F(DrawPlanTest, EachSubMeshDrawsWithItsOwnSlot) {
  auto twoPart = engine::MeshBuilder::Box(Vec3(1));
  std::vector<uint32_t> all = twoPart->Indices();
  std::vector<uint32_t> first(all.begin(), all.begin() + 18), second(all.begin() + 18, all.end());
  ASSERT_TRUE(twoPart->SetTriangles({first, second}));
  const auto wax = Lit(), wick = Lit();
  Add({0, 0, 10}, twoPart, {wax, wick});
  Add({1, 0, 10}, twoPart, {wax});  // no material for the second part: it is not drawn
  Add({2, 0, 10}, twoPart, {wax, nullptr});
  Plan();
  std::map<std::pair<const engine::Material*, uint32_t>, uint32_t> counts;
  for (const DrawBatch& b : plan.Opaque()) counts[{b.material, b.subMesh}] += b.instanceCount;
  EXPECT_EQ(counts.size(), 2u);
  EXPECT_EQ((counts[{wax.get(), 0}]), 3u);
  EXPECT_EQ((counts[{wick.get(), 1}]), 1u);
}

// A chain of candles, each with its own wax, is one draw per shape and glitter: the bands
// travel with each instance. A hidden plain wick (its colour's alpha 0) is not drawn.
TEST_F(DrawPlanTest, CandlesOfOneShapeShareABatchAndCarryTheirOwnWax) {
  auto glitter = std::make_shared<engine::Texture>("Glitter", 4, 4);
  auto wick = Lit();
  auto hiddenWick = Lit();
  hiddenWick->SetMainColor({0.1f, 0.1f, 0.1f, 0});
  auto twoPart = engine::MeshBuilder::Box(Vec3(1));
  std::vector<uint32_t> all = twoPart->Indices();
  ASSERT_TRUE(
      twoPart->SetTriangles({{all.begin(), all.begin() + 18}, {all.begin() + 18, all.end()}}));
  for (int i = 0; i < 6; ++i) {
    auto wax = std::make_shared<engine::Material>(i == 5 ? "CandleUpright" : "Candle");
    wax->SetColor("Color_1", {float(i) / 10, 0, 0, 1});
    wax->SetColor("Color_2", {0, 1, 0, 1});
    wax->SetVector("_Layer", {2, 0, 0, 0});
    wax->SetFloat("MeltAmount", i == 1 ? 0.5f : 0);
    if (i >= 3) wax->SetTexture("_GlitterTexture", glitter);
    Add({float(i) * 0.5f, 0, 20}, twoPart, {wax, i == 2 ? hiddenWick : wick});
  }
  auto dip = std::make_shared<engine::Material>("CandleTempWax");
  dip->SetColor("TempColor", {0, 0, 1, 1});
  Add({3.5f, 0, 20}, twoPart, {dip, wick});
  Plan();
  std::map<std::pair<window::SurfaceKind, const void*>, uint32_t> candles;
  size_t wicks = 0;
  for (const DrawBatch& b : plan.Opaque()) {
    if (b.subMesh == 1) {
      wicks += b.instanceCount;
      continue;
    }
    ASSERT_TRUE(window::IsCandle(b.kind));
    candles[{b.kind, b.look}] += b.instanceCount;
    for (uint32_t k = b.firstInstance; k < b.firstInstance + b.instanceCount; ++k) {
      const window::InstanceData& d = plan.Instances()[k];
      const int i = int(d.model[3].x * 2 + 0.5f);
      if (i == 7) {
        EXPECT_EQ(d.bands[0], window::PackColor({0, 0, 1, 1})) << "a dip is one colour";
        EXPECT_EQ(d.bands[7], window::PackColor({0, 0, 1, 1}));
        continue;
      }
      EXPECT_EQ(d.bands[0], window::PackColor({float(i) / 10, 0, 0, 1})) << i;
      EXPECT_EQ(d.bands[1], window::PackColor({0, 1, 0, 1})) << i;
      EXPECT_EQ(d.bands[5], d.bands[1]) << "unset bands repeat the one below";
      EXPECT_EQ(d.wax.x, 2);
      EXPECT_FLOAT_EQ(d.wax.z, i == 1 ? 0.5f : 0.0f);
    }
  }
  EXPECT_EQ(candles.size(), 3u);  // plain, glittered, upright
  EXPECT_EQ((candles[{window::SurfaceKind::Candle, nullptr}]), 4u);
  EXPECT_EQ((candles[{window::SurfaceKind::Candle, glitter.get()}]), 2u);
  EXPECT_EQ(wicks, 6u) << "the hidden wick is left out";
}

TEST_F(DrawPlanTest, LooksComeFromShaderNamesAndUnknownNamesAreLitWithOneLogLine) {
  struct Case {
    const char* shader;
    window::SurfaceKind kind;
  };
  const Case cases[] = {{"Lit", window::SurfaceKind::Lit},
                        {"Standard", window::SurfaceKind::Lit},
                        {"Unlit", window::SurfaceKind::Unlit},
                        {"Candle", window::SurfaceKind::Candle},
                        {"CandleUpright", window::SurfaceKind::CandleUpright},
                        {"WallLayer", window::SurfaceKind::WallLayer},
                        {"WaxPool", window::SurfaceKind::WaxPool},
                        {"Metal", window::SurfaceKind::Metal},
                        {"Glow", window::SurfaceKind::Glow},
                        {"SpinBlur", window::SurfaceKind::SpinBlur},
                        {"Wick", window::SurfaceKind::Wick}};
  for (const Case& c : cases) EXPECT_EQ(window::SurfaceKindOf(c.shader), c.kind) << c.shader;
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);
  for (int i = 0; i < 5; ++i) {
    auto m = std::make_shared<engine::Material>("Toon/Outline");
    Add({float(i), 0, 10}, box, {m});
  }
  Plan();
  Plan();
  for (const DrawBatch& b : plan.Opaque()) EXPECT_EQ(b.kind, window::SurfaceKind::Lit);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
  EXPECT_TRUE(log.Contains("Toon/Outline"));
}

TEST_F(DrawPlanTest, ShadowCastersBatchByMeshAloneAndHonourTheRendererFlags) {
  const auto a = Lit(), b = Lit();
  Add({0, 0, 20}, box, {a});
  Add({1, 0, 20}, box, {b});
  auto& shy = Add({2, 0, 20}, box, {a});
  shy.castShadows = false;
  Add({3, 0, 20}, box, {Lit(true)});  // glass casts nothing
  auto& proud = Add({4, 0, 20}, box, {a});
  proud.receiveShadows = false;
  Plan(DrawPlan::Pass::ShadowCasters);
  ASSERT_EQ(plan.Opaque().size(), 1u);
  EXPECT_EQ(plan.Opaque()[0].instanceCount, 3u);
  EXPECT_TRUE(plan.Transparent().empty());
  // Drawn by the camera, a renderer that takes no shadows gets a batch of its own.
  Plan();
  size_t receiving = 0;
  for (const DrawBatch& batch : plan.Opaque())
    receiving += batch.receiveShadows ? batch.instanceCount : 0;
  EXPECT_EQ(receiving, 3u);
  EXPECT_EQ(plan.Opaque().size(), 3u);
}

TEST_F(DrawPlanTest, TheBenchWallIsInViewInAFewBatches) {
  window::BuildWallBenchScene();
  engine::Camera* camera = engine::Camera::Main();
  ASSERT_NE(camera, nullptr);
  const engine::Mat4 viewProj = camera->ProjectionMatrix(720.0f / 1280) * camera->ViewMatrix();
  plan.Build(world.renderScene(), viewProj, camera->transform().Position());
  // Every layer but the few under the bottom of the view, the best-score rail and the ground.
  EXPECT_LE(plan.CulledCount(), 12u);
  EXPECT_EQ(plan.VisibleCount() + plan.CulledCount(), 1002u);
  EXPECT_LE(plan.Opaque().size(), 5u);  // ground, three layer looks, the rail's own mesh
  EXPECT_EQ(world.renderScene().Texts().Count(), 2001u);  // a title and a score each, "BEST"
}

}  // namespace
