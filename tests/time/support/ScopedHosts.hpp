/*
 * Swaps a global host setting for the lifetime of an object and puts the old one back on
 * destruction, so nested scopes unwind in reverse order.
 */
#pragma once

#include <string>

#include "app_core/connectivity/ConnectivityCheckSettings.hpp"
#include "persistence/time/ServerTimeSettings.hpp"

namespace Vantorel::Testing {

// Points the back-end and the connectivity check at test servers for a scope.
class ScopedBackendHost {
 public:
  // The initializer saves the current host before the body replaces it; the other order would save
  // the test's own host.
  explicit ScopedBackendHost(std::string host) : previous_(BrannicGames::EpochTime::ServerTimeSettings::BackendHost()) {
    BrannicGames::EpochTime::ServerTimeSettings::SetBackendHost(std::move(host));
  }
  ~ScopedBackendHost() { BrannicGames::EpochTime::ServerTimeSettings::SetBackendHost(previous_); }
  // Not copyable, since a copy would restore the old host when it dies, perhaps while the original
  // is still in scope.
  ScopedBackendHost(const ScopedBackendHost&) = delete;
  ScopedBackendHost& operator=(const ScopedBackendHost&) = delete;

 private:
  std::string previous_;
};

class ScopedConnectivityHost {
 public:
  explicit ScopedConnectivityHost(std::string host) : previous_(BrannicGames::Internet::ConnectivityCheckSettings::Host()) {
    BrannicGames::Internet::ConnectivityCheckSettings::SetHost(std::move(host));
  }
  ~ScopedConnectivityHost() { BrannicGames::Internet::ConnectivityCheckSettings::SetHost(previous_); }
  ScopedConnectivityHost(const ScopedConnectivityHost&) = delete;
  ScopedConnectivityHost& operator=(const ScopedConnectivityHost&) = delete;

 private:
  std::string previous_;
};

}  // namespace Vantorel::Testing
