#pragma once
// Sound through OpenAL, for the window build. Only the window target links it; headless
// runs and tests keep the headless device.
#include <memory>

#include "platform/audio/AudioDevice.h"

namespace openal_audio {

/// Opens the default output. Null (with a warning logged) when there is none, so the
/// caller keeps the headless device.
std::unique_ptr<engine::AudioDevice> CreateDevice();

}  // namespace openal_audio
