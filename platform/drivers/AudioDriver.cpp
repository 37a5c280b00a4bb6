#include "platform/audio/NullAudioBackend.hpp"
#include "platform/BuildFeatures.hpp"
#include "platform/drivers/IAudioDriver.hpp"

#ifdef VANTOREL_HAS_SDL
#include "platform/drivers/sdl/SdlAudioBackend.hpp"
#endif

namespace Engine {

std::unique_ptr<IAudioBackend> CreateAudioBackend(bool forceHeadless, std::string& reason) {
  if (forceHeadless) {
    reason = "silent: --headless was given";
    return std::make_unique<NullAudioBackend>();
  }
#ifdef VANTOREL_HAS_SDL
  std::string sdlReason;
  if (auto backend = CreateSdlAudioBackend(sdlReason)) {
    reason = sdlReason;
    return backend;
  }
  reason = "silent: " + sdlReason;
#else
  reason = "silent: built without SDL2";
#endif
  return std::make_unique<NullAudioBackend>();
}

}  // namespace Engine
