#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/IAudioBackend.hpp"

namespace Engine {

// What the executable asks of its sound back-end.
struct AudioRequest {
  bool forceHeadless = false;  // --headless: silent even where a sound device exists
};

// The audio drivers by name, highest priority first: "sdl" (SDL2_mixer), "null" (silent, with
// the same timing). The names are the same whether or not the build has SDL.
std::vector<std::string> AudioDriverNames();

// Opens the named driver, or without a name the highest-priority one that suits the request
// and opens: SDL2_mixer where the game is built with SDL, not told to run headless and an
// audio device opens; else the null back-end. Null (with why) only for a named driver that
// cannot open. `reason` tells which was chosen and why, for the start-up log line: a machine
// without a sound device is not a fault.
std::unique_ptr<IAudioBackend> OpenAudioDriver(const std::string& name, const AudioRequest& request,
                                               std::string& reason);

// The automatic choice (never null).
std::unique_ptr<IAudioBackend> CreateAudioBackend(bool forceHeadless, std::string& reason);

}  // namespace Engine
