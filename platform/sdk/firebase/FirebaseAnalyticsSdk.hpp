#pragma once

#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/sdk/firebase/FirebaseParameter.hpp"

namespace Engine::Sdk {

// An event as the analytics SDK received it.
struct FirebaseLoggedEvent {
  std::string Name;
  std::vector<FirebaseParameter> Parameters;
};

// Stand-in for the analytics platform's analytics SDK. It opens no connection: it keeps what it
// was sent, for tests to read, and writes one engine log line per call (names only, never
// values). While collection is switched off, events and user properties are dropped (the log
// line says so), as the real SDK sends nothing then. Thread-safe.
class FirebaseAnalyticsSdk {
 public:
  FirebaseAnalyticsSdk() = delete;

  // The SDK's standard screen-view event and its two parameters.
  static constexpr const char* EventScreenView = "screen_view";
  static constexpr const char* ParameterScreenName = "screen_name";
  static constexpr const char* ParameterScreenClass = "screen_class";

  static void SetAnalyticsCollectionEnabled(bool enabled);
  // Throws the failure set with FailLogEvent, if any.
  static void LogEvent(std::string_view name, const std::vector<FirebaseParameter>& parameters);
  static void SetUserProperty(std::string_view name, std::string_view value);
  static void SetUserId(std::string_view userId);

  // What was sent, in call order.
  static std::optional<bool> CollectionEnabled();
  static std::vector<FirebaseLoggedEvent> Events();
  static std::vector<std::pair<std::string, std::string>> UserPropertiesSet();
  static std::vector<std::string> UserIds();

  // Test knob: every later LogEvent throws this failure (null: LogEvent works again).
  static void FailLogEvent(std::exception_ptr failure);
  // Forgets everything recorded and every knob (a new app run in tests).
  static void Reset();
};

}  // namespace Engine::Sdk
