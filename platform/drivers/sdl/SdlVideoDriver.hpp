#pragma once

#include <memory>
#include <string>

#include "platform/drivers/IVideoDriver.hpp"
#include "platform/drivers/VideoDriverModel.hpp"

namespace Engine {

enum class SdlWindowMode {
  // A portrait window like a phone screen, accelerated with vsync where the machine allows.
  Window,
  // No display needed: SDL's offscreen video driver (for this process only) and the software
  // renderer, for screenshots and tests.
  Offscreen,
};

// Opens the window; returns null (with the reason) when SDL cannot start a video device here.
// The driver draws the model's render world's last frame, with images under the content root
// as it is when the driver opens; its event pump feeds the model's event system and tells the
// model the window's size; its clipboard is handed to the model while the window is open.
std::unique_ptr<IVideoDriver> CreateSdlVideoDriver(std::string& reason, SdlWindowMode mode = SdlWindowMode::Window,
                                                   const VideoDriverModel& model = VideoDriverModel::EngineDefaults());

}  // namespace Engine
