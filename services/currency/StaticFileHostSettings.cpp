/*
 * Resolves the configured host once and keeps it in one optional shared by the whole process. The
 * first BaseUrl call fills it through Load; SetBaseUrl replaces or empties it, and a read after
 * emptying loads again. Both take the mutex, because Current hands out a bare reference.
 */
#include "services/currency/StaticFileHostSettings.hpp"

#include <mutex>
#include <optional>

#include "platform/log/Log.hpp"
#include "platform/os/SystemEnvironment.hpp"
#include "services/settings/LocalServiceSettings.hpp"

namespace BrannicGames::Currency {
namespace {

std::mutex& Mutex() {
  static std::mutex mutex;
  return mutex;
}
std::optional<std::string>& Current() {
  static std::optional<std::string> current;
  return current;
}

std::string WithoutTrailingSlashes(std::string url) {
  while (!url.empty() && url.back() == '/') url.pop_back();
  return url;
}

bool IsHttpUrl(const std::string& url) { return url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0; }

}  // namespace

std::string StaticFileHostSettings::Load(const Engine::IEnvironment& environment) {
  std::optional<std::string> value = Settings::LocalServiceSettings::Read(environment, Variable, FileMember);
  if (!value || value->empty()) return std::string(DefaultBaseUrl);
  if (!IsHttpUrl(*value)) {
    Engine::Log::Warning("Static file host is not an http or https URL, using the default: " + *value);
    return std::string(DefaultBaseUrl);
  }
  return WithoutTrailingSlashes(std::move(*value));
}

std::string StaticFileHostSettings::BaseUrl() {
  std::lock_guard lock(Mutex());
  // Load runs under the lock, so threads arriving together at first use load the value once.
  if (!Current()) Current() = Load(Engine::SystemEnvironment::Instance());
  return *Current();
}

void StaticFileHostSettings::SetBaseUrl(std::string baseUrl) {
  std::lock_guard lock(Mutex());
  if (baseUrl.empty()) {
    Current().reset();
  } else {
    Current() = WithoutTrailingSlashes(std::move(baseUrl));
  }
}

}  // namespace BrannicGames::Currency
