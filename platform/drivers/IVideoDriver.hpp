#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/drivers/VideoDriverModel.hpp"
#include "platform/os/IEnvironment.hpp"

namespace Engine {

// What the executable needs of a display back-end: a window (or none), its events, a frame.
class IVideoDriver {
 public:
  virtual ~IVideoDriver() = default;
  virtual std::string Name() const = 0;
  // Delivers pending window events; returns false when the player closed the window.
  virtual bool PumpEvents() = 0;
  // Shows the render world's last frame; a frame that draws what is on screen already is not
  // drawn again (the window keeps its picture).
  virtual void Present() = 0;
  // How many frames reached the screen so far.
  virtual long FramesPresented() const { return 0; }
  // Whether frames should be paced to the display (a headless run paces itself).
  virtual bool HasDisplay() const = 0;
  // Draws the last built frame again and writes it to a PNG file; false (with why) when this
  // back-end draws no pixels or the file cannot be written.
  virtual bool SaveScreenshot(const std::filesystem::path& file, std::string& error) {
    (void)file;
    error = "the " + Name() + " driver draws no pixels";
    return false;
  }
};

// What the executable asks of its display back-end.
struct VideoRequest {
  bool forceHeadless = false;  // --headless: no window even where a display exists
  bool screenshot = false;     // the run ends with a screenshot, so the driver must draw pixels
  const IEnvironment* environment = nullptr;  // where the display is looked up; null for the process's
  VideoDriverModel model = VideoDriverModel::EngineDefaults();
};

// The video drivers by name, highest priority first: "sdl" (a window), "offscreen" (SDL's
// offscreen video with the software renderer: pixels without a display), "null" (nothing
// drawn). The names are the same whether or not the build has SDL; without it only "null" opens.
std::vector<std::string> VideoDriverNames();

// Opens the named driver, or without a name the highest-priority one that suits the request:
// the window where a display is reachable and --headless was not given, else offscreen for a
// screenshot and the null driver otherwise. Null (with why) when none opens. `reason` tells
// which was chosen and why, for the start-up log line.
std::unique_ptr<IVideoDriver> OpenVideoDriver(const std::string& name, const VideoRequest& request,
                                              std::string& reason);

// The automatic choice without a screenshot (never null: the null driver always opens).
std::unique_ptr<IVideoDriver> CreateVideoDriver(bool forceHeadless, std::string& reason);
// The same, with the display looked up in `environment` instead of the process's own.
std::unique_ptr<IVideoDriver> CreateVideoDriver(bool forceHeadless, std::string& reason,
                                                const IEnvironment& environment);

// A back-end that draws pixels for a screenshot: the SDL window where a display is reachable
// and not disabled, else SDL offscreen with the software renderer; null (with why) without SDL.
std::unique_ptr<IVideoDriver> CreateScreenshotVideoDriver(bool forceHeadless, std::string& reason,
                                                          const IEnvironment& environment);

}  // namespace Engine
