#pragma once

#include <memory>
#include <string>

#include "platform/drivers/IVideoDriver.hpp"

namespace Engine {

// Opens a portrait window like a phone screen; returns null (with the reason) when SDL cannot
// start a video device here.
std::unique_ptr<IVideoDriver> CreateSdlVideoDriver(std::string& reason);

}  // namespace Engine
