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

uniform mat4 uViewProj;
uniform vec3 uHeightAxis;   // candles: local axis along the height
uniform vec2 uHeightRange;  // candles: mesh extent along that axis
uniform float uMelt;
uniform mat4 uShadowMatrix;
uniform float uShadowTexel;

out vec3 vWorldPos;
out vec3 vShadow;
out vec3 vNormal;
out vec2 vUv;
out vec3 vObjectPos;
out float vHeight;
out vec2 vAround;

void main() {
  mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
  vec3 p = aPosition;
  vHeight = 0.0;
  vAround = vec2(1.0, 0.0);
#if defined(CANDLE) || defined(CANDLE_UPRIGHT)
  float span = max(uHeightRange.y - uHeightRange.x, 1e-4);
  float along = dot(p, uHeightAxis);
  float h = clamp((along - uHeightRange.x) / span, 0.0, 1.0);
  vec3 radial = p - uHeightAxis * along;
  vec3 t = normalize(cross(uHeightAxis, abs(uHeightAxis.y) < 0.9 ? vec3(0.0, 1.0, 0.0)
                                                                   : vec3(1.0, 0.0, 0.0)));
  vec3 b = cross(uHeightAxis, t);
  vAround = vec2(dot(radial, t), dot(radial, b));
  vHeight = h;
  // Melting: the top sinks and the soft wax slumps outwards at the foot.
  p -= uHeightAxis * (uMelt * 0.3 * h * span);
  p += radial * (uMelt * 0.22 * (1.0 - h) * (1.0 - h));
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
  gl_Position = uViewProj * world;
}
)";

const std::string_view kSurfaceFragment = R"(
in vec3 vWorldPos;
in vec3 vNormal;
in vec2 vUv;
in vec3 vObjectPos;
in float vHeight;
in vec2 vAround;
in vec3 vShadow;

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

uniform vec4 uLayerColors[8];
uniform float uLayerCount;
uniform float uScale;
uniform float uMelt;
uniform float uNoiseDensity;
uniform sampler2D uGlitter;

uniform float uState;
uniform vec3 uBoundsCenter;
uniform vec3 uBoundsExtent;

uniform highp sampler2DShadow uShadowMap;

layout(location = 0) out vec4 fragColor;

vec3 Fog(vec3 color) {
  float d = length(vWorldPos - uCameraPos);
  float f = uFog.z * clamp((d - uFog.x) / max(uFog.y - uFog.x, 1e-3), 0.0, 1.0);
  return mix(color, uFogColor.rgb, f);
}

vec3 Ambient(vec3 n) { return mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5); }

// How much of the sun reaches this point: one filtered lookup in the sun's depth map (a
// soft 2x2 test), fading to full sun at the edge of the shadowed stretch. Programs built
// without SHADOWS skip it: a software rasteriser pays for a lookup behind any branch.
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

void main() {
  vec3 n = normalize(vNormal);
  vec3 v = normalize(uCameraPos - vWorldPos);
  if (!gl_FrontFacing) n = -n;
#if defined(UNLIT)
  vec4 c = uColor * texture(uMainTex, vUv);
  fragColor = vec4(Fog(c.rgb), c.a);
#elif defined(CANDLE) || defined(CANDLE_UPRIGHT)
  float layers = clamp(floor(uLayerCount + 0.5), 1.0, 8.0);
  float angle = atan(vAround.y, vAround.x);
  // Dripped edges between the bands; the wobble keeps its size as the candle grows.
  float wobble = (sin(angle * 3.0) * 0.6 + sin(angle * 7.0 + 1.3) * 0.4) * 0.035 /
                 max(uScale, 0.25);
  float grain = 0.0;
#if defined(CANDLE_UPRIGHT)
  grain = ValueNoise(vObjectPos * uNoiseDensity) - 0.5;
  wobble += grain * 0.04;
#endif
  float band = (vHeight + wobble) * layers;
  float index = clamp(floor(band), 0.0, layers - 1.0);
  vec3 albedo = uLayerColors[int(index)].rgb;
  // A thin darker seam where one dip ends and the next begins.
  float edge = abs(fract(band) - 0.5) * 2.0;
  float seam = (index > 0.0 || fract(band) > 0.5) && (index < layers - 1.0 || fract(band) < 0.5)
                   ? smoothstep(0.86, 1.0, edge)
                   : 0.0;
  albedo *= 1.0 - 0.18 * seam;
  albedo *= 1.0 + grain * 0.16;
  // Wax: bright, soft, a satin sheen; melting wax looks wet.
  vec3 c = Shade(albedo * 1.05, n, v, 36.0 + 40.0 * uMelt, 0.22 + 0.5 * uMelt);
  float rim = pow(1.0 - max(dot(n, v), 0.0), 3.0);
  c += albedo * rim * 0.25;
  // One tile of glitter around the candle: sparkles of a few pixels at play distance.
  vec2 guv = vec2(angle * 0.159155, vHeight * 0.6 * max(uScale, 0.25));
  vec4 g = texture(uGlitter, guv);
  float twinkle = 0.55 + 0.45 * sin(uTime * 5.0 + g.r * 40.0 + dot(v, n) * 25.0);
  c += g.rgb * g.a * twinkle * 1.1;
  fragColor = vec4(Fog(c), 1.0);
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

const std::string_view kDepthFragment = R"(
void main() {}
)";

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
  fragColor = vec4(mix(c.rgb, uFogColor.rgb, f), c.a);
}
)";

}  // namespace window::shaders
