#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/os/ScreenSleep.hpp"

namespace Vantorel {

// Keeps the screen on while the game runs: a fight is watched, not touched, and the device would
// otherwise dim and lock it midway.
class DeviceSettingsSetupper : public Engine::Behaviour {
 public:
  void Awake() override { Engine::ScreenSleep::Set(Engine::SleepTimeout::NeverSleep); }
};

}  // namespace Vantorel
