#pragma once
// A camera: projection, what it clears to, its drawing order, and optionally a render texture
// it draws into (the shop's preview). View space is left-handed like the world: the camera
// looks along its +Z with +Y up; screen pixels start at the bottom-left.
#include <memory>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ray.h"
#include "platform/render/RenderTexture.h"

namespace engine {

enum class CameraClearMode { Skybox, SolidColor, DepthOnly };

class Camera final : public Component {
  ENGINE_COMPONENT(Camera)

 public:
  static constexpr const char* kMainCameraTag = "MainCamera";

  Camera() = default;
  Camera(const Camera&) = default;

  float fieldOfView = 60;  // vertical, degrees
  float nearClip = 0.3f;   // world units
  float farClip = 1000;
  bool orthographic = false;
  float orthographicSize = 5;  // half the view height in world units
  CameraClearMode clearMode = CameraClearMode::Skybox;
  Color backgroundColor{0.19f, 0.3f, 0.47f, 1};  // for SolidColor
  float depth = 0;  // drawing order: lower depths draw first, later ones on top
  std::shared_ptr<RenderTexture> targetTexture;  // null: the screen

  /// The first enabled camera tagged "MainCamera", or null. Not to be kept across frames.
  static Camera* Main();

  /// Pixel size this camera draws into: its target texture's, else `screenSize`.
  Vec2 PixelSize(const Vec2& screenSize) const;
  /// World to view space (position and rotation of the object; scale ignored).
  Mat4 ViewMatrix() const;
  /// View to OpenGL clip space (depth -1..1) for a width / height `aspect`.
  Mat4 ProjectionMatrix(float aspect) const;

  // Screen conversions take the screen size in pixels; with a target texture its size is
  // used instead. The one-argument forms use the current input screen size.
  /// Ray from the near plane through `screenPoint` (pixels).
  Ray ScreenPointToRay(const Vec2& screenPoint, const Vec2& screenSize) const;
  Ray ScreenPointToRay(const Vec2& screenPoint) const;
  /// Pixels (x, y) and, in z, the distance in front of the camera along its forward axis
  /// (negative behind it).
  Vec3 WorldToScreenPoint(const Vec3& world, const Vec2& screenSize) const;
  Vec3 WorldToScreenPoint(const Vec3& world) const;
  /// Inverse of WorldToScreenPoint: z is the distance in front of the camera.
  Vec3 ScreenToWorldPoint(const Vec3& screenPoint, const Vec2& screenSize) const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  // Point in view space on the plane `distance` ahead, under normalised device x, y.
  Vec3 ViewPointAt(const Vec2& ndc, float distance, float aspect) const;
};

}  // namespace engine
