#pragma once

#include <memory>

#include "app_core/game_states/GameStateNames.hpp"
#include "app_core/game_states/GameStatesService.hpp"
#include "platform/async/Task.hpp"

namespace BrannicGames {
class ILogger;
namespace Firebase {
class IRemoteConfig;
}
}  // namespace BrannicGames

namespace Vantorel {
class IStageService;
}
namespace Vantorel::Core::Units {
class IBoardUnitsService;
}

namespace ServicesInitializer {

// The last set-up step of start-up: the game-state machine of a stage run with its nine states,
// then the gameplay services, each registered as soon as it exists so later steps find it.
class GameplayServicesInitializer {
 public:
  GameplayServicesInitializer() = delete;

  static Engine::Task<void> InitGameplayServices(std::shared_ptr<BrannicGames::ILogger> logger,
                                                 std::shared_ptr<BrannicGames::Firebase::IRemoteConfig> remoteConfig);

  // Registered under its class only.
  static std::shared_ptr<Vantorel::GameStatesService<Vantorel::GameStateNames>> InitGameStatesService(
      std::shared_ptr<BrannicGames::ILogger> logger);
  static Engine::Task<std::shared_ptr<Vantorel::IStageService>> InitStageService(
      std::shared_ptr<Vantorel::GameStatesService<Vantorel::GameStateNames>> gameStatesService,
      std::shared_ptr<BrannicGames::Firebase::IRemoteConfig> remoteConfig);
  static std::shared_ptr<Vantorel::Core::Units::IBoardUnitsService> InitBoardUnitsService();
  static Engine::Task<void> InitUnitsViewService();
  static Engine::Task<void> InitAbilityViewService();
  static Engine::Task<void> InitEntityService();
  static void InitSummonService(std::shared_ptr<Vantorel::IStageService> stageService,
                                std::shared_ptr<Vantorel::Core::Units::IBoardUnitsService> boardUnitsService);
  static Engine::Task<void> InitMergeService();
  // Registered before its set-up is awaited: the set-up's callers may already look it up.
  static Engine::Task<void> InitCardService();
  static Engine::Task<void> InitChapterService();
  static void InitGameSpeedService();
  static void InitGridService();
};

}  // namespace ServicesInitializer
