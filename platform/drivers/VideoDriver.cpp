#include "platform/drivers/IVideoDriver.hpp"
#include "platform/BuildFeatures.hpp"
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
  if (auto driver = CreateSdlVideoDriver(sdlReason, SdlWindowMode::Window)) {
    reason = sdlReason;
    return driver;
  }
  reason = sdlReason;
#else
  reason = "built without SDL2";
#endif
  return std::make_unique<NullVideoDriver>();
}

std::unique_ptr<IVideoDriver> CreateScreenshotVideoDriver(bool forceHeadless, std::string& reason,
                                                          const IEnvironment& environment) {
#ifdef VANTOREL_HAS_SDL
  const bool window = !forceHeadless && HasDesktopDisplay(environment);
  auto driver = CreateSdlVideoDriver(reason, window ? SdlWindowMode::Window : SdlWindowMode::Offscreen);
  if (driver && !window) reason = "offscreen for the screenshot (" + std::string(forceHeadless ? "--headless was given" : "no display is set") + ")";
  return driver;
#else
  (void)forceHeadless;
  (void)environment;
  reason = "built without SDL2, SDL2_image and SDL2_ttf";
  return nullptr;
#endif
}

}  // namespace Engine
