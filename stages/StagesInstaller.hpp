#pragma once

#include <memory>

#include "app_core/game_states/GameStateNames.hpp"
#include "app_core/game_states/GameStatesService.hpp"
#include "app_core/service_locator/InstallerDeclaration.hpp"
#include "platform/async/Task.hpp"
#include "platform/core/TypeRegistry.hpp"
#include "stages/cards/CardTypes.hpp"
#include "stages/grid/GridTypes.hpp"
#include "stages/progression/ChapterTypes.hpp"
#include "stages/run/RunTypes.hpp"

namespace BrannicGames {
class ICredits;
class ILogger;
namespace Database {
class IDatabaseProvider;
}
namespace Firebase {
class IRemoteConfig;
}
}  // namespace BrannicGames

namespace Vantorel {

class IStageService;
namespace Core::Units {
class IBoardUnitsService;
}

// The stages' part of start-up: the progression's save, the cards' view of the credits, and the
// gameplay services of a stage run with its game-state machine.
class StagesInstaller {
 public:
  StagesInstaller() = delete;

  static const ServiceLocator::InstallerDeclaration& Declaration();

  // Inline, as game/LayerTypes.hpp is: a program that only registers the content types links
  // none of the services the installer creates.
  static void RegisterTypes(Engine::TypeRegistry& registry) {
    RegisterCardTypes(registry);
    RegisterGridTypes(registry);
    RegisterChapterTypes(registry);
    RegisterRunTypes(registry);
  }

  static void InstallProgressionPersistence(std::shared_ptr<BrannicGames::Database::IDatabaseProvider> databaseProvider);
  // The unit cards are battle types below the economy: they pay through this view of the credits.
  static void InstallCardCredits(std::shared_ptr<BrannicGames::ICredits> credits);
  // The machine over the nine gameplay states, registered under its class only.
  static std::shared_ptr<GameStatesService<GameStateNames>> InstallGameStates(std::shared_ptr<BrannicGames::ILogger> logger);
  static Engine::Task<std::shared_ptr<IStageService>> InstallStage(
      std::shared_ptr<GameStatesService<GameStateNames>> gameStatesService,
      std::shared_ptr<BrannicGames::Firebase::IRemoteConfig> remoteConfig);
  static void InstallSummon(std::shared_ptr<IStageService> stageService,
                            std::shared_ptr<Core::Units::IBoardUnitsService> boardUnitsService);
  static Engine::Task<void> InstallMerge();
  // Registered before its set-up is awaited: the set-up's callers may already look it up.
  static Engine::Task<void> InstallCards();
  static Engine::Task<void> InstallChapters();
  static void InstallGameSpeed();
  static void InstallGrid();
};

}  // namespace Vantorel
