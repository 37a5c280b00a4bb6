/*
 * Keeps the back-end host in one process-wide string, read and replaced under a mutex, with
 * trailing slashes cut so that a path can be appended directly.
 */
#include "persistence/time/ServerTimeSettings.hpp"

#include <mutex>

namespace BrannicGames::EpochTime {
namespace {
std::mutex& Mutex() {
  static std::mutex mutex;
  return mutex;
}
std::string& Host() {
  static std::string host(ServerTimeSettings::DefaultBackendHost);
  return host;
}
}  // namespace

std::string ServerTimeSettings::BackendHost() {
  std::lock_guard lock(Mutex());
  // The copy is made before the lock is released.
  return Host();
}

void ServerTimeSettings::SetBackendHost(std::string host) {
  while (!host.empty() && host.back() == '/') host.pop_back();
  std::lock_guard lock(Mutex());
  Host() = host.empty() ? std::string(DefaultBackendHost) : std::move(host);
}

}  // namespace BrannicGames::EpochTime
