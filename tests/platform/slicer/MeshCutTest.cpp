/*
 * Tests MeshSlicer::Cut, which splits a closed mesh by a plane into a negative and a positive
 * piece and fills the opening of each with a cap in a sub-mesh of its own. Cases() pairs solids
 * with planes and, where it can be worked out, the area of the section. The main test measures
 * each piece and passes its cap to InspectCap, which gathers figures for the test to judge. The
 * remaining tests sweep plane directions, check that triangles keep their sub-mesh, and cover
 * planes that do not cut.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "platform/render/MeshBuilder.h"
#include "platform/slicer/MeshCut.h"

namespace engine {
namespace {

// Sums start at zero and the two flags start true, so a single bad corner is enough to clear a
// flag for the whole cap.
struct CapStats {
  int regions = 0;          // triangles joined through shared corners
  double area = 0;          // signed, along the face's own normal
  double reversedArea = 0;  // area of triangles that face the wrong way
  float farthestOffPlane = 0;
  bool normalsAlongFace = true;
  bool uvsInRange = true;
};

// Measures the triangles of one sub-mesh. faceNormal must have unit length, or the areas and the
// normal check would be scaled by it; the plane may have a normal of any non-zero length.
CapStats InspectCap(const Mesh& piece, uint32_t capSubMesh, const SlicePlane& plane,
                    const Vec3& faceNormal) {
  CapStats stats;
  const SubMesh& cap = piece.SubMeshes().at(capSubMesh);
  const auto& v = piece.Vertices();
  const auto& idx = piece.Indices();
  std::vector<uint32_t> group(piece.VertexCount());
  for (uint32_t i = 0; i < group.size(); ++i) group[i] = i;
  // Finds the representative of a vertex's group and shortens the chain on the way back. It is a
  // std::function because the lambda has to call itself.
  std::function<uint32_t(uint32_t)> root = [&](uint32_t i) {
    return group[i] == i ? i : group[i] = root(group[i]);
  };
  // Merges the three corners of each triangle into one group. Vertices are joined by index, not
  // position, so triangles that merely touch at equal positions stay apart.
  for (uint32_t t = cap.indexStart; t < cap.indexStart + cap.indexCount; t += 3) {
    group[root(idx[t + 1])] = root(idx[t]);
    group[root(idx[t + 2])] = root(idx[t]);
  }
  std::vector<bool> counted(group.size(), false);
  for (uint32_t t = cap.indexStart; t < cap.indexStart + cap.indexCount; ++t) {
    // A region is counted the first time its representative turns up. Two separate quads, four
    // triangles on eight vertices, end with two representatives and so two regions.
    if (!counted[root(idx[t])]) ++stats.regions;
    counted[root(idx[t])] = true;
  }
  for (uint32_t t = cap.indexStart; t < cap.indexStart + cap.indexCount; t += 3) {
    const Vec3 cross = glm::cross(v[idx[t + 1]] - v[idx[t]], v[idx[t + 2]] - v[idx[t]]);
    // Half the cross product's length is the triangle's area; the dot product makes it negative
    // when the triangle faces against faceNormal.
    const double along = 0.5 * glm::dot(cross, faceNormal);
    stats.area += along;
    // A folded cap can still sum to the right area, since a reversed triangle cancels an extra
    // one. Adding the reversed part up separately shows such folds, and the small threshold
    // ignores rounding in slivers.
    if (along < -1e-7) stats.reversedArea -= along;
    for (int k = 0; k < 3; ++k) {
      const uint32_t i = idx[t + k];
      stats.farthestOffPlane =
          std::max(stats.farthestOffPlane, std::fabs(plane.Normalized().SignedDistance(v[i])));
      // A cosine of 0.9999 allows a tilt of about 0.8 degrees.
      if (glm::dot(piece.Normals()[i], faceNormal) < 0.9999f) stats.normalsAlongFace = false;
      const Vec2 uv = piece.Uvs()[i];
      if (uv.x < -1e-5f || uv.x > 1 + 1e-5f || uv.y < -1e-5f || uv.y > 1 + 1e-5f) {
        stats.uvsInRange = false;
      }
    }
  }
  return stats;
}

// Length of the line z = c inside a closed outline (x, z): a prism's section there is that
// long, times its height.
double ChordLength(const std::vector<Vec2>& outline, float c) {
  std::vector<double> xs;
  for (size_t i = 0; i < outline.size(); ++i) {
    const Vec2 a = outline[i];
    const Vec2 b = outline[(i + 1) % outline.size()];
    // Vec2's y holds z here. Counting a corner exactly on the line as not above it means a passing
    // outline crosses there once, and an edge lying along the line is skipped, so the division is
    // never by zero. The edge from (0, 0) to (2, 4) meets c = 1 at x = 0 + 2 * 1 / 4 = 0.5.
    if ((a.y > c) != (b.y > c)) xs.push_back(a.x + (b.x - a.x) * (c - a.y) / (b.y - a.y));
  }
  std::sort(xs.begin(), xs.end());
  double length = 0;
  // Sorted crossings alternate between entering and leaving the outline, so they are taken in
  // pairs: -0.6, -0.2, 0.2, 0.6 gives 0.4 + 0.4 = 0.8.
  for (size_t i = 0; i + 1 < xs.size(); i += 2) length += xs[i + 1] - xs[i];
  return length;
}

struct CutCase {
  std::string name;
  std::function<std::shared_ptr<Mesh>()> build;
  SlicePlane plane;
  double sectionArea;  // analytic area of the cut face; < 0 when not worked out
  int regions = 1;     // separate pieces of the cut face
};

// A box of 2 x 3 x 4 with a 1 x 1 x 1 hollow in the middle: its sections have a hole.
std::shared_ptr<Mesh> HollowBox() {
  auto outer = MeshBuilder::Box({2, 3, 4});
  auto inner = MeshBuilder::Box({1, 1, 1});
  std::vector<Vec3> positions = outer->Vertices();
  std::vector<Vec3> normals = outer->Normals();
  std::vector<Vec2> uvs = outer->Uvs();
  std::vector<uint32_t> indices = outer->Indices();
  // Taken before the inner vertices are appended: the inner box's index 0 must point at the first
  // vertex after the outer ones.
  const uint32_t base = static_cast<uint32_t>(positions.size());
  for (size_t i = 0; i < inner->VertexCount(); ++i) {
    positions.push_back(inner->Vertices()[i]);
    // The normals are negated to match the reversed winding below, so that both face into the
    // hollow. The signed volume then comes to 24 - 1 = 23.
    normals.push_back(-inner->Normals()[i]);
    uvs.push_back(inner->Uvs()[i]);
  }
  const auto& in = inner->Indices();
  for (size_t t = 0; t < in.size(); t += 3) {  // turned inside out: it faces the hollow
    indices.insert(indices.end(), {base + in[t], base + in[t + 2], base + in[t + 1]});
  }
  auto mesh = std::make_shared<Mesh>("Hollow box");
  mesh->SetVertices(std::move(positions));
  mesh->SetNormals(std::move(normals));
  mesh->SetUvs(std::move(uvs));
  mesh->SetTriangles(std::move(indices));
  return mesh;
}

std::vector<CutCase> Cases() {
  const std::vector<Vec2> star = MeshBuilder::StarOutline(5, 0.5f, 1);
  const std::vector<Vec2> heart = MeshBuilder::HeartOutline(2, 48);
  float heartTop = -1e9f;
  for (const Vec2& p : heart) heartTop = std::max(heartTop, p.y);
  const float lobes = heartTop - 0.2f;  // crosses both lobes, above the notch
  auto box = [] { return MeshBuilder::Box({2, 3, 4}); };
  auto cylinder = [] { return MeshBuilder::Cylinder(0.5f, 2, 24); };
  // The outline is captured by value because the returned cases call this after Cases() has ended,
  // when a reference to the local would dangle.
  auto starPrism = [star] { return MeshBuilder::Prism({star, 1.5f}); };
  auto heartPrism = [heart] { return MeshBuilder::Prism({heart, 1.5f}); };
  const double starArea = MeshBuilder::OutlineArea(star);
  const double heartArea = MeshBuilder::OutlineArea(heart);
  // About 0.776, where a true circle of this radius has 0.785; with the relative tolerance of 1e-4
  // the difference matters.
  const double circle = 12 * 0.25 * std::sin(2 * 3.14159265358979 / 24);  // 24-gon, r 0.5
  // Sections are worked out by hand. A level cut through the box is 2 x 4 = 8, less 1 x 1 where it
  // meets the hollow. The cylinder cut lengthwise is 1 wide and 2 high. The star cut through a tip
  // runs from the tip at 1 to the notch opposite at 0.5, so it is 1.5 wide and 1.5 high.
  return {
      {"box across", box, {{0, 0.3f, 0}, {0, 1, 0}}, 8},
      {"box upside down", box, {{0, -1, 0}, {0, -1, 0}}, 8},
      {"box slanted", box, {{0.1f, 0.2f, -0.3f}, {0.3f, 1, 0.2f}}, -1},
      {"cube through two edges",
       [] {
         // The plane x + y = 0 contains two whole edges of the cube, so four corners lie exactly
         // on it. The section is the face diagonal, the square root of 8, times the depth of 2.
         return MeshBuilder::Box({2, 2, 2});
       },
       {{0, 0, 0}, {1, 1, 0}},
       2 * std::sqrt(8.0)},
      {"hollow box through the hollow", HollowBox, {{0, 0.1f, 0}, {0, 1, 0}}, 8 - 1},
      {"hollow box past the hollow", HollowBox, {{0, 1, 0}, {0, 1, 0}}, 8},
      {"cylinder across", cylinder, {{0, 0.5f, 0}, {0, 1, 0}}, circle},
      {"cylinder lengthwise through the cap centres", cylinder, {{0, 0, 0}, {1, 0, 0}}, 2},
      {"cylinder near its end", cylinder, {{0, 0.9f, 0}, {0.1f, 1, 0}}, -1},
      {"star across", starPrism, {{0, 0.2f, 0}, {0, 1, 0}}, starArea},
      {"star lengthwise through a tip", starPrism, {{0, 0, 0}, {1, 0, 0}}, 1.5 * 1.5},
      {"star lengthwise through two points",
       starPrism,
       {{0, 0, -0.7f}, {0, 0, 1}},
       1.5 * ChordLength(star, -0.7f),
       2},
      {"star lengthwise through the body",
       starPrism,
       {{0, 0, 0.1f}, {0, 0, 1}},
       1.5 * ChordLength(star, 0.1f)},
      {"heart across", heartPrism, {{0, -0.4f, 0}, {0, -1, 0}}, heartArea},
      {"heart lengthwise through both lobes",
       heartPrism,
       {{0, 0, lobes}, {0, 0, -1}},
       1.5 * ChordLength(heart, lobes),
       2},
      {"heart slanted", heartPrism, {{0.1f, 0, 0.1f}, {1, 0.5f, 0.3f}}, -1},
  };
}

// Both pieces closed and wound outward, their volumes adding up to the whole, each with a
// flat cut face on the plane that looks out of its piece.
TEST(MeshCut, PiecesAreClosedAndShareTheVolume) {
  for (const CutCase& c : Cases()) {
    SCOPED_TRACE(c.name);
    const std::shared_ptr<Mesh> mesh = c.build();
    const float whole = mesh->SignedVolume();
    const MeshSlicer::MeshCut cut = MeshSlicer::Cut(*mesh, c.plane);
    // The pieces are dereferenced from here on, so a plane that did not cut has to end the test.
    ASSERT_TRUE(cut.Sliced());
    EXPECT_TRUE(cut.capClean);
    const Vec3 n = glm::normalize(c.plane.normal);
    // The negative piece lies behind the plane, so its cut face looks out along the plane's
    // normal; the positive piece's face looks the opposite way.
    const struct {
      const char* side;
      const Mesh& piece;
      Vec3 faceNormal;
    } pieces[] = {{"negative", *cut.negative, n}, {"positive", *cut.positive, -n}};
    for (const auto& p : pieces) {
      SCOPED_TRACE(p.side);
      EXPECT_TRUE(p.piece.IsClosed());
      EXPECT_GT(p.piece.SignedVolume(), 0);
      // The cap comes after the mesh's own sub-meshes, whose numbers therefore stay valid in both
      // pieces.
      ASSERT_EQ(p.piece.SubMeshCount(), mesh->SubMeshCount() + 1);
      EXPECT_EQ(cut.capSubMesh, mesh->SubMeshCount());
      ASSERT_EQ(p.piece.Normals().size(), p.piece.VertexCount());
      ASSERT_EQ(p.piece.Uvs().size(), p.piece.VertexCount());
      for (const Vec3& normal : p.piece.Normals()) EXPECT_NEAR(glm::length(normal), 1, 1e-4f);

      const CapStats cap = InspectCap(p.piece, cut.capSubMesh, c.plane, p.faceNormal);
      EXPECT_EQ(cap.regions, c.regions);
      EXPECT_GT(cap.area, 0);
      EXPECT_LT(cap.reversedArea, 1e-6) << "cut face triangles overlap or face inward";
      EXPECT_LT(cap.farthestOffPlane, 1e-4f);
      EXPECT_TRUE(cap.normalsAlongFace);
      EXPECT_TRUE(cap.uvsInRange);
      if (c.sectionArea > 0) {
        EXPECT_NEAR(cap.area, c.sectionArea, c.sectionArea * 1e-4);
      }
      // Every piece vertex off the face lies on its own side of the plane.
      const float side = p.faceNormal == n ? -1.0f : 1.0f;
      // Multiplying by the side makes the distance positive for vertices where they belong; those
      // on the cut face give about zero, which the small margin lets through.
      for (const Vec3& v : p.piece.Vertices()) {
        EXPECT_GT(side * c.plane.Normalized().SignedDistance(v), -1e-4f);
      }
    }
    // Nothing may be lost or counted twice along the cut, even where each piece is closed by
    // itself.
    EXPECT_NEAR(cut.negative->SignedVolume() + cut.positive->SignedVolume(), whole, whole * 1e-4f);
  }
}

// Planes in many directions, many through corners or along faces of the mesh: where cuts
// usually tear (a corner a hair off the plane, thin fan triangles, a plane grazing an edge).
TEST(MeshCut, PlanesAllAroundKeepEveryPieceClosed) {
  const std::vector<Vec2> star = MeshBuilder::StarOutline(5, 0.5f, 1);
  const std::vector<Vec2> heart = MeshBuilder::HeartOutline(2, 48);
  const struct {
    const char* name;
    std::shared_ptr<Mesh> mesh;
  } solids[] = {{"box", MeshBuilder::Box({2, 3, 4})},
                {"cylinder", MeshBuilder::Cylinder(0.5f, 2, 24)},
                {"capsule", MeshBuilder::Capsule(0.5f, 2, 16, 4)},
                {"star", MeshBuilder::Prism({star, 1.5f})},
                {"heart", MeshBuilder::Prism({heart, 1.5f})},
                {"hollow box", HollowBox()}};
  const int kDirections = 40;
  for (const auto& solid : solids) {
    SCOPED_TRACE(solid.name);
    const Mesh& mesh = *solid.mesh;
    const float whole = mesh.SignedVolume();
    int sliced = 0;
    for (int i = 0; i < kDirections; ++i) {
      // Directions spread over the sphere, every fourth one along an axis.
      const float z = 1 - 2 * (i + 0.5f) / kDirections;
      const float angle = 2.39996323f * float(i);
      Vec3 normal(std::sqrt(1 - z * z) * std::cos(angle), z,
                  std::sqrt(1 - z * z) * std::sin(angle));
      // The remainder by 3 picks the axis: i = 0 gives X, i = 4 gives Y and i = 8 gives Z.
      if (i % 4 == 0) normal = Vec3(0) + Vec3(i % 3 == 0, i % 3 == 1, i % 3 == 2);
      // Even directions go exactly through a mesh vertex. Odd ones pass near the centre, moved
      // along the normal by at most 0.3 * 4 / 5 = 0.24.
      const Vec3 through = i % 2 == 0 ? mesh.Vertices()[size_t(i * 7) % mesh.VertexCount()]
                                      : mesh.Bounds().center + 0.3f * normal * float(i % 5) / 5.0f;
      const MeshSlicer::MeshCut cut = MeshSlicer::Cut(mesh, {through, normal});
      // An axis plane through a box corner lies along a face and rightly cuts nothing, so such
      // directions are skipped, not failed.
      if (!cut.Sliced()) continue;
      ++sliced;
      SCOPED_TRACE("direction " + std::to_string(i));
      EXPECT_TRUE(cut.negative->IsClosed());
      EXPECT_TRUE(cut.positive->IsClosed());
      EXPECT_TRUE(cut.capClean);
      EXPECT_NEAR(cut.negative->SignedVolume() + cut.positive->SignedVolume(), whole,
                  whole * 1e-4f);
      const SlicePlane plane{through, normal};
      EXPECT_LT(
          InspectCap(*cut.negative, cut.capSubMesh, plane, glm::normalize(normal)).reversedArea,
          1e-6);
    }
    // More than 20 of the 40 planes must cut, or the skip above could leave the checks with little
    // to look at.
    EXPECT_GT(sliced, kDirections / 2);
  }
}

TEST(MeshCut, SubMeshesKeepTheirTriangles) {
  // Sides in slot 0 (the +X and -X faces), everything else in slot 1.
  auto mesh = MeshBuilder::Box({2, 2, 2});
  std::vector<uint32_t> all = mesh->Indices();
  // The first 12 indices are four triangles, two for each X face. This leans on the order in which
  // Box writes its faces; the normal check at the end would fail if that changed.
  ASSERT_TRUE(mesh->SetTriangles({{all.begin(), all.begin() + 12}, {all.begin() + 12, all.end()}}));
  // The mesh has two sub-meshes but the caller asks for slot 3, so slot 2 exists and stays empty
  // in both pieces.
  const MeshSlicer::MeshCut cut = MeshSlicer::Cut(*mesh, {{0, 0.5f, 0}, {0, 1, 0}}, 3);
  ASSERT_TRUE(cut.Sliced());
  EXPECT_EQ(cut.capSubMesh, 3u) << "a renderer with three slots keeps them lined up";
  for (const Mesh* piece : {cut.negative.get(), cut.positive.get()}) {
    ASSERT_EQ(piece->SubMeshCount(), 4u);
    EXPECT_EQ(piece->SubMeshes()[2].indexCount, 0u);
    EXPECT_GT(piece->SubMeshes()[3].indexCount, 0u);
    EXPECT_TRUE(piece->IsClosed());
    const SubMesh& sides = piece->SubMeshes()[0];
    ASSERT_GT(sides.indexCount, 0u);
    for (uint32_t i = sides.indexStart; i < sides.indexStart + sides.indexCount; ++i) {
      // Triangles split by the plane must land in the slot they came from, so slot 0 may hold
      // nothing but normals along X.
      EXPECT_NEAR(std::fabs(piece->Normals()[piece->Indices()[i]].x), 1, 1e-5f);
    }
  }
}

// When nothing is cut, side tells where the whole mesh lies. With the plane at y = 5 facing up,
// the box is at distances -6 to -4, so Negative. Touching counts as missing: along the top face
// the distances run from -2 to 0, still Negative. A zero normal defines no sides and gives None.
TEST(MeshCut, PlaneThatMissesLeavesTheMeshWhole) {
  auto box = MeshBuilder::Box({2, 2, 2});
  const struct {
    const char* name;
    SlicePlane plane;
    MeshSlicer::CutSide side;
  } cases[] = {
      {"above", {{0, 5, 0}, {0, 1, 0}}, MeshSlicer::CutSide::Negative},
      {"below", {{0, -5, 0}, {0, 1, 0}}, MeshSlicer::CutSide::Positive},
      {"along the top face", {{0, 1, 0}, {0, 1, 0}}, MeshSlicer::CutSide::Negative},
      {"along the bottom face", {{0, -1, 0}, {0, 1, 0}}, MeshSlicer::CutSide::Positive},
      {"zero normal", {{0, 0, 0}, {0, 0, 0}}, MeshSlicer::CutSide::None},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const MeshSlicer::MeshCut cut = MeshSlicer::Cut(*box, c.plane);
    EXPECT_FALSE(cut.Sliced());
    EXPECT_EQ(cut.side, c.side);
    // No copy of the mesh is handed back for the side it lies on; a caller has to test Sliced()
    // before using either piece.
    EXPECT_EQ(cut.negative, nullptr);
    EXPECT_EQ(cut.positive, nullptr);
  }
}

}  // namespace
}  // namespace engine
