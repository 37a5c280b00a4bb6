#pragma once

#include "platform/drivers/IVideoDriver.hpp"

namespace Engine {

// Headless: no window, no events, nothing drawn.
class NullVideoDriver : public IVideoDriver {
 public:
  std::string Name() const override { return "headless"; }
  bool PumpEvents() override { return true; }
  void Present() override {}
  bool HasDisplay() const override { return false; }
};

}  // namespace Engine
