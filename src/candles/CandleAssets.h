#pragma once
// The candles' own assets, built by code: shape meshes, wick models, ribbon models, glitter
// textures, materials and the candle types. Meshes and textures are made once per process
// and shared; they hold no scene state.
//
// A candle mesh lies along X (its length) with a radius of 1 in Y and Z and a length of 2,
// so a candle's local scale reads directly as its half-sizes: scale Z is half its depth on
// the track (the chain spacing), scale Y the height of its centre when it lies. The wick end
// is -X, which a quarter turn of -90 degrees about Z brings to the top. Sub-mesh 0 is the
// wax (material 0), sub-mesh 1 the plain wick (material 1).
//
// The wax shader "Candle" reads "Color_1".."Color_8" (layer colours, bottom band first),
// "_Layer".x (how many bands show, from the type's candleLayerValues), "_Scale".x (the
// candle's local scale Z), "_GlitterTexture" and "MeltAmount" (0..1). "CandleUpright" reads
// the same plus "NoiseDensity". While a candle is dipped, "CandleTempWax" draws it in one
// colour, "TempColor", with the same "_GlitterTexture".
#include <memory>
#include <string>
#include <vector>

#include "candles/CandleData.h"

namespace engine {
class Material;
class Mesh;
class Texture;
}  // namespace engine

namespace CandleAssets {

inline constexpr const char* kWaxShader = "Candle";
inline constexpr const char* kUprightShader = "CandleUpright";
inline constexpr const char* kTempWaxShader = "CandleTempWax";

/// Candle shape by mesh asset name ("candle_pillar" round, "candle_hexagon", "candle_star",
/// "candle_heart", "candle_twisted", "candle_shell", "candle_pineapple"). An unknown name is
/// logged and gives the round candle.
std::shared_ptr<engine::Mesh> CandleMesh(const std::string& name);
/// Every shape name CandleMesh knows.
const std::vector<std::string>& CandleMeshNames();
/// Wick model by asset name ("wick_classic", "wick_braided", "wick_wooden"); the empty name
/// (wick 0, the plain wick) and unknown names give null.
std::shared_ptr<engine::Mesh> WickMesh(const std::string& name);
/// Ribbon band by asset name ("ribbon_plain", "ribbon_bow", "ribbon_lace"): a band around
/// its local Y axis, wide enough to wrap a candle. Unknown names give the plain band.
std::shared_ptr<engine::Mesh> RibbonMesh(const std::string& name);
/// Glitter by sprite name ("glitter_gold", "glitter_silver_stars", "glitter_rainbow");
/// "glitter_none" and unknown names give null (no glitter).
std::shared_ptr<engine::Texture> GlitterTexture(const std::string& name);

/// The wax material all fresh candles share (CandleManager primes it).
std::shared_ptr<engine::Material> SharedWaxMaterial();
/// The one-colour material shown while a candle is dipped; candles copy it.
std::shared_ptr<engine::Material> TemporaryWaxMaterial();
/// The plain wick's material.
std::shared_ptr<engine::Material> PlainWickMaterial();
std::shared_ptr<engine::Material> RibbonMaterial();

/// The candle types, by candle item index (round, star, heart, twisted, shell, pineapple
/// as the item list names them).
std::vector<CandleData> DefaultCandleData();

}  // namespace CandleAssets
