#pragma once
// Simple looks for the stations and hazards, built by code: boxes, discs and floor patches
// in lit colours, gain texts and particle puffs. Meshes and materials that never change per
// object are shared; materials that a station recolours are its own.
#include <memory>
#include <string>
#include <vector>

#include "candles/StationGainText.h"
#include "platform/GameObject.h"
#include "platform/Math.h"

namespace engine {
class Material;
class Mesh;
class MeshRenderer;
class ParticleEffect;
struct ParticleSettings;
class Text3D;
class Texture;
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
/// A box mesh of `size`, one per size for all stations (so same-sized parts draw together).
std::shared_ptr<engine::Mesh> BoxMesh(const engine::Vec3& size);
/// Draws `mesh` on `object` with one material per sub-mesh.
engine::MeshRenderer& Draw(engine::GameObject& object, std::shared_ptr<engine::Mesh> mesh,
                           std::vector<std::shared_ptr<engine::Material>> materials);
/// Share of the screen's height a station's popped "+N$" spans, however near it is.
inline constexpr float kGainTextScreenShare = 0.065f;
/// Gives `gain` the station's "+N$" label, hidden until its first addition, its lower edge
/// kept above `clearHeight` (the top of the station's sign).
void AddGainLabel(StationGainText& gain, engine::GameObject& station, float clearHeight);
/// A short puff of `count` particles in `color`, stopped until played.
engine::ParticleEffect& Puff(engine::GameObject& parent, const engine::Color& color, int count,
                             float speed);
/// A gently looping spray (glitter, embers, heat). It takes its seed from the game's random
/// numbers when it starts, as it always has: restyle it freely, but keep the count of them.
engine::ParticleEffect& Spray(engine::GameObject& parent, const engine::Color& color, float rate,
                              float spreadAngle, float gravity);

/// Hides the blockout's boxes under `station` (every renderer not made as a look), but for
/// the renderers of `keep`. The objects stay, so the game's objects keep their ids.
void HideBlockout(engine::GameObject& station,
                  std::initializer_list<const engine::GameObject*> keep = {});
/// The one material of `shader` in `color` all stations share (their parts batch together).
std::shared_ptr<engine::Material> Shared(const char* shader, const engine::Color& color);
/// Brushed steel and a darker, painted steel for machinery.
std::shared_ptr<engine::Material> Steel();
std::shared_ptr<engine::Material> DarkSteel();
/// Yellow and black warning stripes, on a lit material.
std::shared_ptr<engine::Material> HazardStripes();
/// A machine's frame over the track: two posts on feet and a beam, `height` to the beam's
/// middle, painted `paint` with steel feet and caps. The mesh is shared by every frame of
/// that size, so frames of one kind draw together.
engine::GameObject& Frame(engine::GameObject& station, float width, float height,
                          const engine::Color& paint);
/// A particle effect of `settings` with its own seed: it never touches the game's random
/// numbers, so the game plays the same with or without it.
engine::ParticleEffect& Effect(engine::GameObject& parent, const char* name,
                               const engine::ParticleSettings& settings, uint64_t seed);
/// The average colour of a texture's visible pixels (a glitter's sparkle).
engine::Color AverageColor(const engine::Texture& texture, const engine::Color& fallback);

}  // namespace StationLooks
