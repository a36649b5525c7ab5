#include <gtest/gtest.h>

#include "platform/World.h"
#include "platform/slicer/Knife.h"

namespace engine {
namespace {

TEST(Knife, BladeFollowsTheObject) {
  World world;
  GameObject& saw = world.CreateGameObject("Saw");
  saw.transform().SetPosition({2, 1, 5});
  saw.transform().SetEulerAngles({0, 90, 0});  // its right now points along -Z
  Knife& knife = saw.AddComponent<Knife>();
  knife.originOffset = {1, 0, 0};
  knife.bladeDirection = {2, 0, 0};
  EXPECT_NEAR(glm::length(knife.Origin() - Vec3(2, 1, 4)), 0, 1e-5f);
  EXPECT_NEAR(glm::length(knife.BladeDirection() - Vec3(0, 0, -1)), 0, 1e-5f);
  EXPECT_NEAR(glm::length(knife.Right() - Vec3(0, 0, -1)), 0, 1e-5f);
  EXPECT_NEAR(glm::length(knife.Up() - Vec3(0, 1, 0)), 0, 1e-5f);
}

// Knives on a track are copies of one template: a shared id would let the first knife's
// pass protect a candle from every other knife.
TEST(Knife, EveryKnifeAndEveryPassHasItsOwnSliceId) {
  World world;
  GameObject& prefab = world.CreateTemplate("Knife");
  Knife& original = prefab.AddComponent<Knife>();
  original.collisionPointHardCoded = true;
  const Knife* first = world.Instantiate(prefab).GetComponent<Knife>();
  const Knife* second = world.Instantiate(prefab).GetComponent<Knife>();
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_TRUE(first->collisionPointHardCoded);
  EXPECT_NE(first->SliceId(), original.SliceId());
  EXPECT_NE(first->SliceId(), second->SliceId());

  const int before = original.SliceId();
  original.BeginNewPass();
  EXPECT_NE(original.SliceId(), before);
  EXPECT_NE(original.SliceId(), first->SliceId());
}

}  // namespace
}  // namespace engine
