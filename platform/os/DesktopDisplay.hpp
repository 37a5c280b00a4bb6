#pragma once

#include "platform/os/IEnvironment.hpp"

namespace Engine {

// Whether a desktop session names a display (DISPLAY for X11, WAYLAND_DISPLAY for Wayland).
// Without one there is no window to open and no browser to hand a URL to.
inline bool HasDesktopDisplay(const IEnvironment& environment) {
  return environment.Get("DISPLAY").has_value() || environment.Get("WAYLAND_DISPLAY").has_value();
}

}  // namespace Engine
