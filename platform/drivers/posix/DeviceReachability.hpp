#pragma once

#include "platform/net/IDeviceReachability.hpp"

namespace Engine {

// The machine's answer: a local-area network while some interface other than loopback is up
// with an address; a desktop has no carrier data network.
class DeviceReachability : public IDeviceReachability {
 public:
  NetworkReachability internetReachability() const override;

  static DeviceReachability& Default();
};

}  // namespace Engine
