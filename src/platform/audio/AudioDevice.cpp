/*
 * Keeps the process's one sound output in a function-local static, created as a headless device on
 * first use and replaced through SetDevice.
 */
#include "platform/audio/AudioDevice.h"

#include "platform/audio/HeadlessAudioDevice.h"

namespace engine {
namespace {
std::unique_ptr<AudioDevice>& CurrentDevice() {
  static std::unique_ptr<AudioDevice> device = std::make_unique<HeadlessAudioDevice>();
  return device;
}
}  // namespace

AudioDevice& Audio::Device() { return *CurrentDevice(); }

void Audio::SetDevice(std::unique_ptr<AudioDevice> device) {
  // The assignment below destroys the old device, so references kept from Device() die with it.
  CurrentDevice()->StopAll();
  CurrentDevice() = device ? std::move(device) : std::make_unique<HeadlessAudioDevice>();
}

}  // namespace engine
