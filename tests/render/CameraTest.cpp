/*
 * Checks that the camera's projection and its inverses agree, in perspective, in orthographic view
 * and when drawing into a texture. A world point is projected to a pixel with a depth, then
 * recovered from that pixel both as a ray and as a point. A second test fixes the directions,
 * since a mirrored projection with a matching inverse would still round-trip.
 */
#include <gtest/gtest.h>

#include "platform/World.h"
#include "platform/render/Camera.h"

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
    // The screen size is passed in every case, but with a target texture the pixels must be
    // measured in the texture's 512 by 256, so its middle is (256, 128).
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
    // The direction has unit length, so this dot product is the distance to the point nearest the
    // target.
    float along = glm::dot(toTarget, ray.direction);
    EXPECT_GT(along, 0);
    EXPECT_NEAR(glm::length(ray.GetPoint(along) - target), 0, 1e-3f);
    EXPECT_NEAR(glm::length(camera->ScreenToWorldPoint(pixel, screen) - target), 0, 1e-3f);
  }
}

TEST_F(CameraTest, PointsAboveAndRightLandUpAndRightOnScreen) {
  // From the origin with no rotation the camera looks along +z, so a point at z = 5 is in front.
  camera->transform().SetPosition(Vec3(0));
  camera->transform().SetRotation(IdentityRotation);
  Vec3 upRight = camera->WorldToScreenPoint({1, 1, 5}, screen);
  EXPECT_GT(upRight.x, screen.x / 2);
  EXPECT_GT(upRight.y, screen.y / 2);
  EXPECT_LT(camera->WorldToScreenPoint({0, 0, -5}, screen).z, 0);  // behind the camera
}

}  // namespace
}  // namespace engine
