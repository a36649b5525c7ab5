// Round shapes keep their shape against boxes and each other, where their bounding boxes
// alone would say they touch; queries find the first and the touching colliders.
#include <gtest/gtest.h>

#include "platform/physics/PhysicsFixture.h"
#include "platform/Log.h"

namespace physics_test {
namespace {

using engine::BoxCollider;
using engine::CapsuleCollider;
using engine::SphereCollider;
using PhysicsShapes = PhysicsTest;

struct ShapeSetup {
  enum Kind { Box, Sphere, Capsule } kind;
  Vec3 position{0};
  Vec3 size{1};  // box size; sphere: radius in x; capsule: radius, height, direction
  Vec3 euler{0};
  Vec3 scale{1};
};

// Places the object before adding the collider and reads size according to the kind: a capsule
// given (0.25, 2, 2) gets radius 0.25, height 2 and its long axis along z.
Collider& Make(engine::World& world, const ShapeSetup& setup) {
  GameObject& object = world.CreateGameObject("Shape");
  object.transform().SetPosition(setup.position);
  object.transform().SetEulerAngles(setup.euler);
  object.transform().SetLocalScale(setup.scale);
  switch (setup.kind) {
    case ShapeSetup::Box: {
      auto& box = object.AddComponent<BoxCollider>();
      box.size = setup.size;
      return box;
    }
    case ShapeSetup::Sphere: {
      auto& sphere = object.AddComponent<SphereCollider>();
      sphere.radius = setup.size.x;
      return sphere;
    }
    case ShapeSetup::Capsule: {
      auto& capsule = object.AddComponent<CapsuleCollider>();
      capsule.radius = setup.size.x;
      capsule.height = setup.size.y;
      capsule.direction = int(setup.size.z);
      return capsule;
    }
  }
  // Reached only if kind holds none of the three enumerators; it gives that path a return value.
  return *object.GetComponent<Collider>();
}

TEST_F(PhysicsShapes, RoundShapesOverlapByTheirRealShape) {
  using K = ShapeSetup;
  const ShapeSetup unitBox{K::Box};
  struct Case {
    const char* name;
    ShapeSetup a, b;
    bool overlap;
  };
  // Unit boxes reach 0.5 from their centre. The sphere at 0.9 is 0.4 off the corner on each axis,
  // 0.4 * sqrt(3) = 0.69 > 0.5, so it is clear although the bounding boxes overlap; at 0.75 the
  // distance is 0.43 and it overlaps. Exact contact counts as overlap. A capsule's height includes
  // its round ends: height 3 ends at y = 1.5, short of the sphere's lowest point at 1.6. The
  // turned box's bounds start at 1.1 - 0.71 = 0.39, so it counts as overlapping although the real
  // boxes are apart.
  const Case cases[] = {
      {"sphere off a box corner", unitBox, {K::Sphere, Vec3(0.9f), Vec3(0.5f)}, false},
      {"sphere on a box corner", unitBox, {K::Sphere, Vec3(0.75f), Vec3(0.5f)}, true},
      {"sphere touching a face", unitBox, {K::Sphere, Vec3(1, 0, 0), Vec3(0.5f)}, true},
      {"lying capsule off a box edge",
       unitBox,
       {K::Capsule, Vec3(0.7f, 0.7f, 0), Vec3(0.25f, 2, 2)},
       false},
      {"lying capsule on a box edge",
       unitBox,
       {K::Capsule, Vec3(0.65f, 0.65f, 0), Vec3(0.25f, 2, 2)},
       true},
      {"slanted capsule past a corner",
       unitBox,
       {K::Capsule, Vec3(1.2f, 1.2f, 0), Vec3(0.2f, 3, 1), Vec3(0, 0, 45)},
       false},
      {"slanted capsule through a box",
       unitBox,
       {K::Capsule, Vec3(1.2f, 0, 0), Vec3(0.2f, 3, 1), Vec3(0, 0, 45)},
       true},
      {"capsule end past a sphere",
       {K::Capsule, Vec3(0), Vec3(0.5f, 3, 1)},
       {K::Sphere, Vec3(0, 2.1f, 0), Vec3(0.5f)},
       false},
      {"capsule side on a sphere",
       {K::Capsule, Vec3(0), Vec3(0.5f, 3, 1)},
       {K::Sphere, Vec3(0.9f, 0.5f, 0), Vec3(0.5f)},
       true},
      {"crossed capsules apart",
       {K::Capsule, Vec3(0), Vec3(0.5f, 3, 0)},
       {K::Capsule, Vec3(0, 1.1f, 0), Vec3(0.5f, 3, 2)},
       false},
      {"crossed capsules touching",
       {K::Capsule, Vec3(0), Vec3(0.5f, 3, 0)},
       {K::Capsule, Vec3(0, 0.9f, 0), Vec3(0.5f, 3, 2)},
       true},
      {"scaled sphere apart",
       unitBox,
       {K::Sphere, Vec3(1.6f, 0, 0), Vec3(0.5f), Vec3(0), Vec3(2, 1, 1)},
       false},
      {"scaled sphere touching",
       unitBox,
       {K::Sphere, Vec3(1.4f, 0, 0), Vec3(0.5f), Vec3(0), Vec3(2, 1, 1)},
       true},
      {"turned box overlaps by its bounds",
       unitBox,
       {K::Box, Vec3(1.1f, 0, 1.1f), Vec3(1), Vec3(0, 45, 0)},
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Collider& a = Make(world, c.a);
    Collider& b = Make(world, c.b);
    // Asked both ways, since the answer must not depend on which shape is the receiver.
    EXPECT_EQ(a.Overlaps(b), c.overlap);
    EXPECT_EQ(b.Overlaps(a), c.overlap);
    // Destroyed objects leave the world during the next step, so each case starts without the
    // shapes of the one before.
    world.Destroy(a.gameObject());
    world.Destroy(b.gameObject());
    Step();
  }
}

TEST_F(PhysicsShapes, ColliderCentreAndScaleMoveTheWorldBounds) {
  GameObject& parent = world.CreateGameObject("Rail");
  parent.transform().SetLocalScale(Vec3(2));
  GameObject& child = MakeBox("Post", Vec3(0), false, Body::None, Vec3(1, 2, 1));
  // With false the child keeps its local scale of 1, so the parent's 2 applies in full. Centre: 2
  // * ((0, 0, 1) + (0, 1, 0)) = (0, 2, 2). Half size: 2 * (0.5, 1, 0.5) = (1, 2, 1).
  child.transform().SetParent(&parent.transform(), false);
  child.transform().SetLocalPosition(Vec3(0, 0, 1));
  child.GetComponent<Collider>()->center = Vec3(0, 1, 0);
  const engine::Bounds bounds = child.GetComponent<Collider>()->WorldBounds();
  EXPECT_NEAR(glm::length(bounds.center - Vec3(0, 2, 2)), 0, 1e-5f);
  EXPECT_NEAR(glm::length(bounds.extents - Vec3(1, 2, 1)), 0, 1e-5f);
}

TEST_F(PhysicsShapes, RaycastFindsTheNearestEntryAndOverlapBoxTheTouchingOnes) {
  Collider& gate = *MakeBox("Gate", Vec3(0, 0, 3), true).GetComponent<Collider>();
  Collider& wall = *MakeBox("Wall", Vec3(0, 0, 6), false).GetComponent<Collider>();
  Collider& pole = Make(world, {ShapeSetup::Capsule, Vec3(0, 0, 9), Vec3(0.5f, 4, 1)});

  // The direction has length 2, yet the distance comes back in world units: the gate's near face
  // is at z = 3 - 0.5 = 2.5. Triggers are hit unless the query ignores them.
  std::optional<engine::RaycastHit> hit = world.physics().Raycast(Vec3(0), Vec3(0, 0, 2), 20);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, &gate);
  EXPECT_FLOAT_EQ(hit->distance, 2.5f);
  EXPECT_EQ(hit->normal, Vec3(0, 0, -1));

  // Without triggers the wall comes first, its near face at z = 5.5; the same ray limited to 5
  // stops short of it.
  hit = world.physics().Raycast(Vec3(0), Vec3(0, 0, 1), 20, engine::QueryTriggers::Ignore);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, &wall);
  EXPECT_FALSE(world.physics().Raycast(Vec3(0), Vec3(0, 0, 1), 5, engine::QueryTriggers::Ignore));

  // From inside the wall: it holds the origin, so the pole's side is the first entry.
  hit = world.physics().Raycast(Vec3(0, 0.2f, 6), Vec3(0, 0, 1), 20);
  // The pole's surface begins at z = 9 - 0.5 = 8.5, which is 2.5 from the origin at z = 6.
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, &pole);
  EXPECT_NEAR(hit->distance, 2.5f, 1e-4f);
  EXPECT_NEAR(glm::length(hit->normal - Vec3(0, 0, -1)), 0, 1e-4f);

  {
    engine::LogCapture capture;
    // A zero direction gives no hit and a warning that names the cause.
    EXPECT_FALSE(world.physics().Raycast(Vec3(0), Vec3(0), 20));
    EXPECT_TRUE(capture.Contains("direction", engine::LogLevel::Warning));
  }

  // The box spans z = 6.45 to 8.55, so it reaches 0.05 into the wall, which ends at 6.5, and into
  // the pole, which begins at 8.5; the gate ends at 3.5. Comparing vectors also checks the order
  // of the results.
  const std::vector<Collider*> touching =
      world.physics().OverlapBox(engine::Bounds{Vec3(0, 0, 7.5f), Vec3(0.5f, 0.5f, 1.05f)});
  EXPECT_EQ(touching, (std::vector<Collider*>{&wall, &pole}));
}

}  // namespace
}  // namespace physics_test
