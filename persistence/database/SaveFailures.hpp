#pragma once

#include <string>

#include "platform/events/Event.hpp"

namespace BrannicGames::Database {

// Where the game learns that something it meant to keep did not reach the save file (a full
// disk, a read-only folder, a file given up on as busy): raised on the main thread with the
// error line already logged, once per failed write or failed action. The presentation shows
// the player a notice from it.
class SaveFailures {
 public:
  static Engine::Event<std::string>& OnFailed() {
    static Engine::Event<std::string> event;
    return event;
  }
  static void Report(const std::string& message) { OnFailed().Invoke(message); }
};

}  // namespace BrannicGames::Database
