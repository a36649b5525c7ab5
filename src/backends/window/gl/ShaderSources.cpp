/*
 * Holds the GLSL text for lit meshes, depth-only drawing, sky, sprites and the final smoothing
 * pass. One surface pair serves many materials: macros such as CANDLE or SCENERY pick the code,
 * and both stages must be compiled with the same ones, since they decide which varyings exist and
 * where lighting happens. The texts carry no #version line and no macro definitions, so these have
 * to go in front before compiling. The fog formula is repeated in the surface vertex text, in
 * Fog() and in the sprite fragment text; change all three together or objects at equal distance
 * will fade differently.
 */
#include "backends/window/gl/ShaderSources.h"

namespace window::shaders {

// Attribute locations: 0 position, 1 normal, 2 uv, 3..6 the instance's model matrix.
const std::string_view kSurfaceVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aModel0;
layout(location = 4) in vec4 aModel1;
layout(location = 5) in vec4 aModel2;
layout(location = 6) in vec4 aModel3;
#if defined(CANDLE) || defined(CANDLE_UPRIGHT)
// A candle's own wax rides with its instance: eight band colours of four bytes each, and
// (bands shown, scale, melt, grain density).
layout(location = 7) in uvec4 aBandsLow;
layout(location = 8) in uvec4 aBandsHigh;
layout(location = 9) in vec4 aWax;
flat out uvec4 vBandsLow;
flat out uvec4 vBandsHigh;
flat out vec4 vWax;
#endif

uniform mat4 uViewProj;
uniform vec3 uHeightAxis;   // candles and wicks: local axis along the height
uniform vec2 uHeightRange;  // candles and wicks: extent of the sub-mesh along that axis
uniform mat4 uShadowMatrix;
uniform float uShadowTexel;
#if defined(SCENERY)
// The land beside the track is lit per corner: it fills much of the screen, and its
// low-poly props look no worse for it.
uniform vec3 uCameraPos;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform vec3 uFog;
out vec4 vLight;  // the light on the surface; its fog in alpha
#endif

out vec3 vWorldPos;
out vec3 vShadow;
out vec3 vNormal;
out vec2 vUv;
out vec3 vObjectPos;
out float vHeight;
out vec2 vAround;
out float vFacing;  // the surface's facing along the height axis: 1 on a candle's top

void main() {
  mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
  vec3 p = aPosition;
  vHeight = 0.0;
  vAround = vec2(1.0, 0.0);
  vFacing = 0.0;
#if defined(CANDLE) || defined(CANDLE_UPRIGHT) || defined(WICK)
  float span = max(uHeightRange.y - uHeightRange.x, 1e-4);
  float along = dot(p, uHeightAxis);
  float h = clamp((along - uHeightRange.x) / span, 0.0, 1.0);
  vec3 radial = p - uHeightAxis * along;
  vec3 t = normalize(cross(uHeightAxis, abs(uHeightAxis.y) < 0.9 ? vec3(0.0, 1.0, 0.0)
                                                                   : vec3(1.0, 0.0, 0.0)));
  vec3 b = cross(uHeightAxis, t);
  vAround = vec2(dot(radial, t), dot(radial, b));
  vHeight = h;
  vFacing = dot(aNormal, uHeightAxis);
#endif
#if defined(CANDLE) || defined(CANDLE_UPRIGHT)
  vBandsLow = aBandsLow;
  vBandsHigh = aBandsHigh;
  vWax = aWax;
  // Melting: the top sinks and the soft wax slumps outwards at the foot.
  float melt = aWax.z;
  p -= uHeightAxis * (melt * 0.3 * h * span);
  p += radial * (melt * 0.22 * (1.0 - h) * (1.0 - h));
#endif
  vObjectPos = p;
  vec4 world = model * vec4(p, 1.0);
  // Normals through a scaled matrix: divide by the squared scale of each axis.
  vec3 scale2 = vec3(dot(model[0].xyz, model[0].xyz), dot(model[1].xyz, model[1].xyz),
                     dot(model[2].xyz, model[2].xyz));
  vNormal = mat3(model) * (aNormal / max(scale2, vec3(1e-8)));
  vWorldPos = world.xyz;
#if defined(SHADOWS)
  // Where the point falls in the sun's depth map, nudged along its normal against acne.
  vec3 nudge = normalize(vNormal) * (uShadowTexel * 1.5);
  vec4 s = uShadowMatrix * vec4(world.xyz + nudge, 1.0);
  vShadow = s.xyz / s.w;
#else
  vShadow = vec3(0.0);
#endif
  vUv = aUv;
#if defined(SCENERY)
  vec3 n = normalize(vNormal);
  float ndl = dot(n, uLightDir);
  vec3 ambient = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
  float d = length(world.xyz - uCameraPos);
  float fog = uFog.z * clamp((d - uFog.x) / max(uFog.y - uFog.x, 1e-3), 0.0, 1.0);
  vLight = vec4(ambient + uLightColor * max((ndl + 0.3) / 1.3, 0.0), fog);
#endif
  gl_Position = uViewProj * world;
}
)";

// The first matching macro in main() picks the material, so UNLIT wins over the others; the last
// branch is plain textured shading. SCENERY takes light from the vertex stage and never calls
// Sun(), so it receives no shadows. Shade() lets light wrap past the terminator: ndl 0 still gives
// 0.3 / 1.3 = 0.23, reaching zero at -0.3, while step() stops highlights there. Candle bands count
// from the foot, red in the lowest byte: with 4 layers, height 0.6 and no wobble, band is 2.4, so
// index 2. The clamp on index matters because wobble can push band outside the range.
const std::string_view kSurfaceFragment = R"(
in vec3 vWorldPos;
in vec3 vNormal;
in vec2 vUv;
in vec3 vObjectPos;
in float vHeight;
in vec2 vAround;
in float vFacing;
in vec3 vShadow;
#if defined(SCENERY)
in vec4 vLight;
#endif
#if defined(CANDLE) || defined(CANDLE_UPRIGHT)
flat in uvec4 vBandsLow;
flat in uvec4 vBandsHigh;
flat in vec4 vWax;
#endif

uniform vec4 uColor;
uniform vec4 uEmission;
uniform sampler2D uMainTex;
uniform vec3 uCameraPos;
uniform vec3 uLightDir;    // towards the sun
uniform vec3 uLightColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform vec4 uFogColor;
uniform vec3 uFog;         // start, end, on (0 or 1)
uniform float uTime;

uniform sampler2D uGlitter;
uniform float uRadius;      // candles: the sub-mesh's reach from its height axis

uniform float uState;
uniform vec3 uBoundsCenter;
uniform vec3 uBoundsExtent;

uniform vec4 uDarkColor;    // wax pool
uniform vec4 uWaveColor;

uniform highp sampler2DShadow uShadowMap;

layout(location = 0) out vec4 fragColor;

vec3 Fog(vec3 color) {
  float d = length(vWorldPos - uCameraPos);
  float f = uFog.z * clamp((d - uFog.x) / max(uFog.y - uFog.x, 1e-3), 0.0, 1.0);
  return mix(color, uFogColor.rgb, f);
}

vec3 Ambient(vec3 n) { return mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5); }

// How much of the sun reaches this point: one filtered lookup in the sun's depth map (a 2x2
// soft test, a rim a few pixels wide at play distance); full sun at the edge of the shadowed
// stretch. Programs built without SHADOWS skip it: a software rasteriser pays for a lookup
// behind any branch.
float Sun() {
#if !defined(SHADOWS)
  return 1.0;
#else
  vec3 c = vShadow;
  vec2 edge = abs(c.xy * 2.0 - 1.0);
  float fade = smoothstep(0.8, 1.0, max(edge.x, edge.y));
  if (fade >= 1.0 || c.z >= 1.0) return 1.0;
  float lit = texture(uShadowMap, c);
  return mix(lit, 1.0, fade);
#endif
}

// Wrapped diffuse reads softer than plain Lambert, which suits the toy-like scene.
vec3 Shade(vec3 albedo, vec3 n, vec3 v, float gloss, float specular) {
  float ndl = dot(n, uLightDir);
  float sun = Sun();
  float diffuse = max((ndl + 0.3) / 1.3, 0.0) * sun;
  vec3 h = normalize(uLightDir + v);
  // Schlick's stand-in for pow(x, gloss): a division instead of a log and an exp.
  float x = max(dot(n, h), 0.0);
  float specularTerm = x / (gloss - gloss * x + x) * specular * step(0.0, ndl) * sun;
  return albedo * (Ambient(n) + uLightColor * diffuse) + uLightColor * specularTerm;
}

// The sky as a shiny surface mirrors it: ground below, bright horizon, blue above.
vec3 Sky(vec3 r) {
  vec3 c = mix(uAmbientGround * 0.9, uAmbientSky * 1.5, smoothstep(-0.25, 0.5, r.y));
  return c + vec3(0.35) * (1.0 - min(abs(r.y) * 4.0, 1.0));
}

float Hash(vec3 p) {
  p = fract(p * 0.3183099 + vec3(0.1, 0.2, 0.3));
  p *= 17.0;
  return fract(p.x * p.y * p.z * (p.x + p.y + p.z));
}

float ValueNoise(vec3 p) {
  vec3 i = floor(p);
  vec3 f = fract(p);
  f = f * f * (3.0 - 2.0 * f);
  return mix(mix(mix(Hash(i), Hash(i + vec3(1, 0, 0)), f.x),
                 mix(Hash(i + vec3(0, 1, 0)), Hash(i + vec3(1, 1, 0)), f.x), f.y),
             mix(mix(Hash(i + vec3(0, 0, 1)), Hash(i + vec3(1, 0, 1)), f.x),
                 mix(Hash(i + vec3(0, 1, 1)), Hash(i + vec3(1, 1, 1)), f.x), f.y),
             f.z);
}

#if defined(CANDLE) || defined(CANDLE_UPRIGHT)
vec3 Band(int index) {
  uint bits = index < 4 ? vBandsLow[index] : vBandsHigh[index - 4];
  return vec3(float(bits & 255u), float((bits >> 8u) & 255u),
              float((bits >> 16u) & 255u)) / 255.0;
}
#endif

void main() {
  vec3 n = normalize(vNormal);
  vec3 v = normalize(uCameraPos - vWorldPos);
  if (!gl_FrontFacing) n = -n;
#if defined(UNLIT)
  vec4 c = uColor * texture(uMainTex, vUv);
  fragColor = vec4(Fog(c.rgb), c.a);
#elif defined(SCENERY)
  fragColor = vec4(mix(uColor.rgb * vLight.rgb, uFogColor.rgb, vLight.a), uColor.a);
#elif defined(CANDLE) || defined(CANDLE_UPRIGHT)
  float layers = clamp(floor(vWax.x + 0.5), 1.0, 8.0);
  float scale = max(vWax.y, 0.25);
  float melt = vWax.z;
  float angle = atan(vAround.y, vAround.x);
  // Dripped edges between the bands, the upper wax running down over the lower in a few
  // long drips; sized by the candle's scale so they keep their size as it grows.
  float wave = sin(angle * 3.0) * 0.6 + sin(angle * 7.0 + 1.3) * 0.4;
  float drip = pow(max(sin(angle * 5.0 + 0.7), 0.0), 12.0);
  float wobble = (wave * 0.03 - drip * 0.11) / scale;
  float grain = 0.0;
#if defined(CANDLE_UPRIGHT)
  grain = ValueNoise(vObjectPos * vWax.w) - 0.5;
  wobble += grain * 0.04;
#endif
  float band = (vHeight + wobble) * layers;
  float index = clamp(floor(band), 0.0, layers - 1.0);
  vec3 albedo = Band(int(index));
  // A thin darker seam where one dip ends and the next begins.
  float edge = abs(fract(band) - 0.5) * 2.0;
  float seam = (index > 0.0 || fract(band) > 0.5) && (index < layers - 1.0 || fract(band) < 0.5)
                   ? smoothstep(0.8, 1.0, edge)
                   : 0.0;
  albedo *= 1.0 - 0.28 * seam;
  albedo *= 1.0 + grain * 0.16;
  // The top: a rim of wax standing round a shallow, glossier pool, soot round the wick; the
  // edge of the top catches the light.
  float top = smoothstep(0.7, 0.95, vFacing) * step(0.9, vHeight);
  float rr = clamp(length(vAround) / max(uRadius, 1e-4), 0.0, 1.0);
  float pool = smoothstep(0.86, 0.74, rr);
  albedo = mix(albedo, albedo * mix(0.9, 0.62, smoothstep(0.22, 0.05, rr)), top * pool);
  float lip = top * smoothstep(0.72, 0.86, rr) * smoothstep(1.0, 0.9, rr);
  float shoulder = (1.0 - top) * smoothstep(0.975, 1.0, vHeight);
  // Wax: bright, soft, a satin sheen; melting wax and the top's pool look wet. Less of the
  // sky's even light than other surfaces, so the round of each candle shows.
  float wet = max(melt, top * pool * 0.6);
  vec3 c = Shade(albedo * 1.05, n, v, 36.0 + 50.0 * wet, 0.3 + 0.5 * wet);
  c -= albedo * Ambient(n) * 0.22 * (1.0 - max(dot(n, uLightDir), 0.0));
  c += albedo * (lip * 0.22 + shoulder * 0.18);
  // The round of the candle: darker where its side turns away, so candles side by side in
  // the chain read one by one; a warm glow through the wax at the very edge.
  float away = 1.0 - max(dot(n, v), 0.0);
  c *= 1.0 - 0.42 * away * away;
  c += vec3(1.0, 0.8, 0.55) * albedo * pow(away, 6.0) * 0.35;
  // One tile of glitter around the candle: sparkles of a few pixels at play distance.
  vec2 guv = vec2(angle * 0.159155, vHeight * 0.6 * scale);
  vec4 g = texture(uGlitter, guv);
  float twinkle = 0.55 + 0.45 * sin(uTime * 5.0 + g.r * 40.0 + dot(v, n) * 25.0);
  c += g.rgb * g.a * twinkle * 1.1;
  fragColor = vec4(Fog(c), 1.0);
#elif defined(WICK)
  // Braided cotton, charred black towards its tip, the very tip still glowing a little.
  float char = smoothstep(0.72, 0.92, vHeight);
  float braid = 0.88 + 0.12 * sin(vHeight * 40.0 + atan(vAround.y, vAround.x) * 2.0);
  vec3 albedo = mix(uColor.rgb * braid, vec3(0.07, 0.06, 0.06), char);
  vec3 c = Shade(albedo, n, v, 10.0, 0.05);
  c += vec3(1.0, 0.35, 0.08) * smoothstep(0.93, 1.0, vHeight) * 0.8;
  fragColor = vec4(Fog(c), 1.0);
#elif defined(WAX_POOL)
  // Liquid wax: slow swells across the basin, a bright glossy surface that mirrors the sky,
  // the darker shade where the wax meets the basin's walls.
  vec2 p = vWorldPos.xz;
  float t = uTime;
  vec2 d1 = vec2(0.8, 0.6), d2 = vec2(-0.5, 0.87), d3 = vec2(0.2, -0.98);
  float w1 = sin(dot(d1, p) * 1.9 + t * 1.7);
  float w2 = sin(dot(d2, p) * 2.7 - t * 2.1);
  float w3 = sin(dot(d3, p) * 4.3 + t * 2.9);
  vec2 slope = d1 * cos(dot(d1, p) * 1.9 + t * 1.7) * 0.09 +
               d2 * cos(dot(d2, p) * 2.7 - t * 2.1) * 0.07 +
               d3 * cos(dot(d3, p) * 4.3 + t * 2.9) * 0.05;
  vec3 wn = normalize(vec3(-slope.x, 1.0, -slope.y));
  vec2 e2 = min(vUv, 1.0 - vUv);
  float wall = smoothstep(0.0, 0.16, min(e2.x, e2.y));
  vec3 base = mix(uDarkColor.rgb, uColor.rgb, 0.35 + 0.65 * wall);
  float crest = smoothstep(0.9, 1.7, w1 + w2 * 0.7 + w3 * 0.4);
  base = mix(base, uWaveColor.rgb, crest * 0.18);
  float ndv = max(dot(wn, v), 0.0);
  float fresnel = 0.05 + 0.6 * pow(1.0 - ndv, 4.0);
  vec3 c = Shade(base, wn, v, 140.0, 1.2);
  c = mix(c, Sky(reflect(-v, wn)), fresnel);
  fragColor = vec4(Fog(c), 1.0);
#elif defined(METAL)
  // Steel: little of its own colour, mostly the sky it mirrors, brushed along its length.
  vec3 r = reflect(-v, n);
  float brushed = sin(vUv.y * 157.0 + sin(vUv.y * 23.0) * 3.0) * 0.5;
  vec3 c = Shade(uColor.rgb * 0.35, n, v, 90.0, 1.1) + uColor.rgb * Sky(r) * (0.7 + brushed * 0.12);
  c += uEmission.rgb;
  fragColor = vec4(Fog(c), 1.0);
#elif defined(GLOW)
  // Embers: dark coal with cracks that glow and breathe (two drifting lookups of a cloud
  // pattern in the main texture, cheaper than noise worked out per pixel).
  float n1 = texture(uMainTex, vWorldPos.xz * 0.23 + vec2(uTime * 0.02, 0.0)).r;
  float n2 = texture(uMainTex, vWorldPos.xz * 0.61 + vec2(0.0, uTime * 0.05)).r;
  float heat = smoothstep(0.42, 0.78, n1 * 0.65 + n2 * 0.35);
  float breathe = 0.75 + 0.25 * sin(uTime * 3.0 + n1 * 6.0);
  vec3 c = Shade(uColor.rgb, n, v, 8.0, 0.05) + uEmission.rgb * (heat * breathe * 1.5 + 0.08);
  fragColor = vec4(Fog(c), 1.0);
#elif defined(SPIN_BLUR)
  // A spinning blade as the eye sees it: a blurred disc with streaks sweeping round.
  vec2 q = (vObjectPos.xz - uBoundsCenter.xz) / max(uBoundsExtent.xz, vec2(1e-4));
  float r = length(q);
  float a = atan(q.y, q.x);
  float streak = 0.5 + 0.5 * sin(a * 3.0 + uTime * 18.0);
  float teeth = smoothstep(0.62, 0.8, r) * smoothstep(1.0, 0.93, r);
  float alpha = uColor.a * (teeth * (0.45 + 0.4 * streak) + smoothstep(0.8, 0.2, r) * 0.12 * streak);
  vec3 c = uColor.rgb * (0.8 + 0.5 * streak);
  fragColor = vec4(Fog(c), alpha);
#elif defined(WALL_LAYER)
  vec3 q = abs(vObjectPos - uBoundsCenter) / max(uBoundsExtent, vec3(1e-4));
  float bevel = smoothstep(0.82, 1.0, max(q.x, q.y));
  vec3 c;
  if (uState > 1.5) {
    // Gold: a warm metal that mirrors the sky, with a sheen sweeping across it.
    vec3 gold = vec3(1.0, 0.76, 0.24);
    vec3 r = reflect(-v, n);
    vec3 env = mix(uAmbientGround, uAmbientSky * 1.4, r.y * 0.5 + 0.5);
    c = Shade(gold * 0.7, n, v, 60.0, 0.9) + gold * env * 0.45;
    float sweep = fract((vWorldPos.x * 0.15 + vWorldPos.y * 0.35) - uTime * 0.35);
    c += gold * smoothstep(0.0, 0.05, sweep) * smoothstep(0.14, 0.05, sweep) * 0.6;
  } else if (uState > 0.5) {
    vec3 base = uColor.rgb;
    c = Shade(base, n, v, 28.0, 0.35) + base * 0.25;
  } else {
    vec3 grey = vec3(0.78, 0.79, 0.82) * (0.85 + 0.15 * uColor.rgb);
    c = Shade(grey, n, v, 12.0, 0.06);
  }
  c *= 1.0 - 0.28 * bevel;
  fragColor = vec4(Fog(c), 1.0);
#else
  vec4 tex = texture(uMainTex, vUv);
  vec3 albedo = uColor.rgb * tex.rgb;
  vec3 c = Shade(albedo, n, v, 24.0, 0.12) + uEmission.rgb;
  fragColor = vec4(Fog(c), uColor.a * tex.a);
#endif
}
)";

// The empty body is enough for a depth-only pass: the rasteriser takes depth from gl_Position, and
// with nothing here writing gl_FragDepth or discarding, the depth test can run before this stage.
// No colour output is declared, so the program suits a target where only depth counts; with a
// colour attachment, colour writes should be masked off, as the values would be undefined. No
// texture or alpha is read either, so a cut-out or see-through mesh drawn with it leaves the depth
// of its full geometry. Any holes in a shadow would need a texture lookup and a discard added
// here.
const std::string_view kDepthFragment = R"(
void main() {}
)";

// Draws the sky without vertex attributes: three vertices with gl_VertexID 0, 1 and 2 become
// (-1,-1), (3,-1) and (-1,3), one triangle that covers the whole screen once clipped. Each corner
// is taken back through the inverse matrix at the far plane; because that matrix holds no camera
// translation, the result is a direction from the eye, and the sky stays put as the camera moves.
// Depth comes out as exactly 1.0, the usual cleared value, so the depth test must accept equality
// (GL_LEQUAL): GL_LESS would reject the sky everywhere, while nearer geometry still hides it.
const std::string_view kSkyVertex = R"(
uniform mat4 uInverseViewProj;  // of the camera's rotation only
out vec3 vDirection;
void main() {
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
  vec4 far = uInverseViewProj * vec4(p, 1.0, 1.0);
  vDirection = far.xyz / far.w;
  gl_Position = vec4(p, 1.0, 1.0);
}
)";

// The two gradients meet at uHorizon, and picking a side by the sign of d.y keeps each square
// root's input from going negative. The root packs the change near the horizon: d.y = 0.25, about
// 14 degrees up, is already halfway to uTop. The squarings build s to the 4th, 16th and 512th
// power, for a wide halo and a tight disc; 5 degrees off the sun they are about 0.94 and 0.14.
// uSunDir must have unit length: at 1.01 the 512th power would pass 160. Clamping s at zero
// prevents a second sun opposite, since even powers lose the sign.
const std::string_view kSkyFragment = R"(
in vec3 vDirection;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uBottom;
uniform vec3 uSunDir;
uniform vec3 uSunColor;
layout(location = 0) out vec4 fragColor;
void main() {
  vec3 d = normalize(vDirection);
  // Square roots and repeated squaring instead of pow: the sky covers much of the screen.
  vec3 c = d.y >= 0.0 ? mix(uHorizon, uTop, sqrt(d.y)) : mix(uHorizon, uBottom, sqrt(-d.y));
  float s = max(dot(d, uSunDir), 0.0);
  float s4 = s * s;
  s4 *= s4;
  float s16 = s4 * s4;
  s16 *= s16;
  float s512 = s16 * s16;
  s512 *= s512;
  s512 *= s512;
  s512 *= s512;
  s512 *= s512;
  c += uSunColor * (s512 * 1.5 + s16 * 0.22);
  fragColor = vec4(c, 1.0);
}
)";

// Positions arrive in world space, as there is no model matrix: whoever fills the buffer has
// already placed and turned each corner. With colour carried per vertex too, quads that share a
// texture and these uniforms can go out in one draw whatever their tints. The attribute layout is
// not that of the surface programs: location 1 is the uv here, not a normal, and location 2 the
// colour, so a mesh's vertex array cannot be used with it. Colour is multiplied straight into the
// texture, so byte colours need a normalised attribute, where 255 reads as 1.0. vWorldPos is
// passed on for the fog distance.
const std::string_view kSpriteVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
out vec2 vUv;
out vec4 vColor;
out vec3 vWorldPos;
void main() {
  vUv = aUv;
  vColor = aColor;
  vWorldPos = aPosition;
  gl_Position = uViewProj * vec4(aPosition, 1.0);
}
)";

// The alpha cut lies just above one 8-bit step (1/255 = 0.0039), so an alpha of 1/255 is dropped
// and 2/255 stays; discarded pixels write neither colour nor depth. Fog changes only the colour:
// with uFog = (40, 90, 1), a point 65 away is mixed half and half, and its alpha is kept. With
// uFog.z at 0 the distance has no effect. The noise depends on the pixel's position alone, so it
// does not flicker between frames. On an 8-bit target it dithers: a level of 100.25 rounds to 101
// in about a quarter of the pixels, otherwise to 100.
const std::string_view kSpriteFragment = R"(
in vec2 vUv;
in vec4 vColor;
in vec3 vWorldPos;
uniform sampler2D uMainTex;
uniform vec3 uCameraPos;
uniform vec4 uFogColor;
uniform vec3 uFog;
layout(location = 0) out vec4 fragColor;
void main() {
  vec4 c = vColor * texture(uMainTex, vUv);
  if (c.a < 0.004) discard;
  float d = length(vWorldPos - uCameraPos);
  float f = uFog.z * clamp((d - uFog.x) / max(uFog.y - uFog.x, 1e-3), 0.0, 1.0);
  // Half a step of noise in the last bit: gradients drawn in bands of flat colour blend.
  vec2 px = floor(gl_FragCoord.xy);
  float noise = fract(52.9829189 * fract(dot(px, vec2(0.06711056, 0.00583715)))) - 0.5;
  fragColor = vec4(mix(c.rgb, uFogColor.rgb, f) + noise / 255.0, c.a);
}
)";

// Builds the same kind of oversized triangle as the sky, from gl_VertexID alone, so a draw needs
// three vertices and no buffers, though a core profile still wants a vertex array bound. A single
// triangle has no diagonal seam, along which two would shade some pixel blocks twice. Its uv
// corners (0,0), (2,0) and (0,2) give exactly 0 to 1 across the visible part. kFxaaFragment finds
// its place from gl_FragCoord instead, so its viewport must start at the target's origin or the
// picture shifts: at uSceneScale 0.7, window pixel centre 100.5 reads scene position 70.35, in
// texel 70.
const std::string_view kFullScreenVertex = R"(
out vec2 vUv;
void main() {
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
  vUv = p;
  gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Fast approximate anti-aliasing on the finished scene, cut down for a software rasteriser
// (where every lookup of every pixel counts): the pixel and its four diagonal neighbours give
// the brightness around it, and where it changes sharply the pixel is blended with the two
// neighbours that lie along the edge. The same pass scales a smaller scene up to the window:
// each window pixel reads the scene where it falls, filtered, and the diagonal neighbours of
// that scene texel plainly.
const std::string_view kFxaaFragment = R"(
in vec2 vUv;
uniform sampler2D uScene;
uniform vec2 uSceneScale;  // scene pixels per window pixel (1 when drawn at its own size)
layout(location = 0) out vec4 fragColor;
float Luma(vec3 c) { return dot(c, vec3(0.299, 0.587, 0.114)); }
void main() {
  vec2 q = gl_FragCoord.xy * uSceneScale;
  ivec2 p = ivec2(q);
  ivec2 size = textureSize(uScene, 0);
  ivec2 last = size - 1;
  vec3 nw = texelFetch(uScene, clamp(p + ivec2(-1, 1), ivec2(0), last), 0).rgb;
  vec3 ne = texelFetch(uScene, clamp(p + ivec2(1, 1), ivec2(0), last), 0).rgb;
  vec3 sw = texelFetch(uScene, clamp(p + ivec2(-1, -1), ivec2(0), last), 0).rgb;
  vec3 se = texelFetch(uScene, clamp(p + ivec2(1, -1), ivec2(0), last), 0).rgb;
  vec3 m = texture(uScene, q / vec2(size)).rgb;
  float lnw = Luma(nw), lne = Luma(ne), lsw = Luma(sw), lse = Luma(se), lm = Luma(m);
  float lo = min(lm, min(min(lnw, lne), min(lsw, lse)));
  float hi = max(lm, max(max(lnw, lne), max(lsw, lse)));
  // The brightness slope, and the edge that runs across it.
  vec2 slope = vec2((lne + lse) - (lnw + lsw), (lnw + lne) - (lsw + lse));
  vec2 edge = vec2(-slope.y, slope.x);
  // The diagonal pair most along the edge (both, for an edge along a row or a column).
  float rising = abs(edge.x + edge.y), falling = abs(edge.x - edge.y);
  float w = clamp((rising - falling) / max(rising + falling, 1e-4) * 0.5 + 0.5, 0.0, 1.0);
  vec3 along = mix(0.5 * (nw + se), 0.5 * (ne + sw), w);
  float contrast = hi - lo;
  float amount = smoothstep(0.04, 0.2, contrast / max(hi, 0.08)) * 0.75;
  vec3 c = mix(m, along, amount);
  vec2 px = floor(gl_FragCoord.xy);
  float noise = fract(52.9829189 * fract(dot(px, vec2(0.06711056, 0.00583715)))) - 0.5;
  fragColor = vec4(c + noise / 255.0, 1.0);
}
)";

}  // namespace window::shaders
