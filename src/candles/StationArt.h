#pragma once
// What the decorating stations look like, built by code: the wax pool's tub of liquid wax
// under a pouring vat, the glitter shaker over its sparkling curtain, the mould press with
// its dies, the ribbon-wrapping machine over its belt, the wick on its pedestal.
//
// Each station's builder makes its blockout first (plain boxes, the parts its behaviour
// moves) and then calls its Dress function, which hides the blockout's boxes and dresses
// the parts with looks made under a CosmeticScope: the game's objects keep the very ids they
// had, and nothing here adds a collider or draws from the game's random numbers.
#include <memory>

#include "platform/GameObject.h"

class CandleDropper;
class WrapperTweener;

namespace engine {
class Mesh;
class ParticleEffect;
class Texture;
}  // namespace engine

namespace StationArt {

/// The pool: the tub and its liquid wax (the pool's basin, the wax on material 1), the wet
/// lip (its surface plane), the vat pouring from `dropper` (the dropper, its wax on material
/// 1), bubbling wax, the splash of each dip and the drips of each candle that leaves.
void DressPool(engine::GameObject& station, CandleDropper& pool, engine::GameObject& dropper,
               float width, float length);
/// The glitter shower: a frame with a turning star, a shaker on the swaying `emitter` with
/// its sparkles in the colour of `glitter`, a fine curtain across the lanes, a strewn floor.
void DressGlitter(engine::GameObject& station, engine::GameObject& emitter,
                  const std::shared_ptr<engine::Texture>& glitter, float width, float length);
/// The mould door: a frame, dies of `shape` under the press `head`, the shape turning on a
/// sign, and a proper cloud for `poof`.
void DressMould(engine::GameObject& station, engine::GameObject& head, engine::ParticleEffect& poof,
                const std::shared_ptr<engine::Mesh>& shape, float width, float length);
/// The packaging zone: a belt, a frame with a gift on top, ribbon spools on the wrapper's
/// arms and bows that swell as they are tied.
void DressPackaging(engine::GameObject& station, const WrapperTweener& wrapper, float width,
                    float length);
/// The wick pickup: a pedestal under `model` (which shows the wick given), a turning burst of
/// light on `shine` and rising sparkles.
void DressWick(engine::GameObject& station, engine::GameObject& model, engine::GameObject& shine);

}  // namespace StationArt
