/*
 * Converts between world space, the camera's view space and screen pixels, and registers enabled
 * cameras with the current render scene, where Main() looks for them. World to screen goes through
 * the view and projection matrices. The way back skips matrix inversion: pixels become normalised
 * coordinates, ViewPointAt() places them in view space, and the object's rotation and position
 * carry them into the world. Both directions must use the same pixel size, aspect and field of
 * view clamp to agree.
 */
#include "platform/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Transform.h"
#include "platform/render/RenderScene.h"

namespace engine {
namespace {

// Maps 0 ... size to -1 ... 1 on each axis: at width 1920, pixel 960 gives 0. `size` must not be
// zero, which PixelSize() ensures.
Vec2 ToNdc(const Vec2& pixel, const Vec2& size) {
  return {2.0f * pixel.x / size.x - 1.0f, 2.0f * pixel.y / size.y - 1.0f};
}

}  // namespace

Camera* Camera::Main() {
  Camera* found = nullptr;
  RenderScene::Current().Cameras().ForEach([&found](Camera& camera) {
    if (!found && camera.gameObject().CompareTag(kMainCameraTag)) found = &camera;
  });
  return found;
}

Vec2 Camera::PixelSize(const Vec2& screenSize) const {
  Vec2 size = targetTexture ? Vec2(float(targetTexture->Width()), float(targetTexture->Height()))
                            : screenSize;
  // At least one pixel each way, so a zero-sized screen cannot cause a division by zero in the
  // aspect or in ToNdc().
  return glm::max(size, Vec2(1));
}

Mat4 Camera::ViewMatrix() const {
  // The inverse of the object's placement: move the camera to the origin first, then undo its
  // rotation. The conjugate is the inverse only for a unit quaternion.
  return glm::mat4_cast(glm::conjugate(transform().Rotation())) *
         glm::translate(Mat4(1), -transform().Position());
}

Mat4 Camera::ProjectionMatrix(float aspect) const {
  const float nearZ = std::max(1e-4f, nearClip);
  // Pushes a far plane at or before the near one just past it: near 0.3 with far 0.1 gives 0.3001.
  const float farZ = std::max(nearZ + 1e-4f, farClip);
  if (orthographic) {
    float h = orthographicSize;
    return glm::orthoLH_NO(-h * aspect, h * aspect, -h, h, nearZ, farZ);
  }
  return glm::perspectiveLH_NO(glm::radians(Clamp(fieldOfView, 0.01f, 179.0f)), aspect, nearZ,
                               farZ);
}

Vec3 Camera::ViewPointAt(const Vec2& ndc, float distance, float aspect) const {
  if (orthographic) {
    return {ndc.x * orthographicSize * aspect, ndc.y * orthographicSize, distance};
  }
  // Half the view height at distance 1. With 60 degrees it is about 0.577, so the top edge at
  // distance 10 lies 5.77 up. Keep the clamp equal to the one in ProjectionMatrix().
  float tanHalf = std::tan(glm::radians(Clamp(fieldOfView, 0.01f, 179.0f)) * 0.5f);
  return {ndc.x * tanHalf * aspect * distance, ndc.y * tanHalf * distance, distance};
}

Ray Camera::ScreenPointToRay(const Vec2& screenPoint, const Vec2& screenSize) const {
  const Vec2 size = PixelSize(screenSize);
  const Vec2 ndc = ToNdc(screenPoint, size);
  const float aspect = size.x / size.y;
  const Quat rotation = transform().Rotation();
  const Vec3 position = transform().Position();
  Vec3 nearPoint = ViewPointAt(ndc, nearClip, aspect);
  // Orthographic rays are all parallel to the view axis and differ only in origin; perspective
  // rays fan out from the camera position.
  Vec3 direction = orthographic ? Vectors::Forward : glm::normalize(ViewPointAt(ndc, 1, aspect));
  return {position + rotation * nearPoint, glm::normalize(rotation * direction)};
}

Ray Camera::ScreenPointToRay(const Vec2& screenPoint) const {
  return ScreenPointToRay(screenPoint, Input::ScreenSize());
}

// Check z before using x and y: behind a perspective camera w is negative, so the point still gets
// finite but mirrored pixels.
Vec3 Camera::WorldToScreenPoint(const Vec3& world, const Vec2& screenSize) const {
  const Vec2 size = PixelSize(screenSize);
  const Vec4 view = ViewMatrix() * Vec4(world, 1);
  const Vec4 clip = ProjectionMatrix(size.x / size.y) * view;
  // On the camera's own plane a perspective point has no screen position; keep it finite.
  const float w = std::fabs(clip.w) < 1e-7f ? 1e-7f : clip.w;
  Vec2 ndc(clip.x / w, clip.y / w);
  return {(ndc.x * 0.5f + 0.5f) * size.x, (ndc.y * 0.5f + 0.5f) * size.y, view.z};
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const {
  return WorldToScreenPoint(world, Input::ScreenSize());
}

Vec3 Camera::ScreenToWorldPoint(const Vec3& screenPoint, const Vec2& screenSize) const {
  const Vec2 size = PixelSize(screenSize);
  Vec3 view = ViewPointAt(ToNdc(Vec2(screenPoint), size), screenPoint.z, size.x / size.y);
  return transform().Position() + transform().Rotation() * view;
}

void Camera::OnEnable() { RenderScene::Current().Cameras().Add(*this); }

void Camera::OnDisable() { RenderScene::Current().Cameras().Remove(*this); }

}  // namespace engine
