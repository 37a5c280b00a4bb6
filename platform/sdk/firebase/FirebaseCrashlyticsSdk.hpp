#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Engine::Sdk {

// Stand-in for the analytics platform's crash reporting. It opens no connection: it keeps what
// it was sent, for tests to read, and writes one engine log line per call, at the plain level
// and without the text it was sent (the engine's error lines come here, and must not come back).
// Thread-safe: the engine's log may call it from any thread.
class FirebaseCrashlyticsSdk {
 public:
  FirebaseCrashlyticsSdk() = delete;

  // A line kept with the next crash report.
  static void Log(std::string_view message);
  // Reports a non-fatal exception with this message.
  static void LogException(std::string_view message);
  static void SetUserId(std::string_view userId);

  // What was sent, in call order.
  static std::vector<std::string> Logs();
  static std::vector<std::string> NonFatals();
  static std::vector<std::string> UserIds();

  static void Reset();
};

}  // namespace Engine::Sdk
