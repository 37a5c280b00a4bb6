#pragma once

#include "platform/async/Task.hpp"
#include "platform/events/Event.hpp"

namespace BrannicGames::Internet {

// Whether the device can reach the internet: the device's own report combined with a real
// request that is repeated in the background.
class IInternetConnection {
 public:
  virtual ~IInternetConnection() = default;

  // Raised when a check succeeds after the last one had not.
  virtual Engine::Event<>& OnInternetConnected() = 0;
  // Raised when a check fails after the last one had succeeded.
  virtual Engine::Event<>& OnInternetDisconnected() = 0;

  virtual bool IsInternetReachable() = 0;
  virtual bool IsInternetReachableViaMobileData() = 0;
  virtual bool IsInternetReachableViaWiFi() = 0;
  // The device reports a network and the last check succeeded; sends nothing.
  virtual bool IsInternetAvailable() = 0;
  // False at once without a network; otherwise one check now, with its events.
  virtual Engine::Task<bool> IsInternetCurrentlyAvailable() = 0;
};

}  // namespace BrannicGames::Internet
