/*
 * Keeps the check host in one string shared by the process and guarded by a mutex. Host() returns
 * a copy, so a later SetHost cannot alter text a caller already holds.
 */
#include "app_core/connectivity/ConnectivityCheckSettings.hpp"

#include <mutex>

namespace BrannicGames::Internet {
namespace {
std::mutex& Mutex() {
  static std::mutex mutex;
  return mutex;
}
std::string& StoredHost() {
  static std::string host(ConnectivityCheckSettings::DefaultHost);
  return host;
}
}  // namespace

std::string ConnectivityCheckSettings::Host() {
  std::lock_guard lock(Mutex());
  return StoredHost();
}

// Trailing slashes are dropped because CheckPath begins with one. Text made only of slashes ends
// up empty and so restores the default.
void ConnectivityCheckSettings::SetHost(std::string host) {
  while (!host.empty() && host.back() == '/') host.pop_back();
  std::lock_guard lock(Mutex());
  StoredHost() = host.empty() ? std::string(DefaultHost) : std::move(host);
}

}  // namespace BrannicGames::Internet
