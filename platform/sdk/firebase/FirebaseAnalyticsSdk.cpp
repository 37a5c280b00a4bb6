/*
 * Records analytics calls in one mutex-guarded state and hands copies to the readers. Events and
 * user properties pass the collection switch first; user ids are kept whatever it says. Each
 * sending call touches the state under the lock and writes its log line after releasing it. A
 * failure set by a test makes LogEvent throw once its line is written.
 */
#include "platform/sdk/firebase/FirebaseAnalyticsSdk.hpp"

#include <mutex>

#include "platform/log/Log.hpp"

namespace Engine::Sdk {
namespace {

struct Recorded {
  std::mutex mutex;
  // Empty until the switch is first set, so CollectionEnabled() can tell "not set" from "set to
  // true", though both count as on.
  std::optional<bool> collectionEnabled;
  std::vector<FirebaseLoggedEvent> events;
  std::vector<std::pair<std::string, std::string>> userProperties;
  std::vector<std::string> userIds;
  std::exception_ptr logEventFailure;
};

Recorded& State() {
  static Recorded state;
  return state;
}

// Collection is on until it is switched off, as in the real SDK. Called with the lock held.
bool Collecting() { return State().collectionEnabled.value_or(true); }

}  // namespace

void FirebaseAnalyticsSdk::SetAnalyticsCollectionEnabled(bool enabled) {
  {
    std::lock_guard lock(State().mutex);
    State().collectionEnabled = enabled;
  }
  Log::Info(std::string("[AnalyticsSdk] SetAnalyticsCollectionEnabled ") + (enabled ? "true" : "false"));
}

void FirebaseAnalyticsSdk::LogEvent(std::string_view name, const std::vector<FirebaseParameter>& parameters) {
  std::exception_ptr failure;
  bool collecting;
  {
    std::lock_guard lock(State().mutex);
    // The failure and the switch are read under the same lock as the store, so the log line
    // matches what was done. A set failure keeps the event out of the list even while collection
    // is on.
    failure = State().logEventFailure;
    collecting = Collecting();
    if (!failure && collecting) State().events.push_back(FirebaseLoggedEvent{std::string(name), parameters});
  }
  Log::Info("[AnalyticsSdk] LogEvent " + std::string(name) + (collecting ? "" : " dropped: collection is off"));
  // Thrown after the lock is released, and also when collection is off. The stored pointer stays,
  // so the next call throws again.
  if (failure) std::rethrow_exception(failure);
}

void FirebaseAnalyticsSdk::SetUserProperty(std::string_view name, std::string_view value) {
  bool collecting;
  {
    std::lock_guard lock(State().mutex);
    collecting = Collecting();
    // Appends rather than replaces: setting one name twice leaves two pairs, in call order.
    if (collecting) State().userProperties.emplace_back(std::string(name), std::string(value));
  }
  Log::Info("[AnalyticsSdk] SetUserProperty " + std::string(name) + (collecting ? "" : " dropped: collection is off"));
}

void FirebaseAnalyticsSdk::SetUserId(std::string_view userId) {
  {
    std::lock_guard lock(State().mutex);
    State().userIds.emplace_back(userId);
  }
  Log::Info("[AnalyticsSdk] SetUserId");
}

std::optional<bool> FirebaseAnalyticsSdk::CollectionEnabled() {
  std::lock_guard lock(State().mutex);
  return State().collectionEnabled;
}

std::vector<FirebaseLoggedEvent> FirebaseAnalyticsSdk::Events() {
  std::lock_guard lock(State().mutex);
  return State().events;
}

std::vector<std::pair<std::string, std::string>> FirebaseAnalyticsSdk::UserPropertiesSet() {
  std::lock_guard lock(State().mutex);
  return State().userProperties;
}

std::vector<std::string> FirebaseAnalyticsSdk::UserIds() {
  std::lock_guard lock(State().mutex);
  return State().userIds;
}

void FirebaseAnalyticsSdk::FailLogEvent(std::exception_ptr failure) {
  std::lock_guard lock(State().mutex);
  State().logEventFailure = std::move(failure);
}

// Collection goes back to unset, which counts as on. The mutex rules out assigning a fresh state,
// so a new field needs its own line here.
void FirebaseAnalyticsSdk::Reset() {
  std::lock_guard lock(State().mutex);
  State().collectionEnabled.reset();
  State().events.clear();
  State().userProperties.clear();
  State().userIds.clear();
  State().logEventFailure = nullptr;
}

}  // namespace Engine::Sdk
