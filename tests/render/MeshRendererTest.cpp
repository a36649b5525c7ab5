/*
 * Exercises mesh renderers inside a live world: their bounds in world space, who owns a material,
 * what a clone inherits, and which renderers and cameras the scene lists. Candles built by the
 * fixture share one wax and one wick material, so a change leaking from one renderer to another
 * shows up in the other. Material tests compare pointers as well as values, because identity is
 * what tells a shared material from a private instance.
 */
#include <gtest/gtest.h>

#include "platform/Log.h"
#include "platform/World.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderScene.h"
#include "platform/render/Texture.h"

namespace engine {
namespace {

class MeshRendererTest : public testing::Test {
 protected:
  // Slot 0 gets the wax and slot 1 the wick; the tests address materials by these indices. The
  // materials are passed as the fixture's own pointers, so every candle made here starts out
  // sharing them.
  GameObject& MakeCandle(GameObject& object, std::shared_ptr<Mesh> mesh) {
    object.AddComponent<MeshFilter>(std::move(mesh));
    object.AddComponent<MeshRenderer>(std::vector<std::shared_ptr<Material>>{wax, wick});
    return object;
  }

  World world;
  std::shared_ptr<Material> wax = std::make_shared<Material>("Candle/Wax", "Wax");
  std::shared_ptr<Material> wick = std::make_shared<Material>("Candle/Wick", "Wick");
};

TEST_F(MeshRendererTest, WorldBoundsFollowTheWholeTransformChain) {
  // A box 2 x 1 x 1 whose centre sits one unit along local +X.
  auto mesh = MeshBuilder::Box({2, 1, 1});
  std::vector<Vec3> shifted = mesh->Vertices();
  for (Vec3& v : shifted) v.x += 1;
  // The bounds have to follow the new vertices: with the unshifted box the centre below would come
  // out at (10, 0, 2).
  mesh->SetVertices(shifted);

  GameObject& holder = world.CreateGameObject("Holder");
  holder.transform().SetLocalPosition({10, 0, 0});
  holder.transform().SetLocalScale(Vec3(2));
  GameObject& candle = MakeCandle(world.CreateGameObject("Candle", &holder.transform()), mesh);
  candle.transform().SetLocalPosition({0, 0, 1});
  candle.transform().SetLocalEulerAngles({0, 90, 0});  // local +X turns to -Z

  // The local centre (1, 0, 0) turns to (0, 0, -1), the candle's offset brings it to the origin,
  // and the holder scales by 2 and adds 10 along X. The half sizes (1, 0.5, 0.5) turn to (0.5,
  // 0.5, 1) and double to (1, 1, 2).
  Bounds b = candle.GetComponent<MeshRenderer>()->WorldBounds();
  EXPECT_NEAR(glm::length(b.center - Vec3(10, 0, 0)), 0, 1e-4f);
  EXPECT_NEAR(glm::length(b.extents - Vec3(1, 1, 2)), 0, 1e-4f);

  // Gameplay that measures a candle sees it grow with its scale.
  candle.transform().SetLocalScale({1, 3, 1});
  // Half height 0.5, times the candle's 3, times the holder's 2, gives 3.
  EXPECT_NEAR(candle.GetComponent<MeshRenderer>()->WorldBounds().extents.y, 3, 1e-4f);

  // Without a mesh: an empty box where the object is.
  GameObject& bare = world.CreateGameObject("Bare");
  bare.transform().SetPosition({1, 2, 3});
  Bounds none = bare.AddComponent<MeshRenderer>().WorldBounds();
  EXPECT_EQ(none.center, Vec3(1, 2, 3));
  EXPECT_EQ(none.extents, Vec3(0));
}

TEST_F(MeshRendererTest, InstanceIsPrivateAndStableWhileSharedStaysShared) {
  auto mesh = MeshBuilder::Cylinder(0.5f, 2);
  MeshRenderer& a = *MakeCandle(world.CreateGameObject("A"), mesh).GetComponent<MeshRenderer>();
  MeshRenderer& b = *MakeCandle(world.CreateGameObject("B"), mesh).GetComponent<MeshRenderer>();
  wax->SetColor("Color_1", {1, 1, 1, 1});

  // The first request copies the shared material and puts the copy into slot 0 of this renderer;
  // later requests return that same copy.
  std::shared_ptr<Material> own = a.MaterialInstance(0);
  own->SetColor("Color_1", {1, 0, 0, 1});
  EXPECT_EQ(own->Name(), "Wax (Instance)");
  EXPECT_EQ(wax->GetColor("Color_1"), (Color{1, 1, 1, 1}));
  EXPECT_EQ(b.SharedMaterial(0), wax);
  EXPECT_EQ(a.SharedMaterial(0), own);
  EXPECT_EQ(a.SharedMaterial(1), wick);  // other slots untouched
  EXPECT_EQ(a.MaterialInstance(0), own);

  // Changing the shared material reaches every renderer still using it.
  wax->SetFloat("MeltAmount", 0.5f);
  EXPECT_EQ(b.SharedMaterial(0)->GetFloat("MeltAmount"), 0.5f);
  // The instance was copied before MeltAmount was set on the shared wax, and a copy does not
  // follow its source, so the fallback comes back.
  EXPECT_EQ(own->GetFloat("MeltAmount", -1), -1);

  // A dip swaps in another material and later puts the instance back: still the same one.
  auto temporary = std::make_shared<Material>("Candle/Dip", "TemporaryWax");
  a.SetSharedMaterial(0, temporary);
  // The temporary material is not an instance of this renderer, so asking for one makes a fresh
  // copy and leaves the temporary untouched.
  std::shared_ptr<Material> dip = a.MaterialInstance(0);
  EXPECT_NE(dip, temporary);
  // The renderer must still recognise its earlier instance after the swap. Copying it again would
  // leave the holder of the old pointer changing a material that is no longer drawn.
  a.SetSharedMaterial(0, own);
  EXPECT_EQ(a.MaterialInstance(0), own);
}

TEST_F(MeshRendererTest, CloneSharesMeshAndMaterialsThenMakesItsOwnInstance) {
  auto mesh = MeshBuilder::Prism({MeshBuilder::StarOutline(5, 0.3f, 0.6f), 1});
  GameObject& prefab = MakeCandle(world.CreateTemplate("CandleTemplate"), mesh);
  // The template's private instance becomes an ordinary shared material for its clones: they point
  // at it but do not own it.
  std::shared_ptr<Material> prefabInstance =
      prefab.GetComponent<MeshRenderer>()->MaterialInstance(0);

  GameObject& first = world.Instantiate(prefab);
  // Cloned from the first copy while that copy still uses the template's material, so both copies
  // start from the same pointer.
  GameObject& second = world.Instantiate(first);
  for (GameObject* copy : {&first, &second}) {
    EXPECT_EQ(copy->GetComponent<MeshFilter>()->SharedMesh(), mesh);
    EXPECT_EQ(copy->GetComponent<MeshRenderer>()->SharedMaterial(0), prefabInstance);
    EXPECT_EQ(copy->GetComponent<MeshRenderer>()->SharedMaterial(1), wick);
  }
  std::shared_ptr<Material> firstOwn = first.GetComponent<MeshRenderer>()->MaterialInstance(0);
  firstOwn->SetColor("Color_2", {0, 0, 1, 1});
  EXPECT_NE(firstOwn, prefabInstance);
  EXPECT_FALSE(prefabInstance->HasProperty("Color_2"));
  EXPECT_EQ(second.GetComponent<MeshRenderer>()->SharedMaterial(0), prefabInstance);
  // Each clone makes its own instance on demand, even though both copy the same source.
  EXPECT_NE(second.GetComponent<MeshRenderer>()->MaterialInstance(0), firstOwn);
}

TEST_F(MeshRendererTest, RenderSceneListsWhatIsEnabledOnly) {
  RenderScene& scene = RenderScene::Current();
  GameObject& prefab = MakeCandle(world.CreateTemplate("Prefab"), MeshBuilder::Box(Vec3(1)));
  EXPECT_EQ(scene.Renderers().Count(), 0u);  // templates are never drawn

  GameObject& a = world.Instantiate(prefab);
  GameObject& b = world.Instantiate(prefab);
  // The expected list is in the order the objects were created.
  EXPECT_EQ(
      scene.Renderers().Collect(),
      (std::vector<MeshRenderer*>{a.GetComponent<MeshRenderer>(), b.GetComponent<MeshRenderer>()}));
  a.SetActive(false);
  EXPECT_EQ(scene.Renderers().Collect(),
            std::vector<MeshRenderer*>{b.GetComponent<MeshRenderer>()});
  a.SetActive(true);
  b.GetComponent<MeshRenderer>()->SetEnabled(false);
  EXPECT_EQ(scene.Renderers().Collect(),
            std::vector<MeshRenderer*>{a.GetComponent<MeshRenderer>()});
  world.Destroy(a);
  // The step lets the destruction take effect. The other renderer is still disabled, so nothing is
  // left to list.
  world.Step(0.02f);
  EXPECT_EQ(scene.Renderers().Count(), 0u);

  GameObject& preview = world.CreateGameObject("PreviewCamera");
  Camera& previewCamera = preview.AddComponent<Camera>();
  previewCamera.depth = 5;
  GameObject& main = world.CreateGameObject("MainCamera");
  main.SetTag(Camera::kMainCameraTag);
  Camera& mainCamera = main.AddComponent<Camera>();
  mainCamera.depth = -1;
  std::vector<Camera*> cameras;
  // Cameras sort by ascending depth: -1 comes before 5, although the preview camera was created
  // first.
  scene.SortedCameras(cameras);
  EXPECT_EQ(cameras, (std::vector<Camera*>{&mainCamera, &previewCamera}));
  EXPECT_EQ(Camera::Main(), &mainCamera);
  main.SetActive(false);
  // There is no falling back to the preview camera, which is active but lacks the main camera tag.
  EXPECT_EQ(Camera::Main(), nullptr);
}

}  // namespace
}  // namespace engine
