#pragma once

#include <memory>

#include "app_core/logger/ILogger.hpp"

namespace Vantorel {
class IStageService;
}

namespace Vantorel::Core::Effects {

// What effects and abilities look up in the service locator at the moment they act, so that a
// configuration built before the services exist still finds them later.
struct BattleServices {
  // The registered logger; before start-up has registered one, a logger that writes every tag
  // straight to the engine log, so that configuration errors found at load are never lost.
  static std::shared_ptr<BrannicGames::ILogger> Logger();
  // Whether the gameplay state machine is registered and in Combat.
  static bool IsInCombat();
  // The registered stage service, or null.
  static std::shared_ptr<IStageService> StageService();
};

}  // namespace Vantorel::Core::Effects
