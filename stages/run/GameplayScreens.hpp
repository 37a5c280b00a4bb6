#pragma once

#include <string>

#include "platform/async/Task.hpp"

namespace Vantorel {

// The states' way to the registered IGameplayScreenFlow. Without one (start-up has not
// registered it) an opening or closing logs an error under "GameStates" and does nothing, so a
// state change never stops on it.
class GameplayScreens {
 public:
  GameplayScreens() = delete;

  static Engine::Task<void> Open(std::string screenName, bool isPopup);
  // Opens without waiting: a failure reaches the log.
  static void OpenAndForget(const std::string& screenName, bool isPopup);
  static void Close(const std::string& screenName, bool isPopup);
  // False without a registered screen flow.
  static bool IsScreenTransitioning();
};

}  // namespace Vantorel
