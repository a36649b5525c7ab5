#pragma once
// The step most tests advance the world by: one frame at 60 Hz.
namespace testsupport {
inline constexpr float kDt = 1.0f / 60.0f;
}  // namespace testsupport
