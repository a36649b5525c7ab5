#include "backends/window/gl/SurfacePrograms.h"

#include <glm/gtc/type_ptr.hpp>

#include "backends/window/gl/ShaderSources.h"
#include "platform/Log.h"

namespace window {
namespace {

constexpr const char* kDefines[] = {
    "#define LIT 1",        "#define UNLIT 1",    "#define CANDLE 1", "#define CANDLE_UPRIGHT 1",
    "#define WALL_LAYER 1", "#define WAX_POOL 1", "#define METAL 1",  "#define GLOW 1",
    "#define SPIN_BLUR 1",  "#define WICK 1",     "#define SCENERY 1"};
constexpr const char* kNames[] = {"Lit",       "Unlit",   "Candle", "CandleUpright",
                                  "WallLayer", "WaxPool", "Metal",  "Glow",
                                  "SpinBlur",  "Wick",    "Scenery"};
static_assert(std::size(kDefines) == size_t(SurfaceKind::Count));
static_assert(std::size(kNames) == size_t(SurfaceKind::Count));

void SetColor(GlProgram& p, const char* name, const engine::Color& c) {
  glUniform4f(p.Uniform(name), c.r, c.g, c.b, c.a);
}

engine::Color MainColor(const engine::Material& m) {
  if (m.HasProperty(engine::Material::kMainColor)) return m.MainColor();
  // The temporary wax of a dip has only its own colour.
  return m.GetColor("TempColor", {1, 1, 1, 1});
}

// How far a sub-mesh reaches from an axis through its centre (for axes along X, Y or Z).
float Reach(const engine::Bounds& box, const engine::Vec3& axis) {
  const engine::Vec3 across = box.extents * (engine::Vec3(1) - glm::abs(axis));
  return std::max(across.x, std::max(across.y, across.z));
}

}  // namespace

std::unique_ptr<GlProgram> SurfacePrograms::BuildLook(GlslDialect dialect, size_t slot,
                                                      std::string* error) {
  const size_t kind = slot / 2;
  const bool shadows = slot % 2 == 1;
  const std::string defines = std::string(kDefines[kind]) + (shadows ? "\n#define SHADOWS 1" : "");
  auto program =
      GlProgram::Build(std::string(kNames[kind]) + (shadows ? "+shadows" : ""), dialect, defines,
                       shaders::kSurfaceVertex, shaders::kSurfaceFragment, error);
  if (!program) return nullptr;
  program->BindSampler("uMainTex", 0);
  program->BindSampler("uGlitter", 1);
  program->BindSampler("uShadowMap", 2);
  return program;
}

std::unique_ptr<SurfacePrograms> SurfacePrograms::Build(GlslDialect dialect, std::string* error) {
  std::unique_ptr<SurfacePrograms> programs(new SurfacePrograms());
  programs->_dialect = dialect;
  // Lit (what an unknown look draws as) and the caster now, so broken shader sources stop
  // the window at once; the other looks when first drawn: each program a driver keeps costs
  // memory, and a scene uses only some of them.
  const size_t lit = size_t(SurfaceKind::Lit) * 2;
  for (const size_t slot : {lit, lit + 1}) {
    programs->_programs[slot] = BuildLook(dialect, slot, error);
    if (!programs->_programs[slot]) return nullptr;
  }
  programs->_caster = GlProgram::Build("ShadowCaster", dialect, "", shaders::kSurfaceVertex,
                                       shaders::kDepthFragment, error);
  if (!programs->_caster) return nullptr;
  // One texel of the farthest depth: every comparison with it finds sun.
  glGenTextures(1, &programs->_sunEverywhere);
  glBindTexture(GL_TEXTURE_2D, programs->_sunEverywhere);
  const uint16_t farthest = 0xffff;
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, 1, 1, 0, GL_DEPTH_COMPONENT,
               GL_UNSIGNED_SHORT, &farthest);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  glBindTexture(GL_TEXTURE_2D, 0);
  return programs;
}

SurfacePrograms::~SurfacePrograms() {
  if (_sunEverywhere) glDeleteTextures(1, &_sunEverywhere);
}

void SurfacePrograms::ApplyLighting(GlProgram& p, const FrameLighting& l) {
  glUniformMatrix4fv(p.Uniform("uViewProj"), 1, GL_FALSE, glm::value_ptr(l.viewProj));
  glUniform3fv(p.Uniform("uCameraPos"), 1, glm::value_ptr(l.cameraPosition));
  glUniform3fv(p.Uniform("uLightDir"), 1, glm::value_ptr(l.lightDirection));
  glUniform3fv(p.Uniform("uLightColor"), 1, glm::value_ptr(l.lightColor));
  glUniform3fv(p.Uniform("uAmbientSky"), 1, glm::value_ptr(l.ambientSky));
  glUniform3fv(p.Uniform("uAmbientGround"), 1, glm::value_ptr(l.ambientGround));
  glUniform4fv(p.Uniform("uFogColor"), 1, glm::value_ptr(l.fogColor));
  glUniform3fv(p.Uniform("uFog"), 1, glm::value_ptr(l.fog));
  glUniform1f(p.Uniform("uTime"), l.time);
  glUniformMatrix4fv(p.Uniform("uShadowMatrix"), 1, GL_FALSE, glm::value_ptr(l.shadowMatrix));
  glUniform1f(p.Uniform("uShadowTexel"), l.shadowTexel);
}

void SurfacePrograms::BindCaster(const engine::Mat4& lightViewProj) {
  glUseProgram(_caster->Id());
  glUniformMatrix4fv(_caster->Uniform("uViewProj"), 1, GL_FALSE, glm::value_ptr(lightViewProj));
  Invalidate();
}

void SurfacePrograms::BeginView(const FrameLighting& lighting) {
  _lighting = lighting;
  _lit.fill(false);
  glActiveTexture(GL_TEXTURE2);
  glBindTexture(GL_TEXTURE_2D, lighting.shadowMap ? lighting.shadowMap : _sunEverywhere);
  glActiveTexture(GL_TEXTURE0);
  _current = nullptr;
  _material = nullptr;
  _mesh = nullptr;
}

bool SurfacePrograms::TakesShadows(SurfaceKind kind) {
  // Unlit surfaces have no sun to shade; the score wall's upright blocks face the sun and
  // the camera, and its thousand layers fill the screen at the level end.
  switch (kind) {
    case SurfaceKind::Lit:
    case SurfaceKind::Candle:
    case SurfaceKind::CandleUpright:
    case SurfaceKind::WaxPool:
    case SurfaceKind::Metal:
      return true;
    default:
      // Glowing and blurred looks have no shade to fall in; a wick is too small to show one,
      // and the land beside the track takes none.
      return false;
  }
}

void SurfacePrograms::Bind(SurfaceKind kind, const engine::Material& m, const GpuMesh& mesh,
                           uint32_t subMesh, bool receiveShadows, GpuCache& cache) {
  // A view without a map (a render texture's) reads the map that is sunny everywhere, so it
  // shares the programs of the screen's view instead of compiling twins of its own.
  const bool shadows = receiveShadows && TakesShadows(kind);
  const size_t slot = size_t(kind) * 2 + (shadows ? 1 : 0);
  if (!_programs[slot]) {
    std::string error;
    _programs[slot] = BuildLook(_dialect, slot, &error);
    if (!_programs[slot]) {
      // Built from the same sources as Lit, so this is a driver's refusal: draw it as Lit.
      engine::Log::Error("the look " + std::string(kNames[slot / 2]) + " cannot be drawn (" +
                         error + "); it draws as Lit");
      _programs[slot] = BuildLook(_dialect, size_t(SurfaceKind::Lit) * 2 + slot % 2, &error);
    }
  }
  GlProgram& p = *_programs[slot];
  if (_current != &p) {
    glUseProgram(p.Id());
    _current = &p;
    _material = nullptr;
    _mesh = nullptr;
    if (!_lit[slot]) {
      ApplyLighting(p, _lighting);
      _lit[slot] = true;
    }
  }
  const bool candle = IsCandle(kind);
  const bool alongAxis = candle || kind == SurfaceKind::Wick;
  if (_material != &m || _materialVersion != m.Version()) {
    _material = &m;
    _materialVersion = m.Version();
    if (candle) {
      // The wax comes with each instance; the batch shares the glitter.
      auto glitter = m.GetTexture("_GlitterTexture");
      glActiveTexture(GL_TEXTURE1);
      glBindTexture(GL_TEXTURE_2D, glitter ? cache.Texture(glitter) : cache.Clear());
      glActiveTexture(GL_TEXTURE0);
    } else {
      SetColor(p, "uColor",
               kind == SurfaceKind::WaxPool ? m.GetColor("MainColor", MainColor(m)) : MainColor(m));
      SetColor(p, "uEmission", m.GetColor("_EmissionColor", {0, 0, 0, 0}));
      glActiveTexture(GL_TEXTURE0);
      glBindTexture(GL_TEXTURE_2D, cache.Texture(m.MainTexture()));
    }
    if (kind == SurfaceKind::WaxPool) {
      SetColor(p, "uDarkColor", m.GetColor("DarkColor", {0.5f, 0.5f, 0.5f, 1}));
      SetColor(p, "uWaveColor", m.GetColor("WaveColor", {1, 1, 1, 1}));
    }
    if (kind == SurfaceKind::WallLayer) glUniform1f(p.Uniform("uState"), m.GetFloat("_State", 0));
    if (alongAxis) _mesh = nullptr;  // the height range depends on the axis
  }
  if (_mesh != &mesh || _subMesh != subMesh) {
    _mesh = &mesh;
    _subMesh = subMesh;
    const engine::Bounds& box =
        subMesh < mesh.subBounds.size() ? mesh.subBounds[subMesh] : mesh.bounds;
    if (alongAxis) {
      engine::Vec3 axis(m.GetVector("_HeightAxis", engine::Vec4(0, 1, 0, 0)));
      axis = glm::length(axis) > 1e-6f ? glm::normalize(axis) : engine::Vec3(0, 1, 0);
      const float centre = glm::dot(box.center, axis);
      const float reach = glm::dot(glm::abs(axis), box.extents);
      glUniform3fv(p.Uniform("uHeightAxis"), 1, glm::value_ptr(axis));
      glUniform2f(p.Uniform("uHeightRange"), centre - reach, centre + reach);
      glUniform1f(p.Uniform("uRadius"), Reach(box, axis));
    }
    if (kind == SurfaceKind::WallLayer || kind == SurfaceKind::SpinBlur) {
      glUniform3fv(p.Uniform("uBoundsCenter"), 1, glm::value_ptr(mesh.bounds.center));
      glUniform3fv(p.Uniform("uBoundsExtent"), 1, glm::value_ptr(mesh.bounds.extents));
    }
  }
}

}  // namespace window
