/*
 * Picks and opens the display back-end from one table of three drivers, each holding a test for
 * the automatic choice and an opener. The Create functions only fill in a VideoRequest and pass an
 * empty name to OpenVideoDriver, which has the registry walk the table from the highest priority
 * down. One reason string travels along that walk: a refusal or a failed opening leaves its text
 * there, and the next opener receives it. A named driver skips the tests, so "sdl" is still tried
 * when the request is headless.
 */
#include "platform/drivers/IVideoDriver.hpp"
#include "platform/BuildFeatures.hpp"
#include "platform/drivers/DriverRegistry.hpp"
#include "platform/drivers/null/NullVideoDriver.hpp"
#include "platform/os/DesktopDisplay.hpp"
#include "platform/os/SystemEnvironment.hpp"

#ifdef VANTOREL_HAS_SDL
#include "platform/drivers/sdl/SdlVideoDriver.hpp"
#endif

namespace Engine {
namespace {

using VideoRegistry = DriverRegistry<IVideoDriver, VideoRequest>;

const IEnvironment& EnvironmentOf(const VideoRequest& request) {
  return request.environment ? *request.environment : SystemEnvironment::Instance();
}

#ifdef VANTOREL_HAS_SDL
std::unique_ptr<IVideoDriver> OpenSdl(const VideoRequest& request, std::string& reason, SdlWindowMode mode) {
  return CreateSdlVideoDriver(reason, mode, request.model);
}
#endif

// The table is built on the first call, so a caller that runs during static initialisation still
// finds it complete.
const VideoRegistry& Registry() {
  static const VideoRegistry registry({
      {"sdl", 20,
       [](const VideoRequest& request, std::string& why) {
         // Tested before the display, so a headless run on a machine without one reports the
         // option as its reason.
         if (request.forceHeadless) {
           why = "--headless was given";
           return false;
         }
         if (!HasDesktopDisplay(EnvironmentOf(request))) {
           why = "no display is set (DISPLAY/WAYLAND_DISPLAY)";
           return false;
         }
         return true;
       },
       [](const VideoRequest& request, std::string& reason) -> std::unique_ptr<IVideoDriver> {
#ifdef VANTOREL_HAS_SDL
         return OpenSdl(request, reason, SdlWindowMode::Window);
#else
         (void)request;
         reason = "built without SDL2";
         return nullptr;
#endif
       }},
      // Drawn pixels without a display: chosen by itself only where a screenshot needs them.
      {"offscreen", 10, [](const VideoRequest& request, std::string&) { return request.screenshot; },
       [](const VideoRequest& request, std::string& reason) -> std::unique_ptr<IVideoDriver> {
#ifdef VANTOREL_HAS_SDL
         // Copied before the opening because OpenSdl is handed the same string to write to.
         const std::string passedOver = reason;
         auto driver = OpenSdl(request, reason, SdlWindowMode::Offscreen);
         // An empty passedOver means the driver was named or nothing above it left a reason, and
         // then the text from OpenSdl stands. In a headless screenshot run the result reads
         // "offscreen for the screenshot (--headless was given)"; if the window was allowed but
         // failed to open, its failure text goes in the brackets.
         if (driver && !passedOver.empty()) {
           const std::string why = request.forceHeadless                            ? "--headless was given"
                                   : !HasDesktopDisplay(EnvironmentOf(request)) ? "no display is set"
                                                                                : passedOver;
           reason = "offscreen for the screenshot (" + why + ")";
         }
         return driver;
#else
         (void)request;
         reason = "built without SDL2, SDL2_image and SDL2_ttf";
         return nullptr;
#endif
       }},
      // Nothing drawn: it cannot take a screenshot, so a screenshot run never falls back to it.
      {"null", 0, [](const VideoRequest& request, std::string&) { return !request.screenshot; },
       [](const VideoRequest&, std::string&) -> std::unique_ptr<IVideoDriver> {
         // The reason stays why the drivers above it were passed over.
         return std::make_unique<NullVideoDriver>();
       }},
  });
  return registry;
}

}  // namespace

std::vector<std::string> VideoDriverNames() { return Registry().Names(); }

std::unique_ptr<IVideoDriver> OpenVideoDriver(const std::string& name, const VideoRequest& request,
                                              std::string& reason) {
  auto opened = name.empty() ? Registry().OpenBest(request) : Registry().OpenNamed(name, request);
  // A named driver that opened reports the option, such as "--video null was given"; a named one
  // that failed keeps the registry's explanation.
  reason = opened.driver && !name.empty() ? "--video " + name + " was given" : opened.reason;
  return std::move(opened.driver);
}

std::unique_ptr<IVideoDriver> CreateVideoDriver(bool forceHeadless, std::string& reason) {
  return CreateVideoDriver(forceHeadless, reason, SystemEnvironment::Instance());
}

// The screenshot flag stays false, which is what lets the null driver pass its test and end the
// walk with a driver.
std::unique_ptr<IVideoDriver> CreateVideoDriver(bool forceHeadless, std::string& reason,
                                                const IEnvironment& environment) {
  VideoRequest request;
  request.forceHeadless = forceHeadless;
  request.environment = &environment;
  return OpenVideoDriver("", request, reason);
}

// With the screenshot flag set the null driver refuses, so the result is null when neither SDL
// entry opens.
std::unique_ptr<IVideoDriver> CreateScreenshotVideoDriver(bool forceHeadless, std::string& reason,
                                                          const IEnvironment& environment) {
  VideoRequest request;
  request.forceHeadless = forceHeadless;
  request.screenshot = true;
  request.environment = &environment;
  return OpenVideoDriver("", request, reason);
}

}  // namespace Engine
