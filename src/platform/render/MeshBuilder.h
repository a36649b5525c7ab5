#pragma once
// Closed meshes for candles, props and test scenes. Every solid here is centred on the
// origin with its height along Y, winds outward (see Mesh.h) and carries normals and uvs.
//
// Outlines are closed 2D polygons in the XZ plane (Vec2.x is X, Vec2.y is Z), counter-
// clockwise seen from above (from +X towards +Z); the last point joins the first.
#include <memory>
#include <string>
#include <vector>

#include "platform/render/Mesh.h"

namespace engine::MeshBuilder {

/// Axis-aligned box of `size` (world units); each face has its own four vertices.
std::shared_ptr<Mesh> Box(const Vec3& size);
/// Cylinder around Y. Without caps the tube is open at both ends.
std::shared_ptr<Mesh> Cylinder(float radius, float height, int segments = 24, bool capped = true);
/// Capsule around Y; `height` is end to end, hemispheres included (at least 2 * radius).
/// `rings` counts the latitude bands of each hemisphere.
std::shared_ptr<Mesh> Capsule(float radius, float height, int segments = 24, int rings = 8);

struct PrismDef {
  std::vector<Vec2> outline;
  float height = 1;
  /// Side normals are shared across an outline corner that turns by less than this many
  /// degrees (a heart's curve reads round, a star's points stay sharp).
  float smoothAngle = 30;
  std::string name = "Prism";
};
/// The outline extruded along Y with a cap at each end. A bad outline (fewer than three
/// distinct points, no area) is logged and gives an empty mesh.
std::shared_ptr<Mesh> Prism(const PrismDef& def);

struct LatheDef {
  /// (radius, height) points from the bottom of the solid to its top. An end at radius 0
  /// closes at a pole; an end away from the axis gets a flat cap.
  std::vector<Vec2> profile;
  int segments = 24;
  /// Normals are shared across a profile corner that turns by less than this many degrees.
  float smoothAngle = 40;
  /// The profile is a loop (its last point joins its first): a ring such as a torus.
  bool closedLoop = false;
  std::string name = "Lathe";
};
/// The profile turned around Y (a vase, a dome, a ring). Fewer than two distinct points are
/// logged and give an empty mesh.
std::shared_ptr<Mesh> Lathe(const LatheDef& def);
/// Sphere around the origin (a capsule whose ends meet).
std::shared_ptr<Mesh> Sphere(float radius, int segments = 16, int rings = 6);
/// Frustum around Y: `bottomRadius` at -height/2, `topRadius` at +height/2 (0 makes a cone).
std::shared_ptr<Mesh> Cone(float bottomRadius, float topRadius, float height, int segments = 16);
/// Ring around Y: the tube of radius `minor` runs at distance `major` from the axis.
std::shared_ptr<Mesh> Torus(float major, float minor, int segments = 24, int sides = 8);

/// One mesh placed into a joined mesh: its sub-mesh s lands in sub-mesh `slot` + s.
struct MeshPart {
  std::shared_ptr<Mesh> mesh;
  Mat4 transform{1};
  uint32_t slot = 0;
};
/// A part's placement: scaled, then turned by Euler degrees (as transforms turn), then moved.
Mat4 Pose(const Vec3& position, const Vec3& eulerDegrees = Vec3(0), const Vec3& scale = Vec3(1));
/// Several meshes as one, each moved by its transform (normals follow, a mirroring transform
/// keeps the winding outward), with one sub-mesh per slot: a prop made of many pieces draws
/// with one call per material.
std::shared_ptr<Mesh> Join(const std::vector<MeshPart>& parts, std::string name = "Joined");

/// Regular polygon with its first corner at `startDegrees` (from +X towards +Z).
std::vector<Vec2> RegularPolygonOutline(int sides, float radius, float startDegrees = 0);
/// Star of `points` tips at `outerRadius` with notches at `innerRadius`; one tip faces +Z.
std::vector<Vec2> StarOutline(int points, float innerRadius, float outerRadius);
/// Heart `width` across, its lobes towards +Z and its tip towards -Z, centred on its box.
std::vector<Vec2> HeartOutline(float width, int samples = 48);

/// Signed area, positive for a counter-clockwise outline.
float OutlineArea(const std::vector<Vec2>& outline);
/// Ear-clipping triangulation of a simple polygon (convex or not, either orientation);
/// returns index triples into `outline`, each counter-clockwise like the outline made so.
std::vector<uint32_t> TriangulateOutline(const std::vector<Vec2>& outline);

}  // namespace engine::MeshBuilder
