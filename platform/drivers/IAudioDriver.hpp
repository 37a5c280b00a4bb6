#pragma once

#include <memory>
#include <string>

#include "platform/audio/IAudioBackend.hpp"

namespace Engine {

// SDL2_mixer where the game is built with SDL, not told to run headless and an audio device
// opens; else the null back-end. `reason` tells which was chosen and why, for the start-up
// log line: a machine without a sound device is not a fault.
std::unique_ptr<IAudioBackend> CreateAudioBackend(bool forceHeadless, std::string& reason);

}  // namespace Engine
