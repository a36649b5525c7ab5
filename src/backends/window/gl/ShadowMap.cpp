/*
 * Keeps the sun's depth map and works out the matrices that lay it over the view. Fit makes no GL
 * calls: it turns the camera and sun direction into one light matrix and a texel size.
 * BeginCasters then readies the framebuffer for casters drawn with that matrix, and ShadowMatrix
 * gives receivers the same matrix in texture space. Call Fit before both, or they work with the
 * previous fit.
 */
#include "backends/window/gl/ShadowMap.h"

#include <algorithm>
#include <cmath>

#include "platform/Log.h"
#include "platform/Transform.h"

namespace window {

ShadowMap::ShadowMap() {
  glGenTextures(1, &_depth);
  glBindTexture(GL_TEXTURE_2D, _depth);
  // Sixteen bits part the sun's 150 units of depth in steps of a few thousandths: plenty
  // for shadows, at half the memory of 24 (which a software driver stores in 32).
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, kSize, kSize, 0, GL_DEPTH_COMPONENT,
               GL_UNSIGNED_SHORT, nullptr);
  // Comparison sampling with bilinear filtering: each lookup is a 2x2 soft test.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // A lookup gives 1 (lit) where the receiver's depth is at or before the stored one, and 0 where
  // a caster stands nearer the sun.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  glGenFramebuffers(1, &_framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _depth, 0);
  // With no colour attachment, colour output and reads must be off, or desktop GL may count the
  // framebuffer as incomplete.
  const GLenum none = GL_NONE;
  glDrawBuffers(1, &none);
  glReadBuffer(GL_NONE);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    engine::Log::Error("the shadow map cannot be drawn into; scenes show no shadows");
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

ShadowMap::~ShadowMap() {
  glDeleteFramebuffers(1, &_framebuffer);
  glDeleteTextures(1, &_depth);
}

void ShadowMap::Fit(const engine::Camera& camera, float aspect, const engine::Vec3& towardsSun) {
  // A sphere around the near stretch of the view: its size does not change as the camera
  // turns, so the texel grid stays put.
  const engine::Transform& t = camera.transform();
  const float nearZ = camera.nearClip;
  const float farZ = std::min(camera.farClip, kReach);
  float halfHeightFar = 0, halfHeightNear = 0;
  if (camera.orthographic) {
    halfHeightFar = halfHeightNear = camera.orthographicSize;
  } else {
    const float tanHalf =
        std::tan(glm::radians(engine::Clamp(camera.fieldOfView, 1.0f, 170.0f)) * 0.5f);
    halfHeightFar = tanHalf * farZ;
    halfHeightNear = tanHalf * nearZ;
  }
  const float midZ = (nearZ + farZ) * 0.5f;
  const engine::Vec3 centre = t.Position() + t.Forward() * midZ;
  const float farCorner =
      glm::length(engine::Vec3(halfHeightFar * aspect, halfHeightFar, farZ - midZ));
  const float nearCorner =
      glm::length(engine::Vec3(halfHeightNear * aspect, halfHeightNear, nearZ - midZ));
  // For a 60 degree view at aspect 1 with near 0 and far 40, the far corner gives about 38.3, so a
  // texel covers about 0.075 units.
  const float radius = std::max(farCorner, nearCorner);
  _texel = 2 * radius / float(kSize);

  const engine::Quat rotation = engine::LookRotation(-towardsSun);
  const engine::Mat4 toLight = glm::mat4_cast(glm::conjugate(rotation));
  engine::Vec3 lightCentre = engine::Vec3(toLight * engine::Vec4(centre, 1));
  // Snapping happens in light space, where the texel grid lies along x and y. With texels of
  // 0.075, x of 1.00 and 1.04 both become 0.975.
  lightCentre.x = std::floor(lightCentre.x / _texel) * _texel;
  lightCentre.y = std::floor(lightCentre.y / _texel) * _texel;
  const engine::Mat4 view = glm::translate(engine::Mat4(1), -lightCentre) * toLight;
  // The near plane sits behind the centre by kCasterDepth, so casters outside the sphere on the
  // sun's side still reach the map.
  const engine::Mat4 projection =
      glm::orthoLH_NO(-radius, radius, -radius, radius, -kCasterDepth, radius);
  _lightViewProj = projection * view;
}

engine::Mat4 ShadowMap::ShadowMatrix() const {
  // Scales first, then shifts, taking clip range -1..1 to 0..1: -1 gives 0 and 0.5 gives 0.75.
  const engine::Mat4 toTexture = glm::translate(engine::Mat4(1), engine::Vec3(0.5f)) *
                                 glm::scale(engine::Mat4(1), engine::Vec3(0.5f));
  return toTexture * _lightViewProj;
}

void ShadowMap::BeginCasters() {
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
  glViewport(0, 0, kSize, kSize);
  // glClear obeys the depth mask, so a mask left off by earlier drawing would keep the old depths.
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
}

}  // namespace window
