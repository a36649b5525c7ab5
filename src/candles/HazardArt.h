#pragma once
// What the hazards and zones look like, built by code: the toothed saw spinning out of its
// slot in a blur and a spray of sparks, the knife's bevelled blade between striped clamps,
// the hydraulic crusher, the ember bed and flames of a burning zone, the heaters, molten
// puddle, drips and heat shimmer of a melting zone, the spinning coin.
//
// As with the stations (StationArt.h), each builder makes its blockout first; these hide
// its boxes and dress its moving parts with looks made under a CosmeticScope.
#include "platform/GameObject.h"
#include "platform/Math.h"

namespace engine {
class ParticleEffect;
}  // namespace engine

namespace HazardArt {

/// The saw: its slot, and on `disc` (the part that spins, under the unturning blade that
/// carries the knife) the toothed blade; its blur and sparks.
void DressSaw(engine::GameObject& station, engine::GameObject& disc, float radius);
/// The knife: striped clamps, and on `blade` (turned so its Z is the station's down) the
/// bevelled blade.
void DressKnife(engine::GameObject& station, engine::GameObject& blade, float height, float width);
/// The crusher: frame and cylinders, the ram on `head`, a warning floor, a dust cloud.
void DressCrusher(engine::GameObject& station, engine::GameObject& head,
                  engine::ParticleEffect& dust, float width, const engine::Vec3& headSize);
/// Embers under a grate, flames, sparks and smoke (the zone's own spray becomes the flames).
void DressBurning(engine::GameObject& station, float width, float length);
/// A molten puddle under glowing heaters, drips and a heat shimmer (from the zone's spray).
void DressMelting(engine::GameObject& station, float width, float length);
/// A gold coin standing up and turning.
void DressCoin(engine::GameObject& coin);

}  // namespace HazardArt
