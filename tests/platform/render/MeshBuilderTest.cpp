/*
 * Tests the generated solids through the properties that later cutting and drawing lean on: closed
 * surface, outward winding, volume, matching normals and bounds. Most checks build a mesh, then
 * compare its SignedVolume() or Bounds() with a formula and walk its index list triangle by
 * triangle. Further tests join pieces under transforms, triangulate outlines, and feed in bad
 * outlines and triangles to see that they are refused with a log line.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

#include "platform/Log.h"
#include "platform/render/MeshBuilder.h"

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// A case with a tolerance of zero or less has no volume worked out: the loop then checks just that
// the volume is positive, and the 0 in volume is not read.
struct SolidCase {
  const char* name;
  std::function<std::shared_ptr<Mesh>()> build;
  float volume;     // analytic
  float tolerance;  // relative
};

// Every solid a candle or prop is made of: watertight, wound outward, normals that agree.
TEST(MeshBuilder, SolidsAreClosedOutwardAndHoldTheirVolume) {
  // A regular hexagon is six equilateral triangles of side 1, about 2.598 in area; at height 2 the
  // prism holds about 5.196.
  const float hexArea = 3 * std::sqrt(3.0f) / 2;  // unit circumradius
  // Ten triangles from the centre, each with sides 1 and 0.5 and an angle of pi / 5 between them:
  // 10 * 0.5 * 1 * 0.5 * sin(36 degrees), about 1.469.
  const float starArea = 5 * 1.0f * 0.5f * std::sin(kPi / 5);
  const std::vector<Vec2> heart = MeshBuilder::HeartOutline(2, 48);
  // Round solids are measured as the polygons they are built from. The cylinder's base is a
  // 32-gon, 32 / 2 * r * r * sin(2 pi / 32), so its volume is about 1.5607 where a true cylinder
  // has 1.5708. The capsule and sphere use the smooth formulas, hence their wider 3 percent.
  const SolidCase cases[] = {
      {"box",
       [] {
         return MeshBuilder::Box({2, 3, 4});
       },
       24, 1e-5f},
      {"cylinder", [] { return MeshBuilder::Cylinder(0.5f, 2, 32); },
       32 / 2.0f * 0.25f * std::sin(2 * kPi / 32) * 2, 1e-4f},
      {"capsule", [] { return MeshBuilder::Capsule(0.5f, 3, 32, 8); },
       kPi * 0.25f * 2 + 4.0f / 3.0f * kPi * 0.125f, 0.03f},
      {"round capsule", [] { return MeshBuilder::Capsule(0.5f, 1, 16, 1); }, 0, -1},
      {"hexagon",
       [] {
         return MeshBuilder::Prism({MeshBuilder::RegularPolygonOutline(6, 1), 2});
       },
       hexArea * 2, 1e-4f},
      {"star",
       [] {
         return MeshBuilder::Prism({MeshBuilder::StarOutline(5, 0.5f, 1), 1});
       },
       starArea, 1e-4f},
      {"heart",
       [&] {
         return MeshBuilder::Prism({heart, 1.5f});
       },
       MeshBuilder::OutlineArea(heart) * 1.5f, 1e-4f},
      {"frustum", [] { return MeshBuilder::Cone(1, 0.5f, 2, 32); },
       2.0f / 3.0f * 16 * std::sin(2 * kPi / 32) * (1 + 0.25f + 0.5f), 1e-4f},
      {"cone", [] { return MeshBuilder::Cone(1, 0, 3, 32); }, 16 * std::sin(2 * kPi / 32), 1e-4f},
      {"sphere", [] { return MeshBuilder::Sphere(1, 32, 16); }, 4.0f / 3.0f * kPi, 0.03f},
      {"capped vase",
       [] {
         // Neither end of this profile reaches the axis, so the mesh is closed only if the lathe
         // caps both.
         MeshBuilder::LatheDef def;
         def.profile = {{0.5f, -1}, {0.8f, -0.5f}, {0.6f, 0.5f}, {0.7f, 1}};
         return MeshBuilder::Lathe(def);
       },
       0, -1},
      {"dome on a pole",
       [] {
         // The last point has radius 0, so the top closes on the axis by itself, while the bottom
         // at radius 0.6 still needs a cap.
         MeshBuilder::LatheDef def;
         def.profile = {{0.6f, -0.5f}, {0.6f, 0.2f}, {0.3f, 0.45f}, {0, 0.5f}};
         def.smoothAngle = 10;
         return MeshBuilder::Lathe(def);
       },
       0, -1},
  };
  for (const SolidCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::shared_ptr<Mesh> mesh = c.build();
    ASSERT_GT(mesh->TriangleCount(), 0u);
    EXPECT_TRUE(mesh->IsClosed());
    // An inside-out solid has a negative signed volume, so this checks the direction of the
    // winding as a whole.
    EXPECT_GT(mesh->SignedVolume(), 0);
    if (c.tolerance > 0) {
      EXPECT_NEAR(mesh->SignedVolume(), c.volume, c.volume * c.tolerance);
    }

    const auto& v = mesh->Vertices();
    const auto& n = mesh->Normals();
    ASSERT_EQ(n.size(), v.size());
    ASSERT_EQ(mesh->Uvs().size(), v.size());
    const Vec3 centre = mesh->Bounds().center;
    for (size_t i = 0; i < v.size(); ++i) {
      EXPECT_NEAR(glm::length(n[i]), 1, 1e-4f);
      // This holds only for shapes whose surface faces away from the centre of their bounds
      // everywhere. A solid with an inner side, such as a ring, cannot be added to the table.
      EXPECT_GT(glm::dot(n[i], v[i] - centre), 0) << "vertex " << i;
    }
    // Stored normals face the way the triangles wind.
    const auto& idx = mesh->Indices();
    for (size_t t = 0; t < idx.size(); t += 3) {
      Vec3 face = glm::cross(v[idx[t + 1]] - v[idx[t]], v[idx[t + 2]] - v[idx[t]]);
      // The cross product's length is twice the triangle's area. For a sliver near zero its
      // direction is rounding noise, so comparing it with a normal would mean nothing.
      if (glm::length(face) < 1e-9f) continue;
      for (int k = 0; k < 3; ++k) EXPECT_GT(glm::dot(face, n[idx[t + k]]), 0) << "tri " << t / 3;
    }
  }
}

// A ring's inner side faces the axis, so it is checked on its own: closed, outward, and the
// volume of its tube.
TEST(MeshBuilder, TorusIsAClosedRing) {
  std::shared_ptr<Mesh> ring = MeshBuilder::Torus(1, 0.25f, 48, 16);
  EXPECT_TRUE(ring->IsClosed());
  // Ring volume is 2 pi^2 R r^2, here about 1.234, so the allowed 0.05 is roughly 4 percent.
  EXPECT_NEAR(ring->SignedVolume(), 2 * kPi * kPi * 1 * 0.25f * 0.25f,
              0.05f);  // polygons fall short
  EXPECT_NEAR(ring->Bounds().extents.x, 1.25f, 1e-4f);
  EXPECT_NEAR(ring->Bounds().extents.y, 0.25f, 1e-3f);
}

// Pieces joined into one mesh keep their shapes: closed, outward even when mirrored, one
// sub-mesh per slot, normals turned with their piece.
TEST(MeshBuilder, JoinedPiecesKeepWindingVolumeAndSlots) {
  const auto box = MeshBuilder::Box({1, 2, 1});
  const auto cylinder = MeshBuilder::Cylinder(0.5f, 1, 16);
  const Mat4 moved = glm::translate(Mat4(1), Vec3(3, 0, 0));
  // Scaling by -1 on one axis reverses the winding, so Join has to turn these triangles back or
  // the piece would count as negative volume below.
  const Mat4 mirrored = glm::scale(glm::translate(Mat4(1), Vec3(-3, 0, 0)), Vec3(-1, 1, 1));
  const Mat4 turned = glm::rotate(Mat4(1), kPi * 0.5f, Vec3(0, 0, 1));
  // The null piece adds no triangles. The highest slot named is 2, which makes three sub-meshes,
  // with slot 1 empty.
  auto joined = MeshBuilder::Join(
      {{box, moved, 0}, {box, mirrored, 0}, {cylinder, turned, 2}, {nullptr, Mat4(1), 1}}, "Prop");
  EXPECT_EQ(joined->Name(), "Prop");
  ASSERT_EQ(joined->SubMeshCount(), 3u);
  EXPECT_EQ(joined->SubMeshes()[1].indexCount, 0u) << "an empty slot stays empty";
  EXPECT_TRUE(joined->IsClosed());
  EXPECT_NEAR(joined->SignedVolume(), 2 * box->SignedVolume() + cylinder->SignedVolume(), 1e-4f);
  const auto& v = joined->Vertices();
  const auto& n = joined->Normals();
  const auto& idx = joined->Indices();
  for (size_t t = 0; t < idx.size(); t += 3) {
    Vec3 face = glm::cross(v[idx[t + 1]] - v[idx[t]], v[idx[t + 2]] - v[idx[t]]);
    if (glm::length(face) < 1e-9f) continue;
    EXPECT_GT(glm::dot(face, n[idx[t]]), 0) << "tri " << t / 3;
  }
  // The cylinder's axis now lies along X.
  const Bounds ends = joined->Bounds();
  // The boxes sit at x = -3 and 3 with a half width of 0.5, so the mesh runs from -3.5 to 3.5.
  EXPECT_NEAR(ends.extents.x, 3.5f, 1e-5f);
}

TEST(MeshBuilder, OpenTubeAndDamagedMeshesAreNotClosed) {
  EXPECT_FALSE(MeshBuilder::Cylinder(1, 1, 12, false)->IsClosed());
  std::shared_ptr<Mesh> flipped = MeshBuilder::Box({1, 1, 1});
  std::vector<uint32_t> indices = flipped->Indices();
  // After the swap each edge still has two triangles, but the flipped one runs its edges in the
  // same direction as its neighbours. IsClosed() must therefore look at direction as well as at
  // sharing.
  std::swap(indices[1], indices[2]);  // one triangle wound the wrong way
  flipped->SetTriangles(indices);
  EXPECT_FALSE(flipped->IsClosed());
}

TEST(MeshBuilder, BoundsAndExtentsFollowTheParameters) {
  Bounds box = MeshBuilder::Box({2, 3, 4})->Bounds();
  EXPECT_EQ(box.center, Vec3(0));
  EXPECT_EQ(box.extents, Vec3(1, 1.5f, 2));
  Bounds capsule = MeshBuilder::Capsule(0.5f, 3, 16, 4)->Bounds();
  EXPECT_NEAR(capsule.extents.y, 1.5f, 1e-5f);
  EXPECT_NEAR(capsule.extents.x, 0.5f, 1e-5f);
  // A capsule shorter than its diameter becomes a sphere.
  EXPECT_NEAR(MeshBuilder::Capsule(0.5f, 0.2f, 16, 4)->Bounds().extents.y, 0.5f, 1e-5f);
  // The outline lies in x and z and is extruded along y, so the centre of the outline's second
  // coordinate is read from z.
  Bounds heart = MeshBuilder::Prism({MeshBuilder::HeartOutline(2), 1})->Bounds();
  EXPECT_NEAR(heart.extents.x, 1, 1e-5f);
  EXPECT_NEAR(heart.center.x, 0, 1e-5f);
  EXPECT_NEAR(heart.center.z, 0, 1e-5f);
}

TEST(MeshBuilder, TriangulationCoversConcaveOutlinesInEitherOrientation) {
  std::vector<Vec2> star = MeshBuilder::StarOutline(6, 0.3f, 1);
  std::vector<Vec2> reversed(star.rbegin(), star.rend());
  // A square with a collinear point on one side still closes.
  std::vector<Vec2> square = {{0, 0}, {1, 0}, {2, 0}, {2, 2}, {0, 2}};
  for (const auto* outline : {&star, &reversed, &square}) {
    std::vector<uint32_t> tris = MeshBuilder::TriangulateOutline(*outline);
    // A simple outline of n points splits into n - 2 triangles: 12 star points give 10 triangles
    // and 30 indices.
    ASSERT_EQ(tris.size(), (outline->size() - 2) * 3);
    float covered = 0;
    for (size_t t = 0; t < tris.size(); t += 3) {
      float area = MeshBuilder::OutlineArea(
          {(*outline)[tris[t]], (*outline)[tris[t + 1]], (*outline)[tris[t + 2]]});
      // Triangles come out with one orientation whichever way the outline runs. With no negative
      // area to cancel anything, the sum below would exceed the outline's area if triangles
      // overlapped.
      EXPECT_GE(area, 0);
      covered += area;
    }
    EXPECT_NEAR(covered, std::fabs(MeshBuilder::OutlineArea(*outline)), 1e-4f);
  }
  // The point in the middle of the side must stay in the cap too; dropping it would leave one long
  // cap edge against two short wall edges.
  EXPECT_TRUE(MeshBuilder::Prism({square, 1})->IsClosed());
}

TEST(MeshBuilder, BadOutlineGivesAnEmptyMeshAndALogLine) {
  LogCapture log;
  // The third point repeats the first, so the outline encloses nothing.
  std::shared_ptr<Mesh> mesh = MeshBuilder::Prism({{{0, 0}, {1, 0}, {0, 0}}, 1, 30, "Broken"});
  EXPECT_EQ(mesh->VertexCount(), 0u);
  EXPECT_EQ(mesh->Name(), "Broken");
  EXPECT_TRUE(log.Contains("Broken", LogLevel::Error));
}

TEST(Mesh, RejectsBadTrianglesAndCountsVersions) {
  LogCapture log;
  Mesh mesh("Quad");
  mesh.SetVertices({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
  ASSERT_TRUE(mesh.SetTriangles({{0, 2, 1}, {0, 3, 2}}));
  EXPECT_EQ(mesh.SubMeshCount(), 2u);
  EXPECT_EQ(mesh.SubMeshes()[1].indexStart, 3u);
  const uint64_t version = mesh.Version();

  // Index 7 is out of range for four vertices, and the next call's two indices do not make a
  // triangle. Each refusal logs one warning.
  EXPECT_FALSE(mesh.SetTriangles(std::vector<uint32_t>{0, 1, 7}));
  EXPECT_FALSE(mesh.SetTriangles(std::vector<uint32_t>{0, 1}));
  EXPECT_EQ(mesh.TriangleCount(), 2u);  // the old triangles stay
  EXPECT_EQ(mesh.Version(), version);
  EXPECT_EQ(log.Count(LogLevel::Warning), 2u);

  mesh.RecalculateNormals();
  EXPECT_GT(mesh.Version(), version);
  // The triangle 0, 2, 1 has edges (1, 1) and (1, 0), whose cross product has z = 1 * 0 - 1 * 1 =
  // -1.
  for (const Vec3& n : mesh.Normals()) EXPECT_NEAR(n.z, -1, 1e-6f);
  EXPECT_EQ(mesh.Bounds().extents, Vec3(0.5f, 0.5f, 0));

  // Fewer vertices than the triangles need: the triangles go, with a warning.
  mesh.SetVertices({{0, 0, 0}});
  EXPECT_EQ(mesh.TriangleCount(), 0u);
  EXPECT_TRUE(mesh.Normals().empty());
}

}  // namespace
}  // namespace engine
