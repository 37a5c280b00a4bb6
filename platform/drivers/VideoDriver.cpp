#include "platform/drivers/IVideoDriver.hpp"
#include "platform/drivers/null/NullVideoDriver.hpp"
#include "platform/os/DesktopDisplay.hpp"
#include "platform/os/SystemEnvironment.hpp"

#ifdef VANTOREL_HAS_SDL
#include "platform/drivers/sdl/SdlVideoDriver.hpp"
#endif

namespace Engine {

std::unique_ptr<IVideoDriver> CreateVideoDriver(bool forceHeadless, std::string& reason) {
  return CreateVideoDriver(forceHeadless, reason, SystemEnvironment::Instance());
}

std::unique_ptr<IVideoDriver> CreateVideoDriver(bool forceHeadless, std::string& reason,
                                                const IEnvironment& environment) {
  if (forceHeadless) {
    reason = "--headless was given";
    return std::make_unique<NullVideoDriver>();
  }
  if (!HasDesktopDisplay(environment)) {
    reason = "no display is set (DISPLAY/WAYLAND_DISPLAY)";
    return std::make_unique<NullVideoDriver>();
  }
#ifdef VANTOREL_HAS_SDL
  std::string sdlReason;
  if (auto driver = CreateSdlVideoDriver(sdlReason)) {
    reason = sdlReason;
    return driver;
  }
  reason = sdlReason;
#else
  reason = "built without SDL2";
#endif
  return std::make_unique<NullVideoDriver>();
}

}  // namespace Engine
