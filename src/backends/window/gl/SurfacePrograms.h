#pragma once
// The programs that draw solids, one per look, and how a material's properties reach them.
#include <array>
#include <memory>
#include <string>

#include "backends/window/DrawPlan.h"
#include "backends/window/gl/GlProgram.h"
#include "backends/window/gl/GpuCache.h"
#include "platform/render/Material.h"

namespace window {

/// Lighting and fog of one camera's view, shared by every program.
struct FrameLighting {
  engine::Mat4 viewProj{1};
  engine::Vec3 cameraPosition{0};
  engine::Vec3 lightDirection{0, 1, 0};  // towards the sun
  engine::Vec3 lightColor{1};
  engine::Vec3 ambientSky{0.5f};
  engine::Vec3 ambientGround{0.3f};
  engine::Vec4 fogColor{1};
  engine::Vec3 fog{0};  // start, end, on
  float time = 0;
  // The sun's shadow map, when this view has one.
  GLuint shadowMap = 0;
  engine::Mat4 shadowMatrix{1};
  float shadowTexel = 0.1f;  // world units
};

class SurfacePrograms {
 public:
  /// Builds the Lit look and the caster now, the other looks when first drawn; on a shader
  /// error fills `error` and returns null.
  static std::unique_ptr<SurfacePrograms> Build(GlslDialect dialect, std::string* error);
  ~SurfacePrograms();
  SurfacePrograms(const SurfacePrograms&) = delete;
  SurfacePrograms& operator=(const SurfacePrograms&) = delete;

  /// Starts a camera's view: programs pick the lighting up when first used in it.
  void BeginView(const FrameLighting& lighting);
  /// Another program was used: the next Bind makes its own current again.
  void Invalidate() {
    _current = nullptr;
    _material = nullptr;
    _mesh = nullptr;
  }
  /// Makes `kind` current (with the view's lighting) and binds `material` and the mesh's
  /// extent to it. Cheap when nothing changed since the last call. The shadowed variant is
  /// used when the batch takes shadows and the look does (in a view without a shadow map it
  /// finds sun everywhere).
  static bool TakesShadows(SurfaceKind kind);
  void Bind(SurfaceKind kind, const engine::Material& material, const GpuMesh& mesh,
            uint32_t subMesh, bool receiveShadows, GpuCache& cache);
  /// The depth-only program for shadow casters, with `lightViewProj` set.
  void BindCaster(const engine::Mat4& lightViewProj);

  /// The lighting uniforms onto any program that declares them (sprites use the fog).
  static void ApplyLighting(GlProgram& program, const FrameLighting& lighting);

 private:
  SurfacePrograms() = default;
  static std::unique_ptr<GlProgram> BuildLook(GlslDialect dialect, size_t slot, std::string* error);

  // Each look without and with shadows.
  std::array<std::unique_ptr<GlProgram>, size_t(SurfaceKind::Count) * 2> _programs;
  std::unique_ptr<GlProgram> _caster;
  GLuint _sunEverywhere = 0;  // the shadow map of views that have none
  GlslDialect _dialect{};
  std::array<bool, size_t(SurfaceKind::Count) * 2> _lit{};
  FrameLighting _lighting;
  GlProgram* _current = nullptr;
  const engine::Material* _material = nullptr;
  uint64_t _materialVersion = 0;
  const GpuMesh* _mesh = nullptr;
  uint32_t _subMesh = 0;
};

}  // namespace window
