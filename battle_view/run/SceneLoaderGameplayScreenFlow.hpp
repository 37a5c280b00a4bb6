#pragma once

#include <string>

#include "stages/run/IGameplayScreenFlow.hpp"

namespace Vantorel {

// The gameplay states' screen changes through the game's screen flow (SceneLoaderScreenFlow).
class SceneLoaderGameplayScreenFlow final : public IGameplayScreenFlow {
 public:
  Engine::Task<void> OpenScreen(std::string screenName, bool isPopup) override;
  void CloseScreen(const std::string& screenName, bool isPopup) override;
  bool IsScreenTransitioning() const override;
};

}  // namespace Vantorel
