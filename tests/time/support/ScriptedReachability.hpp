/*
 * Stands in for the device's reachability report, returning the last value set, or a local area
 * network by default.
 */
#pragma once

#include <atomic>

#include "platform/net/IDeviceReachability.hpp"

namespace Vantorel::Testing {

// A device reachability report a test sets by hand.
class ScriptedReachability : public Engine::IDeviceReachability {
 public:
  explicit ScriptedReachability(
      Engine::NetworkReachability value = Engine::NetworkReachability::ReachableViaLocalAreaNetwork)
      : value_(value) {}
  Engine::NetworkReachability internetReachability() const override { return value_.load(); }
  void Set(Engine::NetworkReachability value) { value_ = value; }

 private:
  // Atomic, so a test may change it while another thread reads it.
  std::atomic<Engine::NetworkReachability> value_;
};

}  // namespace Vantorel::Testing
