#include <cstdlib>

#include "platform/drivers/IVideoDriver.hpp"
#include "platform/drivers/null/NullVideoDriver.hpp"

#ifdef VANTOREL_HAS_SDL
#include "platform/drivers/sdl/SdlVideoDriver.hpp"
#endif

namespace Engine {

std::unique_ptr<IVideoDriver> CreateVideoDriver(bool forceHeadless, std::string& reason) {
  if (forceHeadless) {
    reason = "--headless was given";
    return std::make_unique<NullVideoDriver>();
  }
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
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
