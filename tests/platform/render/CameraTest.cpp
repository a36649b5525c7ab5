/*
 * Checks how Camera maps between world and screen. The fixture puts a camera with a tilted, turned
 * transform in a fresh World for each test, so position and rotation both enter the matrices. The
 * round trip projects a point to a pixel and then returns from that pixel by ray and by direct
 * unprojection. The other tests fix the signs: up, right, behind, and the winding of faces after
 * projection.
 */
#include <gtest/gtest.h>

#include "platform/World.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshBuilder.h"

namespace engine {
namespace {

class CameraTest : public testing::Test {
 protected:
  CameraTest() {
    GameObject& object = world.CreateGameObject("Camera");
    object.transform().SetPosition({0, 5, -10});
    object.transform().SetEulerAngles({20, 10, 0});
    camera = &object.AddComponent<Camera>();
  }

  World world;
  Camera* camera = nullptr;
  const Vec2 screen{1080, 1920};
};

TEST_F(CameraTest, ScreenAndWorldPointsRoundTrip) {
  struct Case {
    const char* name;
    bool orthographic;
    bool toTexture;
  };
  for (const Case& c : {Case{"perspective", false, false}, Case{"orthographic", true, false},
                        Case{"into a texture", false, true}}) {
    SCOPED_TRACE(c.name);
    camera->orthographic = c.orthographic;
    camera->targetTexture =
        c.toTexture ? std::make_shared<RenderTexture>("Preview", 512, 256) : nullptr;
    // With a target texture set, the expected middle is (256, 128) although the calls still pass
    // the 1080 x 1920 screen; without one it is (540, 960).
    const Vec2 size = c.toTexture ? Vec2(512, 256) : screen;

    // Straight ahead lands in the middle, with z the distance along the view axis.
    const Transform& t = camera->transform();
    Vec3 ahead = camera->WorldToScreenPoint(t.Position() + t.Forward() * 7.0f, screen);
    EXPECT_NEAR(ahead.x, size.x / 2, 1e-2f);
    EXPECT_NEAR(ahead.y, size.y / 2, 1e-2f);
    EXPECT_NEAR(ahead.z, 7, 1e-4f);

    const Vec3 target(1.5f, 0.5f, 4);
    Vec3 pixel = camera->WorldToScreenPoint(target, screen);
    ASSERT_GT(pixel.z, 0);
    Ray ray = camera->ScreenPointToRay(Vec2(pixel), screen);
    EXPECT_NEAR(glm::length(ray.direction), 1, 1e-5f);
    // The ray through the pixel passes through the point.
    Vec3 toTarget = target - ray.origin;
    // The direction has unit length, so the dot product is the distance along the ray to the spot
    // nearest the target. That spot equals the target only if the ray really passes through it.
    float along = glm::dot(toTarget, ray.direction);
    EXPECT_GT(along, 0);
    EXPECT_NEAR(glm::length(ray.GetPoint(along) - target), 0, 1e-3f);
    EXPECT_NEAR(glm::length(camera->ScreenToWorldPoint(pixel, screen) - target), 0, 1e-3f);
  }
}

TEST_F(CameraTest, PointsAboveAndRightLandUpAndRightOnScreen) {
  camera->transform().SetPosition(Vec3(0));
  camera->transform().SetRotation(IdentityRotation);
  Vec3 upRight = camera->WorldToScreenPoint({1, 1, 5}, screen);
  EXPECT_GT(upRight.x, screen.x / 2);
  EXPECT_GT(upRight.y, screen.y / 2);
  EXPECT_LT(camera->WorldToScreenPoint({0, 0, -5}, screen).z, 0);  // behind the camera
}

// The window backend culls by this: through the camera's own matrices, faces turned towards
// the camera run clockwise on screen and faces turned away run counter-clockwise.
TEST_F(CameraTest, FrontFacesRunClockwiseOnScreen) {
  camera->transform().SetPosition({0.3f, 0.8f, -6});
  camera->transform().SetEulerAngles({8, -4, 0});
  auto box = MeshBuilder::Box({1, 2, 1});
  const Mat4 toClip = camera->ProjectionMatrix(screen.x / screen.y) * camera->ViewMatrix();
  const auto& v = box->Vertices();
  const auto& idx = box->Indices();
  int front = 0;
  int back = 0;
  for (size_t t = 0; t < idx.size(); t += 3) {
    Vec2 p[3];
    for (int k = 0; k < 3; ++k) {
      Vec4 clip = toClip * Vec4(v[idx[t + k]], 1);
      p[k] = Vec2(clip) / clip.w;
    }
    Vec3 normal = box->Normals()[idx[t]];
    Vec3 toCamera = camera->transform().Position() - v[idx[t]];
    // Twice the signed area: with y up, (0,0), (1,0), (0,1) gives 1 * 1 - 0 * 0 = 1, so
    // counter-clockwise is positive and clockwise negative.
    float screenArea =
        (p[1].x - p[0].x) * (p[2].y - p[0].y) - (p[2].x - p[0].x) * (p[1].y - p[0].y);
    if (glm::dot(normal, toCamera) > 0) {
      EXPECT_LT(screenArea, 0) << "front triangle " << t / 3;
      ++front;
    } else {
      EXPECT_GT(screenArea, 0) << "back triangle " << t / 3;
      ++back;
    }
  }
  // Without triangles of both kinds, one of the two winding checks above would pass without having
  // run.
  EXPECT_GT(front, 0);
  EXPECT_GT(back, 0);
}

}  // namespace
}  // namespace engine
