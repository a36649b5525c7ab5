/*
 * Sends pulses to one process-wide device. It starts as a recorder, and SetDevice puts a fresh
 * recorder in place of null, which lets Device() dereference it unchecked.
 */
#include "platform/haptics/Haptics.h"

#include <string>

#include "platform/Log.h"

namespace engine {

std::string_view HapticKindName(HapticKind kind) {
  switch (kind) {
    case HapticKind::Selection:
      return "selection";
    case HapticKind::Success:
      return "success";
    case HapticKind::Warning:
      return "warning";
    case HapticKind::LightImpact:
      return "light impact";
    case HapticKind::MediumImpact:
      return "medium impact";
    case HapticKind::RigidImpact:
      return "rigid impact";
    case HapticKind::SoftImpact:
      return "soft impact";
  }
  return "unknown";
}

void LoggingHapticDevice::Play(HapticKind kind) {
  Log::Debug("haptic: " + std::string(HapticKindName(kind)));
}

void RecordingHapticDevice::Play(HapticKind kind) {
  LoggingHapticDevice::Play(kind);
  // At 4096 entries the oldest 2048 go in one erase, so the cost of shifting falls once in 2048
  // pulses. From then on the list holds between 2049 and 4096.
  if (_played.size() >= kMaxRecorded)
    _played.erase(_played.begin(), _played.begin() + kMaxRecorded / 2);
  _played.push_back(kind);
}

namespace {
std::unique_ptr<HapticDevice>& CurrentHaptics() {
  static std::unique_ptr<HapticDevice> device = std::make_unique<RecordingHapticDevice>();
  return device;
}
}  // namespace

HapticDevice& Haptics::Device() { return *CurrentHaptics(); }

void Haptics::SetDevice(std::unique_ptr<HapticDevice> device) {
  // The old device is destroyed here, so a reference from Device() or a pointer from Recorder()
  // must not be kept across this call.
  CurrentHaptics() = device ? std::move(device) : std::make_unique<RecordingHapticDevice>();
}

RecordingHapticDevice* Haptics::Recorder() {
  return dynamic_cast<RecordingHapticDevice*>(CurrentHaptics().get());
}

}  // namespace engine
