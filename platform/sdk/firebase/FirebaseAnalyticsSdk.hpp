#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine::Sdk {

// Stand-in for the analytics platform's analytics SDK. It opens no connection: it keeps what it
// was sent, for tests to read, and writes one engine log line per call.
class FirebaseAnalyticsSdk {
 public:
  FirebaseAnalyticsSdk() = delete;

  static void SetUserProperty(std::string_view name, std::string_view value);
  // The properties set so far, in call order.
  static std::vector<std::pair<std::string, std::string>> UserPropertiesSet();
  // Forgets everything recorded (a new app run in tests).
  static void Reset();
};

}  // namespace Engine::Sdk
