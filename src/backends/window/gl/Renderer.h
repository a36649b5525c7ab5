#pragma once
// Draws the current world into the window: every camera in depth order (into its render
// texture or the screen, the screen at the render scale and then scaled up), then the UI
// draw list on top at full resolution.
//
// Per camera: the opaque batches (one instanced draw each), the sky where the camera clears
// to it, transparent batches back to front, 3D texts (one draw per atlas page), particles.
// The screen's scene is drawn into a texture and smoothed onto the window (FXAA), unless
// anti-aliasing is switched off in the render settings.
#include <memory>
#include <string>
#include <vector>

#include "backends/window/DrawPlan.h"
#include "backends/window/ParticleBatcher.h"
#include "backends/window/SpriteBuffer.h"
#include "backends/window/TextBatcher.h"
#include "backends/window/gl/GlProgram.h"
#include "backends/window/gl/GpuCache.h"
#include "backends/window/gl/ShadowMap.h"
#include "backends/window/gl/SpriteRenderer.h"
#include "backends/window/gl/SurfacePrograms.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSettings.h"
#include "platform/ui/UIDrawList.h"

namespace window {

struct RenderStats {
  int drawCalls = 0;
  int shadowDrawCalls = 0;  // included in drawCalls
  size_t visibleRenderers = 0;
  size_t culledRenderers = 0;
  size_t textQuads = 0;
  size_t particleQuads = 0;
  size_t uiQuads = 0;
};

class Renderer {
 public:
  static constexpr float kSceneShare = 0.7f;
  static constexpr float kFullSharpPixels = 400 * 700;

  /// Needs a current GL context; on a shader error fills `error` and returns null.
  static std::unique_ptr<Renderer> Create(GlslDialect dialect, std::string* error);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  /// One frame into the default framebuffer of `framebuffer` pixels; `time` drives the
  /// shimmer of glitter and gold.
  void DrawFrame(const engine::Vec2& framebuffer, const engine::UIDrawList& ui, float time);
  const RenderStats& Stats() const { return _stats; }
  const GpuCache& Cache() const { return *_cache; }

  /// The default framebuffer's pixels as RGBA, top row first (for a PNG), alpha opaque.
  std::vector<uint8_t> ReadPixels(int width, int height) const;

 private:
  Renderer() = default;
  void DrawCamera(engine::Camera& camera, GLuint framebuffer, const engine::Vec2& size,
                  const engine::RenderSettings& settings, float time);
  void DrawBatches(const std::vector<DrawBatch>& batches);
  void UploadInstances(const DrawPlan& plan);
  void DrawInstanced(const GpuMesh& mesh, const engine::SubMesh& sub, const DrawBatch& batch);
  void DrawShadowCasters(const engine::Camera& camera, float aspect);
  void DrawSky(const engine::Camera& camera, float aspect, const engine::RenderSettings& settings);
  void DrawSprites(const SpriteBuffer& sprites, const FrameLighting& lighting);
  void DrawUi(const engine::UIDrawList& ui, const engine::Vec2& framebuffer);
  /// The scene texture onto the window, anti-aliased and scaled up in one pass.
  void Smooth(const engine::Vec2& sceneSize, const engine::Vec2& framebuffer);
  /// A plain opaque quad of the UI covers the whole screen.
  static bool CoversScreen(const engine::UIDrawList& ui);
  /// The share of the window's pixels on a side that the 3-D scene of the screen is drawn at.
  static float SceneShare(const engine::Vec2& framebuffer);
  FrameLighting LightingFor(const engine::Camera& camera, const engine::Mat4& viewProj,
                            const engine::RenderSettings& settings, float time) const;

  std::unique_ptr<SurfacePrograms> _surfaces;
  std::unique_ptr<GlProgram> _sky;
  std::unique_ptr<GlProgram> _sprite;
  std::unique_ptr<GlProgram> _fxaa;
  std::unique_ptr<GpuCache> _cache;
  std::unique_ptr<SpriteRenderer> _spriteRenderer;
  std::unique_ptr<TextBatcher> _texts;
  ParticleBatcher _particles;
  GLuint _instanceBuffer = 0;
  GLuint _emptyVao = 0;
  GpuRenderTarget _sceneTarget;  // the scene before smoothing, at the render scale
  std::unique_ptr<ShadowMap> _shadow;
  const engine::Camera* _shadowCamera = nullptr;  // this frame's; not kept across frames

  FrameRenderers _renderers;  // this frame's, shared by its plans
  DrawPlan _plan;
  DrawPlan _casters;
  SpriteBuffer _sprites;
  SpriteBuffer _uiSprites;
  std::vector<engine::Camera*> _cameras;
  RenderStats _stats;
};

}  // namespace window
