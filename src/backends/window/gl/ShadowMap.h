#pragma once
// The sun's shadow for the camera that shows the game: a depth map from the sun, fitted
// around the first stretch of the camera's view and moved in whole texels so the shadows do
// not crawl while the camera follows the runner.
#include "backends/window/gl/Gl.h"
#include "platform/Math.h"
#include "platform/render/Camera.h"

namespace window {

class ShadowMap {
 public:
  static constexpr int kSize = 1024;          // texels on a side
  static constexpr float kReach = 40;         // world units of the view that get shadows
  static constexpr float kCasterDepth = 120;  // how far towards the sun casters may stand

  ShadowMap();
  ~ShadowMap();
  ShadowMap(const ShadowMap&) = delete;
  ShadowMap& operator=(const ShadowMap&) = delete;

  /// Fits the map to `camera` (drawing at `aspect`) for a sun in direction `towardsSun`.
  void Fit(const engine::Camera& camera, float aspect, const engine::Vec3& towardsSun);
  /// The sun's view-projection of the last fit, for drawing the casters.
  const engine::Mat4& LightViewProj() const { return _lightViewProj; }
  /// World to shadow-map texture space (x, y in 0..1, z the depth to compare).
  engine::Mat4 ShadowMatrix() const;
  /// World size of one texel, for the receivers' offset along their normals.
  float TexelSize() const { return _texel; }

  /// Binds the map's framebuffer and clears it.
  void BeginCasters();
  GLuint DepthTexture() const { return _depth; }

 private:
  GLuint _framebuffer = 0;
  GLuint _depth = 0;
  engine::Mat4 _lightViewProj{1};
  float _texel = 0.1f;
};

}  // namespace window
