#pragma once

#include <string>

#include "platform/async/Task.hpp"

namespace Vantorel {

// The screen changes the gameplay states and the stage controller make: the stages sit below the
// screen flow, so they reach it through this. The game's one is SceneLoaderGameplayScreenFlow
// (battle_view/run), registered in GameServices under this interface.
class IGameplayScreenFlow {
 public:
  virtual ~IGameplayScreenFlow() = default;

  // Completes when the screen or popup has opened; a failure reaches whoever awaits it.
  virtual Engine::Task<void> OpenScreen(std::string screenName, bool isPopup) = 0;
  // Runs on by itself; its failures reach the log.
  virtual void CloseScreen(const std::string& screenName, bool isPopup) = 0;
  virtual bool IsScreenTransitioning() const = 0;
};

}  // namespace Vantorel
