#pragma once
// Simple looks for the stations and hazards, built by code: boxes, discs and floor patches
// in lit colours, gain texts and particle puffs. Meshes and materials that never change per
// object are shared; materials that a station recolours are its own.
#include <memory>
#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Math.h"

namespace engine {
class Material;
class Mesh;
class MeshRenderer;
class ParticleEffect;
class Text3D;
}  // namespace engine

namespace StationLooks {

/// A child object at a local position.
engine::GameObject& Part(const char* name, engine::GameObject& parent,
                         const engine::Vec3& localPosition = engine::Vec3(0));
/// A lit box on `object`.
void Box(engine::GameObject& object, const engine::Vec3& size, const engine::Color& color);
/// A thin tinted patch lying on the track surface, centred on the object.
engine::GameObject& FloorPatch(engine::GameObject& parent, float width, float length,
                               const engine::Color& color);
/// A lit material of its own (a station recolours it).
std::shared_ptr<engine::Material> OwnLit(const engine::Color& color, const std::string& name);
/// Boxes joined into one mesh, one sub-mesh per box, each centred at its offset.
std::shared_ptr<engine::Mesh> JoinedBoxes(const std::vector<engine::Vec3>& sizes,
                                          const std::vector<engine::Vec3>& offsets);
/// Draws `mesh` on `object` with one material per sub-mesh.
engine::MeshRenderer& Draw(engine::GameObject& object, std::shared_ptr<engine::Mesh> mesh,
                           std::vector<std::shared_ptr<engine::Material>> materials);
/// Share of the screen's height a station's popped "+N$" spans, however near it is.
inline constexpr float kGainTextScreenShare = 0.065f;
/// The station's "+N$" label, hidden until its first addition.
engine::Text3D& GainLabel(engine::GameObject& station, float height);
/// A short puff of `count` particles in `color`, stopped until played.
engine::ParticleEffect& Puff(engine::GameObject& parent, const engine::Color& color, int count,
                             float speed);
/// A gently looping spray (glitter, embers, heat).
engine::ParticleEffect& Spray(engine::GameObject& parent, const engine::Color& color, float rate,
                              float spreadAngle, float gravity);

}  // namespace StationLooks
