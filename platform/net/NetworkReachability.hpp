#pragma once

namespace Engine {

// What the device says about its network, without trying to reach anything.
enum class NetworkReachability {
  NotReachable = 0,
  ReachableViaCarrierDataNetwork = 1,
  ReachableViaLocalAreaNetwork = 2,
};

}  // namespace Engine
