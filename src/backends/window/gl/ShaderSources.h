#pragma once
// GLSL sources of the game's looks, in the subset GLSL 3.30 core and GLSL ES 3.00 share
// (GlProgram adds the version line). One surface source makes every solid look: a define
// picks the variant.
//
// Surface variants and the material properties they read:
//   LIT            "_Color" (or "TempColor"), "_MainTex", "_EmissionColor"; sun, ambient, fog
//   UNLIT          "_Color", "_MainTex"; fog only
//   CANDLE         wax bands: "Color_1".."Color_8" bottom to top along the candle's height,
//                  as many bands as "_Layer".x (1..8), with dripped edges; "_Scale".x keeps
//                  the drips the same size as the candle grows; "_GlitterTexture" (its alpha
//                  marks sparkles, which twinkle with the view); "MeltAmount" 0..1 sinks the
//                  top, spreads the foot and wets the surface. The top shows a rim round a
//                  shallow pool. The height axis is the mesh's local Y, or the vector
//                  property "_HeightAxis" when set; the height runs over the drawn sub-mesh.
//                  Without band colours the wax is one colour: "_Color", else "TempColor" (a
//                  dip). These properties travel per instance, so candles of one mesh, glitter
//                  and axis share one draw whatever their colours.
//   CANDLE_UPRIGHT as CANDLE, plus "NoiseDensity": the frequency of the wax's surface grain
//   WALL_LAYER     a score-wall block by "_State": 0 grey, 1 coloured ("_Color"), 2 gold
//   WAX_POOL       liquid wax: "MainColor" (or "_Color"), "DarkColor" at the basin's walls
//                  (the uv edges), "WaveColor" on the swells' crests; glossy, moving
//   METAL          steel: "_Color" tints what it mirrors; "_EmissionColor" adds a glow
//   GLOW           embers: "_Color" the coal, "_EmissionColor" the glowing cracks where the
//                  red of "_MainTex" (a tiling cloud pattern, two drifting lookups) runs high
//   SPIN_BLUR      a spinning blade's blur, drawn transparent: "_Color" (its alpha the blur's)
//   WICK           a wick along the height axis: "_Color" cotton, charred at its tip
//   SCENERY        "_Color"; sun, ambient and fog worked out at the corners, no gloss and
//                  no shadows: the land and props beside the track
// With SHADOWS defined a variant also looks up the sun's shadow map.
#include <string_view>

namespace window::shaders {

extern const std::string_view kSurfaceVertex;
extern const std::string_view kSurfaceFragment;
/// Depth only, for the sun's shadow map (with kSurfaceVertex).
extern const std::string_view kDepthFragment;
/// Sky gradient on a full-screen triangle at the far plane, with a sun glow.
extern const std::string_view kSkyVertex;
extern const std::string_view kSkyFragment;
/// A full-screen triangle with uv 0..1 over the screen.
extern const std::string_view kFullScreenVertex;
/// Anti-aliasing of the finished scene ("uScene"), scaling it up to the window
/// ("uSceneScale": scene pixels per window pixel).
extern const std::string_view kFxaaFragment;
/// Coloured, textured quads: 3D text, particles and UI (an orthographic matrix, no fog).
extern const std::string_view kSpriteVertex;
extern const std::string_view kSpriteFragment;

}  // namespace window::shaders
