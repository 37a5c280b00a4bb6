/*
 * Chooses and opens the audio back-end from a fixed table of two drivers, SDL output and a silent
 * one. Each entry pairs a test of the request with a function that creates the back-end or
 * explains why it could not. Callers either name a driver or leave the name empty to have one
 * picked.
 */
#include "platform/audio/NullAudioBackend.hpp"
#include "platform/BuildFeatures.hpp"
#include "platform/drivers/DriverRegistry.hpp"
#include "platform/drivers/IAudioDriver.hpp"

#ifdef VANTOREL_HAS_SDL
#include "platform/drivers/sdl/SdlAudioBackend.hpp"
#endif

namespace Engine {
namespace {

using AudioRegistry = DriverRegistry<IAudioBackend, AudioRequest>;

const AudioRegistry& Registry() {
  static const AudioRegistry registry({
      {"sdl", 10,
       [](const AudioRequest& request, std::string& why) {
         if (request.forceHeadless) why = "--headless was given";
         return !request.forceHeadless;
       },
       [](const AudioRequest&, std::string& reason) -> std::unique_ptr<IAudioBackend> {
#ifdef VANTOREL_HAS_SDL
         // The entry stays in the table in builds without SDL, so its name is still known and a
         // request for it gets a reason.
         return CreateSdlAudioBackend(reason);
#else
         reason = "built without SDL2";
         return nullptr;
#endif
       }},
      // Silent, with the same timing; a machine without a sound device is not a fault.
      {"null", 0, [](const AudioRequest&, std::string&) { return true; },
       [](const AudioRequest&, std::string& reason) -> std::unique_ptr<IAudioBackend> {
         // Keeps a reason that was already passed in, so "built without SDL2" becomes "silent:
         // built without SDL2".
         if (!reason.empty()) reason = "silent: " + reason;
         return std::make_unique<NullAudioBackend>();
       }},
  });
  return registry;
}

}  // namespace

std::vector<std::string> AudioDriverNames() { return Registry().Names(); }

std::unique_ptr<IAudioBackend> OpenAudioDriver(const std::string& name, const AudioRequest& request,
                                               std::string& reason) {
  auto opened = name.empty() ? Registry().OpenBest(request) : Registry().OpenNamed(name, request);
  // A named driver that opened reports the option, such as "--audio null was given"; in other
  // cases the registry's reason is kept. This reads opened.driver, so it must come before the move
  // below empties it.
  reason = opened.driver && !name.empty() ? "--audio " + name + " was given" : opened.reason;
  return std::move(opened.driver);
}

std::unique_ptr<IAudioBackend> CreateAudioBackend(bool forceHeadless, std::string& reason) {
  AudioRequest request;
  request.forceHeadless = forceHeadless;
  return OpenAudioDriver("", request, reason);
}

}  // namespace Engine
