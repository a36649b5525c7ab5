/*
 * Draws a whole frame from the current world. DrawFrame sorts the cameras, gathers the renderers,
 * draws the shadow map and the render textures, then the screen's cameras, and finishes with
 * smoothing or scaling and the UI. DrawCamera goes from opaque batches to sky, transparent
 * batches, text and particles, each relying on the depth and blend state left by the step before.
 * One instance buffer serves all plans, so a plan's batches must be drawn before the next plan is
 * uploaded. The sky, sprite and smoothing passes bind their own programs and therefore call
 * Invalidate on the surface programs.
 */
#include "backends/window/gl/Renderer.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/type_ptr.hpp>

#include "backends/window/gl/ShaderSources.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "platform/World.h"

namespace window {
namespace {

using engine::Color;
using engine::Vec2;
using engine::Vec3;

// The sun stands high behind the running camera's left shoulder, so the faces the player
// looks at are lit.
const Vec3 kTowardsSun = glm::normalize(Vec3(-0.45f, 0.8f, -0.4f));
const Vec3 kSunColor(1.0f, 0.95f, 0.86f);
// Weakens the light on surfaces only; DrawSky passes the sun's colour at full strength.
constexpr float kSunStrength = 0.62f;

Vec3 Rgb(const Color& c) { return {c.r, c.g, c.b}; }

struct SkyColors {
  Vec3 top, horizon, bottom;
};

// Derives a three-colour gradient from the settings, then lets the skybox material replace single
// colours. With fog on the horizon takes the fog colour, so fogged distance blends into the sky.
SkyColors SkyFor(const engine::RenderSettings& s) {
  SkyColors sky;
  const Vec3 base = Rgb(s.skyColor);
  sky.horizon = s.fog ? Rgb(s.fogColor) : glm::mix(base, Vec3(1), 0.35f);
  sky.top = glm::mix(base, Vec3(0.22f, 0.45f, 0.88f), 0.3f);
  // Taken from the horizon before the material is read: a horizon of 0.8 gives 0.68, and a
  // material that sets only `_HorizonColor` leaves this value as it is.
  sky.bottom = sky.horizon * 0.85f;
  if (const engine::Material* m = s.skybox.get()) {
    // A negative alpha marks a colour the material doesn't have. The first name found wins, and if
    // none is, the derived colour stays.
    const Color none{-1, -1, -1, -1};
    auto pick = [&](std::initializer_list<const char*> names, Vec3& out) {
      for (const char* name : names) {
        const Color c = m->GetColor(name, none);
        if (c.a >= 0) {
          out = Rgb(c);
          return;
        }
      }
    };
    pick({"_TopColor", "_SkyTint", "_Color"}, sky.top);
    pick({"_HorizonColor"}, sky.horizon);
    pick({"_BottomColor", "_GroundColor"}, sky.bottom);
  }
  return sky;
}

}  // namespace

// Needs a current GL context. The first program that fails to build ends the work with null.
std::unique_ptr<Renderer> Renderer::Create(GlslDialect dialect, std::string* error) {
  std::unique_ptr<Renderer> r(new Renderer());
  r->_surfaces = SurfacePrograms::Build(dialect, error);
  if (!r->_surfaces) return nullptr;
  r->_sky = GlProgram::Build("Sky", dialect, "", shaders::kSkyVertex, shaders::kSkyFragment, error);
  if (!r->_sky) return nullptr;
  r->_sprite = GlProgram::Build("Sprite", dialect, "", shaders::kSpriteVertex,
                                shaders::kSpriteFragment, error);
  if (!r->_sprite) return nullptr;
  r->_sprite->BindSampler("uMainTex", 0);
  r->_fxaa = GlProgram::Build("Fxaa", dialect, "", shaders::kFullScreenVertex,
                              shaders::kFxaaFragment, error);
  if (!r->_fxaa) return nullptr;
  r->_fxaa->BindSampler("uScene", 0);
  glGenBuffers(1, &r->_instanceBuffer);
  // A core profile draws nothing without a vertex array bound; this one has no attributes and
  // serves the passes that draw three vertices without a buffer.
  glGenVertexArrays(1, &r->_emptyVao);
  // The instance buffer must exist by now, since the cache points each mesh's instance attributes
  // at it.
  r->_cache = std::make_unique<GpuCache>(r->_instanceBuffer);
  r->_spriteRenderer = std::make_unique<SpriteRenderer>();
  r->_texts = std::make_unique<TextBatcher>(engine::FontFamily::Default());
  r->_shadow = std::make_unique<ShadowMap>();
  return r;
}

// The context must still be current, as each of these steps deletes GL objects.
Renderer::~Renderer() {
  _cache.reset();
  _shadow.reset();
  GpuCache::Release(_sceneTarget);
  glDeleteBuffers(1, &_instanceBuffer);
  glDeleteVertexArrays(1, &_emptyVao);
}

// Runs a frame in fixed order: shadow map, render textures, screen cameras, the step to window
// size, then the UI. It leaves the picture in the window's framebuffer and doesn't present it.
void Renderer::DrawFrame(const Vec2& framebuffer, const engine::UIDrawList& ui, float time) {
  _stats = RenderStats{};
  _cache->Collect();
  engine::World& world = engine::World::Current();
  const engine::RenderSettings& settings = world.renderSettings();
  // A scale that is NaN or infinite counts as 1, as a clamp alone wouldn't reliably catch NaN.
  const float scale =
      std::isfinite(settings.renderScale) ? engine::Clamp(settings.renderScale, 0.25f, 1.0f) : 1.0f;
  // Rounded to whole pixels and at least 1 by 1, so the aspect ratios below never divide by zero.
  // At half scale and full share, 401 x 300 becomes 201 x 150.
  const Vec2 sceneSize =
      glm::max(glm::floor(framebuffer * (scale * SceneShare(framebuffer)) + 0.5f), Vec2(1));
  const bool scaled = sceneSize != framebuffer;
  // The scene goes to a texture of its own when it is scaled up or smoothed afterwards.
  const bool aa = settings.antiAliasing;
  // Behind a screen that hides all of it (the loading screen), the scene is not drawn.
  const bool hidden = CoversScreen(ui);
  // Smoothing needs the scene as a texture even at full size. A hidden scene needs neither step,
  // so the window is used directly.
  const bool offscreen = (scaled || aa) && !hidden;
  GLuint screen = 0;
  if (offscreen) {
    // The target is kept from frame to frame and built again only when its size changes.
    if (_sceneTarget.width != int(sceneSize.x) || _sceneTarget.height != int(sceneSize.y)) {
      GpuCache::BuildTarget(_sceneTarget, int(sceneSize.x), int(sceneSize.y), "the scene target");
    }
    screen = _sceneTarget.framebuffer;
  }

  world.renderScene().SortedCameras(_cameras);
  _renderers.Gather(world.renderScene());
  // The sun casts shadows for the camera that shows the game. Its map and the render
  // textures are drawn before the screen is touched: a software rasteriser that leaves a
  // target half drawn finishes that part on its own and reads it back in afterwards.
  _shadowCamera = engine::Camera::Main();
  // No map is drawn when the main camera draws into a texture, when the scene is hidden, or when
  // the camera isn't among this frame's sorted ones; its result would go unused.
  if (_shadowCamera &&
      (_shadowCamera->targetTexture || hidden ||
       std::find(_cameras.begin(), _cameras.end(), _shadowCamera) == _cameras.end())) {
    _shadowCamera = nullptr;
  }
  if (_shadowCamera) DrawShadowCasters(*_shadowCamera, sceneSize.x / sceneSize.y);
  // Render textures come first so that sprites and the UI, which sample them through TargetColor,
  // show this frame's picture. They are drawn even when the scene is hidden, since the UI may
  // still use them.
  for (engine::Camera* camera : _cameras) {
    if (!camera->targetTexture) continue;
    const GpuRenderTarget& target = _cache->Target(camera->targetTexture);
    DrawCamera(*camera, target.framebuffer, Vec2(target.width, target.height), settings, time);
  }

  // Whatever no camera covers shows the sky colour.
  glBindFramebuffer(GL_FRAMEBUFFER, screen);
  glViewport(0, 0, GLsizei(sceneSize.x), GLsizei(sceneSize.y));
  // glClear obeys the depth mask: with writes off, the old depth would stay.
  glDepthMask(GL_TRUE);
  glClearColor(settings.skyColor.r, settings.skyColor.g, settings.skyColor.b, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  for (engine::Camera* camera : _cameras) {
    if (!camera->targetTexture && !hidden) DrawCamera(*camera, screen, sceneSize, settings, time);
  }
  if (offscreen && aa) {
    Smooth(sceneSize, framebuffer);
  } else if (offscreen) {
    // Only colour is copied, as the UI is drawn without a depth test. The linear filter does the
    // scaling.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, screen);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, GLint(sceneSize.x), GLint(sceneSize.y), 0, 0, GLint(framebuffer.x),
                      GLint(framebuffer.y), GL_COLOR_BUFFER_BIT, GL_LINEAR);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  // Drawn after the scaling, straight into the window, so it keeps the window's full resolution.
  DrawUi(ui, framebuffer);
  _texts->EndFrame();
  _shadowCamera = nullptr;
}

// Turns off depth test, blending and culling and leaves them off; DrawUi, which comes next, sets
// its own state.
void Renderer::Smooth(const Vec2& sceneSize, const Vec2& framebuffer) {
  // One pass over the window's pixels smooths the scene and scales it up (a software
  // rasteriser pays for every pass over the screen, and for every target it keeps).
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, GLsizei(framebuffer.x), GLsizei(framebuffer.y));
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_FALSE);
  glUseProgram(_fxaa->Id());
  // The scene's share of the window on each axis: 756 pixels for 1080 gives 0.7.
  glUniform2f(_fxaa->Uniform("uSceneScale"), sceneSize.x / framebuffer.x,
              sceneSize.y / framebuffer.y);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, _sceneTarget.color);
  glBindVertexArray(_emptyVao);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  ++_stats.drawCalls;
  glBindVertexArray(0);
  // Turned back on, or the next frame's depth clears would have no effect.
  glDepthMask(GL_TRUE);
  _surfaces->Invalidate();
}

// Looks for one plain opaque quad over the whole screen. It errs towards drawing: a textured,
// clipped or slightly transparent quad doesn't count, nor do two halves that cover the screen
// together. Quads drawn after it don't matter, as they can't uncover the scene.
bool Renderer::CoversScreen(const engine::UIDrawList& ui) {
  const Vec2 size = glm::max(ui.screenSize, Vec2(1));
  for (const engine::UIQuad& q : ui.quads) {
    if (q.texture || q.renderTexture || q.clip >= 0 || q.color.a < 1.0f) continue;
    if (q.min.x <= 0 && q.min.y <= 0 && q.max.x >= size.x && q.max.y >= size.y) return true;
  }
  return false;
}

float Renderer::SceneShare(const Vec2& framebuffer) {
  // A phone-sized window draws its scene at seven tenths of its pixels on a side and scales
  // it up: the 3-D scene is most of the frame's cost, and the HUD and menus over it keep
  // their full sharpness. Small windows (tests, previews) draw at full size.
  return framebuffer.x * framebuffer.y > kFullSharpPixels ? kSceneShare : 1.0f;
}

// Leaves the shadow fields at their defaults; DrawCamera fills them for the one camera that has a
// map.
FrameLighting Renderer::LightingFor(const engine::Camera& camera, const engine::Mat4& viewProj,
                                    const engine::RenderSettings& s, float time) const {
  FrameLighting l;
  l.viewProj = viewProj;
  l.cameraPosition = camera.transform().Position();
  l.lightDirection = kTowardsSun;
  l.lightColor = kSunColor * kSunStrength;
  const Vec3 ambient = Rgb(s.ambientColor);
  // Light from above gets a tint of the sky: an ambient of 0.5 and a sky of 0.8 give 0.425 + 0.096
  // = 0.521.
  l.ambientSky = ambient * 0.85f + Rgb(s.skyColor) * 0.12f;
  l.ambientGround = ambient * Vec3(0.62f, 0.58f, 0.55f);
  l.fogColor = engine::Vec4(Rgb(s.fogColor), 1);
  // The third value is a switch that turns fog on or off in the shader.
  l.fog = Vec3(s.fogStart, s.fogEnd, s.fog ? 1.0f : 0.0f);
  l.time = time;
  return l;
}

// Sets the framebuffer, viewport and state it needs, so cameras can be drawn one after another. It
// ends with depth writes on and blending off.
void Renderer::DrawCamera(engine::Camera& camera, GLuint framebuffer, const Vec2& size,
                          const engine::RenderSettings& settings, float time) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(0, 0, GLsizei(size.x), GLsizei(size.y));
  glDepthMask(GL_TRUE);
  if (camera.clearMode == engine::CameraClearMode::SolidColor) {
    const Color& c = camera.backgroundColor;
    glClearColor(c.r, c.g, c.b, c.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  } else {
    // The colour is kept, so this camera draws over what is already there: earlier cameras'
    // pictures or the sky colour cleared by DrawFrame.
    glClear(GL_DEPTH_BUFFER_BIT);
  }
  const float aspect = size.x / size.y;
  const engine::Mat4 viewProj = camera.ProjectionMatrix(aspect) * camera.ViewMatrix();
  FrameLighting lighting = LightingFor(camera, viewProj, settings, time);
  const Frustum frustum = Frustum::FromMatrix(viewProj);
  engine::RenderScene& scene = engine::World::Current().renderScene();

  // The map is fitted to this camera's view, so other cameras draw without shadows.
  if (&camera == _shadowCamera) {  // its map was drawn at the start of the frame
    lighting.shadowMap = _shadow->DepthTexture();
    lighting.shadowMatrix = _shadow->ShadowMatrix();
    lighting.shadowTexel = _shadow->TexelSize();
  }
  // Infinity means no fog limit. It also covers an empty or reversed range, such as a start and
  // end of 40.
  const float fogEnd = settings.fog && settings.fogEnd > settings.fogStart
                           ? settings.fogEnd
                           : std::numeric_limits<float>::infinity();
  _plan.Build(_renderers, viewProj, lighting.cameraPosition, DrawPlan::Pass::Camera, fogEnd);
  _stats.visibleRenderers += _plan.VisibleCount();
  _stats.culledRenderers += _plan.CulledCount();
  // Replaces the previous plan's instances in the shared buffer, and must come before DrawBatches,
  // whose batches index into this plan.
  UploadInstances(_plan);

  // Front faces run clockwise on screen through our left-handed matrices (see Mesh.h).
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glFrontFace(GL_CW);
  glDisable(GL_BLEND);
  _surfaces->BeginView(lighting);
  DrawBatches(_plan.Opaque());

  // Drawn after the opaque batches, so the depth test spares the pixels they cover, and before the
  // transparent ones, which blend over it.
  if (camera.clearMode == engine::CameraClearMode::Skybox) DrawSky(camera, aspect, settings);

  glEnable(GL_BLEND);
  // Alpha has its own factors so that coverage adds up: 0.5 over 0.5 gives 0.75, where the colour
  // factors would give 0.5. This matters for render textures that are blended later.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // Transparent surfaces are still tested against opaque depth but write none, so they don't cut
  // holes into what is drawn behind them later.
  glDepthMask(GL_FALSE);
  DrawBatches(_plan.Transparent());

  // Text and particle quads are drawn from both sides.
  glDisable(GL_CULL_FACE);
  TextView textView;
  textView.frustum = frustum;
  textView.eye = lighting.cameraPosition;
  textView.forward = camera.transform().Forward();
  textView.orthographic = camera.orthographic;
  // Pixels covered by one unit, at distance 1 for a perspective camera. A height of 1280 gives 128
  // with an orthographic size of 5, and about 1109 with a field of view of 60 degrees. The lower
  // bound and the clamp keep the divisor above zero.
  textView.pixelsPerUnit =
      camera.orthographic
          ? size.y / (2 * std::max(camera.orthographicSize, 1e-4f))
          : size.y / (2 * std::tan(glm::radians(engine::Clamp(camera.fieldOfView, 0.01f, 179.0f)) *
                                   0.5f));
  // For perspective this is the view's height at distance 1, about 1.155 at 60 degrees; for an
  // orthographic camera it is the full height.
  textView.viewHeightPerDepth = size.y / textView.pixelsPerUnit;
  _texts->Build(scene, textView, _sprites);
  _stats.textQuads += _sprites.QuadCount();
  // Text must be drawn before the particles are built, because both use the same sprite buffer.
  DrawSprites(_sprites, lighting);
  const Vec3 right = camera.transform().Right();
  const Vec3 up = camera.transform().Up();
  _particles.Build(scene, right, up, _sprites);
  _stats.particleQuads += _sprites.QuadCount();
  DrawSprites(_sprites, lighting);
  // Restored for the next camera and for the clears that depend on it.
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

// Expects the batch's own plan to be in the instance buffer. The attributes are pointed anew at
// each draw because GL 3.3 and ES 3.0 have no draw call that takes a first instance.
void Renderer::DrawInstanced(const GpuMesh& mesh, const engine::SubMesh& sub,
                             const DrawBatch& batch) {
  glBindVertexArray(mesh.vao);
  // The batch's run of instances feeds attributes 3..9, one instance each.
  BindInstanceAttributes(_instanceBuffer, size_t(batch.firstInstance) * sizeof(InstanceData));
  // The start is passed in bytes: index 36 lies at byte 144.
  glDrawElementsInstanced(GL_TRIANGLES, GLsizei(sub.indexCount), GL_UNSIGNED_INT,
                          reinterpret_cast<const void*>(size_t(sub.indexStart) * sizeof(uint32_t)),
                          GLsizei(batch.instanceCount));
  ++_stats.drawCalls;
}

void Renderer::UploadInstances(const DrawPlan& plan) {
  const auto& instances = plan.Instances();
  glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
  // Passing null first gives the buffer new storage, so the driver needn't wait for earlier draws
  // that still read the old instances.
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(instances.size() * sizeof(InstanceData)), nullptr,
               GL_STREAM_DRAW);
  if (!instances.empty()) {
    glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(instances.size() * sizeof(InstanceData)),
                    instances.data());
  }
}

// Fits the map to the camera's view, then draws the casters seen from the sun. It leaves the map's
// framebuffer state behind, which the next DrawCamera or the screen setup replaces.
void Renderer::DrawShadowCasters(const engine::Camera& camera, float aspect) {
  _shadow->Fit(camera, aspect, kTowardsSun);
  _casters.Build(_renderers, _shadow->LightViewProj(), camera.transform().Position(),
                 DrawPlan::Pass::ShadowCasters);
  UploadInstances(_casters);
  _shadow->BeginCasters();
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);  // open meshes cast from both sides
  glEnable(GL_POLYGON_OFFSET_FILL);
  // Pushes the stored depth away from the light, so a lit surface doesn't shade itself through
  // rounding.
  glPolygonOffset(1.5f, 2.0f);
  _surfaces->BindCaster(_shadow->LightViewProj());
  const int before = _stats.drawCalls;
  // Transparent batches are not drawn here and so cast no shadow.
  for (const DrawBatch& batch : _casters.Opaque()) {
    const GpuMesh* mesh = _cache->Mesh(*batch.mesh);
    if (!mesh || mesh->subMeshes.empty()) continue;
    engine::SubMesh sub;
    if (batch.subMesh == DrawBatch::kWholeMesh) {
      const engine::SubMesh& last = mesh->subMeshes.back();
      // With a last sub-mesh of 12 indices starting at 36, one call draws all 48.
      sub.indexCount = last.indexStart + last.indexCount;  // sub-meshes follow each other
    } else if (batch.subMesh < mesh->subMeshes.size()) {
      sub = mesh->subMeshes[batch.subMesh];
    } else {
      continue;
    }
    if (sub.indexCount == 0) continue;
    DrawInstanced(*mesh, sub, batch);
  }
  // Shadow draws are counted in both totals.
  _stats.shadowDrawCalls += _stats.drawCalls - before;
  glBindVertexArray(0);
  // Left on, the offset would shift the depth of the cameras' surfaces too.
  glDisable(GL_POLYGON_OFFSET_FILL);
}

void Renderer::DrawBatches(const std::vector<DrawBatch>& batches) {
  for (const DrawBatch& batch : batches) {
    const GpuMesh* mesh = _cache->Mesh(*batch.mesh);
    // Passes over meshes without triangles and materials beyond the mesh's last sub-mesh.
    if (!mesh || batch.subMesh >= mesh->subMeshes.size()) continue;
    const engine::SubMesh& sub = mesh->subMeshes[batch.subMesh];
    if (sub.indexCount == 0) continue;
    _surfaces->Bind(batch.kind, *batch.material, *mesh, batch.subMesh, batch.receiveShadows,
                    *_cache);
    DrawInstanced(*mesh, sub, batch);
  }
  glBindVertexArray(0);
}

void Renderer::DrawSky(const engine::Camera& camera, float aspect,
                       const engine::RenderSettings& settings) {
  // Directions only: the rotation part of the view, the camera's own projection.
  const engine::Mat4 rotation = glm::mat4_cast(glm::conjugate(camera.transform().Rotation()));
  // Lets the shader turn screen positions back into view directions. Without the camera's position
  // in the matrix, the sky doesn't move as the camera travels.
  const engine::Mat4 inverse = glm::inverse(camera.ProjectionMatrix(aspect) * rotation);
  const SkyColors sky = SkyFor(settings);
  glUseProgram(_sky->Id());
  glUniformMatrix4fv(_sky->Uniform("uInverseViewProj"), 1, GL_FALSE, glm::value_ptr(inverse));
  glUniform3fv(_sky->Uniform("uTop"), 1, glm::value_ptr(sky.top));
  glUniform3fv(_sky->Uniform("uHorizon"), 1, glm::value_ptr(sky.horizon));
  glUniform3fv(_sky->Uniform("uBottom"), 1, glm::value_ptr(sky.bottom));
  glUniform3fv(_sky->Uniform("uSunDir"), 1, glm::value_ptr(kTowardsSun));
  glUniform3fv(_sky->Uniform("uSunColor"), 1, glm::value_ptr(kSunColor));
  // The depth buffer is cleared to 1, and GL_LESS would reject a sky drawn at exactly that depth.
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glBindVertexArray(_emptyVao);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  ++_stats.drawCalls;
  glBindVertexArray(0);
  // Culling and the depth test return to the opaque setup; depth writes stay off, as the
  // transparent batches want them.
  glEnable(GL_CULL_FACE);
  glDepthFunc(GL_LESS);
  _surfaces->Invalidate();
}

// Expects blending to be set up by the caller and ends with the usual alpha blend, whatever the
// last batch used.
void Renderer::DrawSprites(const SpriteBuffer& sprites, const FrameLighting& lighting) {
  if (sprites.Batches().empty()) return;
  glUseProgram(_sprite->Id());
  SurfacePrograms::ApplyLighting(*_sprite, lighting);
  _spriteRenderer->Upload(sprites);
  glActiveTexture(GL_TEXTURE0);
  for (const SpriteBatch& batch : sprites.Batches()) {
    GLuint texture = _cache->Texture(batch.textureRef);
    // A render texture takes precedence over the batch's ordinary texture.
    if (batch.renderTexture) {
      texture = _cache->TargetColor(batch.renderTexture);
      if (!texture) continue;  // no camera has drawn into it yet
    }
    if (batch.additive) {
      // Glow adds to the colour and leaves the target's alpha alone, as it covers nothing.
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    } else {
      glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
    glBindTexture(GL_TEXTURE_2D, texture);
    _spriteRenderer->Draw(batch);
    ++_stats.drawCalls;
  }
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glBindVertexArray(0);
  _surfaces->Invalidate();
}

// Turns the UI's quads into sprites in list order, so later quads cover earlier ones, and draws
// them over the finished scene without depth or lighting.
void Renderer::DrawUi(const engine::UIDrawList& ui, const Vec2& framebuffer) {
  _uiSprites.Clear();
  for (const engine::UIQuad& q : ui.quads) {
    _uiSprites.Use(q.texture, q.clip, q.renderTexture.get());
    _uiSprites.AddQuad(Vec3(q.min, 0), Vec3(q.max.x, q.min.y, 0), Vec3(q.min.x, q.max.y, 0),
                       Vec3(q.max, 0), q.uvMin, q.uvMax, PackColor(q.color));
  }
  _stats.uiQuads = _uiSprites.QuadCount();
  if (_uiSprites.Batches().empty()) return;
  const Vec2 size = glm::max(ui.screenSize, Vec2(1));
  FrameLighting flat;
  // UI units run from the bottom left corner with y upwards, the same way as GL's viewport and
  // scissor, so nothing is flipped.
  flat.viewProj = glm::ortho(0.0f, size.x, 0.0f, size.y, -1.0f, 1.0f);
  glUseProgram(_sprite->Id());
  SurfacePrograms::ApplyLighting(*_sprite, flat);
  glViewport(0, 0, GLsizei(framebuffer.x), GLsizei(framebuffer.y));
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  _spriteRenderer->Upload(_uiSprites);
  glActiveTexture(GL_TEXTURE0);
  // A 720 unit wide UI on 1080 pixels gives 1.5.
  const Vec2 toPixels = framebuffer / size;
  for (const SpriteBatch& batch : _uiSprites.Batches()) {
    // A negative index, or one beyond the list, draws unclipped.
    if (batch.clip >= 0 && size_t(batch.clip) < ui.clipRects.size()) {
      const engine::UIClipRect& c = ui.clipRects[size_t(batch.clip)];
      // Rounded outwards so pixels at the edge aren't lost: at 1.5 pixels per unit, 10.3 to 20.3
      // becomes 15 to 31.
      const Vec2 lo = glm::floor(c.min * toPixels);
      const Vec2 hi = glm::ceil(c.max * toPixels);
      glEnable(GL_SCISSOR_TEST);
      // GL refuses a negative size, so a reversed rectangle is made empty and hides its batch.
      glScissor(GLint(lo.x), GLint(lo.y), GLsizei(std::max(0.0f, hi.x - lo.x)),
                GLsizei(std::max(0.0f, hi.y - lo.y)));
    } else {
      glDisable(GL_SCISSOR_TEST);
    }
    GLuint texture = _cache->Texture(batch.textureRef);
    if (batch.renderTexture) {
      texture = _cache->TargetColor(batch.renderTexture);
      if (!texture) continue;
    }
    glBindTexture(GL_TEXTURE_2D, texture);
    _spriteRenderer->Draw(batch);
    ++_stats.drawCalls;
  }
  // The scissor also limits glClear and glBlitFramebuffer, so leaving it on would crop the next
  // frame.
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  glBindVertexArray(0);
}

// Reads the window's own framebuffer, so call it after DrawFrame and before presenting, when the
// back buffer's content is no longer defined. The result is RGBA with the top row first.
std::vector<uint8_t> Renderer::ReadPixels(int width, int height) const {
  std::vector<uint8_t> rows(size_t(width) * size_t(height) * 4);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
  std::vector<uint8_t> flipped(rows.size());
  const size_t stride = size_t(width) * 4;
  for (int y = 0; y < height; ++y) {
    // GL returns the bottom row first: with a height of 3, output row 0 comes from row 2.
    std::copy_n(&rows[size_t(height - 1 - y) * stride], stride, &flipped[size_t(y) * stride]);
  }
  // Blending leaves varying alpha in the window, which would show as transparency in a saved
  // picture.
  for (size_t i = 3; i < flipped.size(); i += 4) flipped[i] = 255;
  return flipped;
}

}  // namespace window
