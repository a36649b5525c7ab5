#pragma once
// Game math on top of glm. World axes: X right, Y up, Z forward (the running direction).
// Rotations compose as in the game's authoring tools: Euler angles in degrees, applied
// Z first, then X, then Y.
#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat3 = glm::mat3;
using Mat4 = glm::mat4;

/// RGBA colour, components 0..1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  friend bool operator==(const Color&, const Color&) = default;
  static Color Lerp(const Color& a, const Color& b, float t);
  /// Parses "#RRGGBB" or "#RRGGBBAA"; returns `fallback` when the text is not a colour.
  static Color FromHex(const char* text, Color fallback);
};

namespace Vectors {
inline constexpr Vec3 Right{1, 0, 0};
inline constexpr Vec3 Up{0, 1, 0};
inline constexpr Vec3 Forward{0, 0, 1};
}  // namespace Vectors

inline constexpr Quat IdentityRotation{1, 0, 0, 0};

/// Rotation from Euler angles in degrees (Z, then X, then Y).
Quat EulerToQuat(const Vec3& degrees);
/// Euler angles in degrees, each in [0, 360), for a rotation (inverse of EulerToQuat).
Vec3 QuatToEuler(const Quat& rotation);
/// Rotation whose forward axis points along `forward` and whose up axis is as close to
/// `up` as possible. A zero forward gives the identity.
Quat LookRotation(const Vec3& forward, const Vec3& up = Vectors::Up);

float Lerp(float a, float b, float t);  // t clamped to 0..1
Vec3 Lerp(const Vec3& a, const Vec3& b, float t);
float InverseLerp(float a, float b, float value);
float Clamp(float value, float lo, float hi);
int Clamp(int value, int lo, int hi);
float Clamp01(float value);

/// Nearest integer with exact halves to the even integer (2.5 -> 2, 3.5 -> 4).
/// Values beyond the int range saturate.
int RoundToInt(double value);
/// Toward zero, saturating at the int range (NaN gives 0).
int TruncateToInt(double value);
/// a + b without overflow: saturates at the int range.
int SaturatingAdd(int a, int b);
/// A fraction counts as full when it differs from 1 by less than 0.01.
bool IsFull(float fraction);

/// Critically damped smoothing towards `target`, carrying `velocity` between frames.
/// Smoothing time is floored at 0.0001 s; no speed limit. On overshoot the result lands on
/// the target and the velocity is reset.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt);
/// 2D form with a speed limit: the distance handled per call is capped at maxSpeed * smoothTime.
Vec2 SmoothDamp(const Vec2& current, const Vec2& target, Vec2& velocity, float smoothTime,
                float maxSpeed, float dt);
/// 3D form without a speed limit (camera follow).
Vec3 SmoothDamp(const Vec3& current, const Vec3& target, Vec3& velocity, float smoothTime,
                float dt);

}  // namespace engine
