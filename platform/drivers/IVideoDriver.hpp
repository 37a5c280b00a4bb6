#pragma once

#include <memory>
#include <string>

#include "platform/os/IEnvironment.hpp"

namespace Engine {

// What the executable needs of a display back-end: a window (or none), its events, a frame.
class IVideoDriver {
 public:
  virtual ~IVideoDriver() = default;
  virtual std::string Name() const = 0;
  // Delivers pending window events; returns false when the player closed the window.
  virtual bool PumpEvents() = 0;
  virtual void Present() = 0;
  // Whether frames should be paced to the display (a headless run paces itself).
  virtual bool HasDisplay() const = 0;
};

// The SDL window when a display is reachable and not disabled, else the null driver.
// `reason` tells which was chosen and why, for the start-up log line.
std::unique_ptr<IVideoDriver> CreateVideoDriver(bool forceHeadless, std::string& reason);
// The same, with the display looked up in `environment` instead of the process's own.
std::unique_ptr<IVideoDriver> CreateVideoDriver(bool forceHeadless, std::string& reason,
                                                const IEnvironment& environment);

}  // namespace Engine
