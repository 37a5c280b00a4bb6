#include "platform/sdk/firebase/FirebaseAnalyticsSdk.hpp"

#include <mutex>

#include "platform/log/Log.hpp"

namespace Engine::Sdk {
namespace {

struct Recorded {
  std::mutex mutex;
  std::vector<std::pair<std::string, std::string>> userProperties;
};

Recorded& State() {
  static Recorded state;
  return state;
}

}  // namespace

void FirebaseAnalyticsSdk::SetUserProperty(std::string_view name, std::string_view value) {
  {
    std::lock_guard lock(State().mutex);
    State().userProperties.emplace_back(std::string(name), std::string(value));
  }
  Log::Info("[AnalyticsSdk] SetUserProperty " + std::string(name));
}

std::vector<std::pair<std::string, std::string>> FirebaseAnalyticsSdk::UserPropertiesSet() {
  std::lock_guard lock(State().mutex);
  return State().userProperties;
}

void FirebaseAnalyticsSdk::Reset() {
  std::lock_guard lock(State().mutex);
  State().userProperties.clear();
}

}  // namespace Engine::Sdk
