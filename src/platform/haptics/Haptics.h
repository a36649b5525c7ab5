#pragma once
// Device vibration in the seven kinds the game asks for. The process has one current
// device: without a vibration motor (a desktop) each request is a debug log line; headless
// runs also keep the requests so tests can read them.
#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

enum class HapticKind {
  Selection,
  Success,
  Warning,
  LightImpact,
  MediumImpact,
  RigidImpact,
  SoftImpact
};

std::string_view HapticKindName(HapticKind kind);

class HapticDevice {
 public:
  virtual ~HapticDevice() = default;
  /// One pulse of `kind`.
  virtual void Play(HapticKind kind) = 0;
};

/// A desktop: logs each pulse at debug level.
class LoggingHapticDevice : public HapticDevice {
 public:
  void Play(HapticKind kind) override;
};

/// Headless: logs and keeps each pulse (the latest kMaxRecorded).
class RecordingHapticDevice final : public LoggingHapticDevice {
 public:
  static constexpr size_t kMaxRecorded = 4096;
  void Play(HapticKind kind) override;
  const std::vector<HapticKind>& Played() const { return _played; }
  void Clear() { _played.clear(); }

 private:
  std::vector<HapticKind> _played;
};

class Haptics {
 public:
  /// The current device; a recording one unless another was installed.
  static HapticDevice& Device();
  /// Installs `device` (null: a fresh recording device).
  static void SetDevice(std::unique_ptr<HapticDevice> device);
  /// The current device when it records, else null.
  static RecordingHapticDevice* Recorder();
  static void Play(HapticKind kind) { Device().Play(kind); }
};

}  // namespace engine
