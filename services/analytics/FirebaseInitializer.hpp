#pragma once

#include "platform/async/Task.hpp"

namespace BrannicGames::Firebase {

// The one shared check that the analytics platform's SDK has what it needs on this device.
// Start-up, the remote configuration, push messaging and the platform back-end all wait on the
// same check; it runs once per app run.
class FirebaseInitializer {
 public:
  FirebaseInitializer() = delete;

  static Engine::Task<bool> CheckFirebaseDependencies();
  // Forgets the stored result (a new app run in tests).
  static void ResetForTests();
};

}  // namespace BrannicGames::Firebase
