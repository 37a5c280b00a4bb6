#pragma once

#include <memory>
#include <string>

#include "app_core/logger/ILogger.hpp"
#include "platform/async/Task.hpp"
#include "services/analytics/IAnalytics.hpp"

namespace BrannicGames::Firebase {

// Push messaging of the analytics platform: a one-shot set-up (tried again after a failure),
// and handlers for the registration token and for incoming messages. A message the player
// opened from its notification is reported as the launch-origin event; every problem with a
// message is logged and reported as an analytics event. Main thread only.
class FirebaseCloudMessaging {
 public:
  FirebaseCloudMessaging() = delete;

  // The key of the notification's id in a message's data.
  static constexpr const char* PUSH_ID_KEY = "id";

  // True once push messaging is set up. Callers during a running set-up share its answer.
  static Engine::Task<bool> Init(std::shared_ptr<ILogger> logger, std::shared_ptr<Analytics::IAnalytics> analytics);
  // Logs the problem and reports it as "qv_firebase_cloud_messaging_error".
  static void Error(const std::string& error);

  // Forgets the set-up and unsubscribes its handlers (a new app run in tests).
  static void ResetForTests();
};

}  // namespace BrannicGames::Firebase
