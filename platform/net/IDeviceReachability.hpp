#pragma once

#include "platform/net/NetworkReachability.hpp"

namespace Engine {

// The device's own reachability report; tests hand in a scripted one.
class IDeviceReachability {
 public:
  virtual ~IDeviceReachability() = default;
  virtual NetworkReachability internetReachability() const = 0;
};

}  // namespace Engine
