/*
 * Converts colours and rotations, clamps and rounds numbers, and smooths values towards a target.
 * The three SmoothDamp forms share MakeDamping and keep no state of their own: the caller holds
 * the velocity and passes it back in on each call. Angles are in degrees at the interface and in
 * radians inside.
 */
#include "platform/Math.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace engine {
namespace {

// The damping factor shared by every smoothing form.
struct Damping {
  float omega;
  float e;
};

// The polynomial approximates exp(k), so `e` is close to exp(-k) and stays between 0 and 1 for a
// dt of zero or more. With smoothTime 0.5 and dt 0.25, omega is 4, k is 1 and e is 1 / 2.715,
// about 0.368.
Damping MakeDamping(float smoothTime, float dt) {
  float t = std::max(0.0001f, smoothTime);
  float omega = 2.0f / t;
  float k = omega * dt;
  return {omega, 1.0f / (1.0f + k + 0.48f * k * k + 0.235f * k * k * k)};
}

float WrapDegrees(float d) {
  float w = std::fmod(d, 360.0f);
  if (w < 0) w += 360.0f;
  // fmod keeps the sign, so -90 became 270 above; a tiny negative such as -0.000001 rounds up to
  // exactly 360 when added, and must become 0.
  if (w >= 360.0f) w -= 360.0f;
  return w;
}

}  // namespace

Color Color::Lerp(const Color& a, const Color& b, float t) {
  t = Clamp01(t);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
          a.a + (b.a - a.a) * t};
}

Color Color::FromHex(const char* text, Color fallback) {
  if (!text || text[0] != '#') return fallback;
  size_t n = std::strlen(text + 1);
  if (n != 6 && n != 8) return fallback;
  // Alpha stays 255 when only six digits are given: "#FF8000" gives 1, about 0.502, 0 and 1.
  unsigned v[4] = {0, 0, 0, 255};
  for (size_t i = 0; i < n / 2; ++i) {
    char pair[3] = {text[1 + i * 2], text[2 + i * 2], 0};
    char* end = nullptr;
    v[i] = static_cast<unsigned>(std::strtoul(pair, &end, 16));
    // strtoul stops at a character it cannot use, so "1G" leaves `end` one short.
    if (end != pair + 2) return fallback;
  }
  return {v[0] / 255.0f, v[1] / 255.0f, v[2] / 255.0f, v[3] / 255.0f};
}

Quat EulerToQuat(const Vec3& degrees) {
  Quat qx = glm::angleAxis(glm::radians(degrees.x), Vectors::Right);
  Quat qy = glm::angleAxis(glm::radians(degrees.y), Vectors::Up);
  Quat qz = glm::angleAxis(glm::radians(degrees.z), Vectors::Forward);
  return qy * qx * qz;
}

Vec3 QuatToEuler(const Quat& q) {
  // Matrix of R = Ry * Rx * Rz; m[col][row].
  glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  float sinX = -m[2][1];
  // Rounding can push the value just past 1, where asin would return NaN.
  sinX = Clamp(sinX, -1.0f, 1.0f);
  float x = std::asin(sinX);
  float y = 0;
  float z = 0;
  // 0.9999 is an X angle of about 89.2 degrees; beyond it both atan2 arguments for Y and Z come
  // near zero.
  if (std::fabs(sinX) < 0.9999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Gimbal lock: fold all of the rotation about the vertical into Y.
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0;
  }
  return {WrapDegrees(glm::degrees(x)), WrapDegrees(glm::degrees(y)), WrapDegrees(glm::degrees(z))};
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
  if (glm::dot(forward, forward) < 1e-12f) return IdentityRotation;
  Vec3 z = glm::normalize(forward);
  Vec3 x = glm::cross(up, z);
  // The cross product also vanishes when `up` is zero, and normalizing it would divide by zero.
  if (glm::dot(x, x) < 1e-12f) {
    // Forward parallel to up: any sideways axis will do.
    x = glm::cross(std::fabs(z.x) < 0.9f ? Vectors::Right : Vectors::Forward, z);
  }
  x = glm::normalize(x);
  Vec3 y = glm::cross(z, x);
  // The axes are the matrix columns, so local Forward maps to z.
  return glm::normalize(glm::quat_cast(glm::mat3(x, y, z)));
}

float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
Vec3 Lerp(const Vec3& a, const Vec3& b, float t) { return a + (b - a) * Clamp01(t); }
float InverseLerp(float a, float b, float value) {
  // Equal ends would divide by zero.
  return a == b ? 0.0f : Clamp01((value - a) / (b - a));
}
float Clamp(float value, float lo, float hi) { return std::min(std::max(value, lo), hi); }
int Clamp(int value, int lo, int hi) { return std::min(std::max(value, lo), hi); }
float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

int RoundToInt(double value) {
  if (std::isnan(value)) return 0;
  double r = std::nearbyint(value);  // default rounding mode: halves to even
  // Casting a double outside the int range is undefined, so both ends, infinities included, are
  // handled before the cast.
  if (r >= static_cast<double>(std::numeric_limits<int>::max())) {
    return std::numeric_limits<int>::max();
  }
  if (r <= static_cast<double>(std::numeric_limits<int>::min())) {
    return std::numeric_limits<int>::min();
  }
  return static_cast<int>(r);
}

// After trunc nothing is left to round: -2.7 becomes -2.
int TruncateToInt(double value) { return RoundToInt(std::trunc(value)); }

int SaturatingAdd(int a, int b) {
  // The sum of two ints fits in 64 bits, so it is exact before clamping.
  int64_t sum = int64_t(a) + int64_t(b);
  return static_cast<int>(
      std::clamp<int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

bool IsFull(float fraction) { return std::fabs(1.0f - fraction) < 0.01f; }

float SmoothDamp(float c, float t, float& v, float smoothTime, float dt) {
  Damping d = MakeDamping(smoothTime, dt);
  float delta = c - t;
  float tmp = (v + d.omega * delta) * dt;
  // From c = 10, t = 0, v = 0 with omega 4, dt 0.25 and e 0.368, tmp is 10, v becomes about -14.7
  // and out about 7.4.
  v = (v - d.omega * tmp) * d.e;
  float out = t + (delta + tmp) * d.e;
  // True when the result has reached or crossed the target from the starting side: from 0 towards
  // 10, an out of 10.2 lands on 10.
  if ((t - c > 0) == (out > t)) {
    out = t;
    v = 0;
  }
  return out;
}

Vec2 SmoothDamp(const Vec2& c, const Vec2& t, Vec2& v, float smoothTime, float maxSpeed, float dt) {
  Damping d = MakeDamping(smoothTime, dt);
  float maxChange = maxSpeed * std::max(0.0001f, smoothTime);
  Vec2 delta = c - t;
  float length = glm::length(delta);
  // With maxSpeed 10 and smoothTime 0.5 the cap is 5, so a distance of 20 is scaled by 0.25 and
  // the step aims at a point 5 away from c.
  if (length > maxChange && length > 0) delta *= maxChange / length;
  Vec2 clampedTarget = c - delta;
  Vec2 tmp = (v + d.omega * delta) * dt;
  v = (v - d.omega * tmp) * d.e;
  Vec2 out = clampedTarget + (delta + tmp) * d.e;
  // Tested against the real target, not the capped one: a positive dot product means out lies
  // beyond t in the direction of travel.
  if (glm::dot(t - c, out - t) > 0) {
    out = t;
    v = Vec2(0);
  }
  return out;
}

Vec3 SmoothDamp(const Vec3& c, const Vec3& t, Vec3& v, float smoothTime, float dt) {
  Damping d = MakeDamping(smoothTime, dt);
  Vec3 delta = c - t;
  Vec3 tmp = (v + d.omega * delta) * dt;
  v = (v - d.omega * tmp) * d.e;
  Vec3 out = t + (delta + tmp) * d.e;
  if (glm::dot(t - c, out - t) > 0) {
    out = t;
    v = Vec3(0);
  }
  return out;
}

}  // namespace engine
