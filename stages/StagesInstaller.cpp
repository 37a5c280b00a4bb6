/*
 * Creates the services of a stage run and registers each one through one shared declaration. Each
 * Install method makes a single service and registers it under a type that Declaration lists;
 * where creation is asynchronous, it is awaited first and the finished service is registered
 * afterwards. Dependencies come in as parameters. InstallGameStates and InstallStage also return
 * what they made, because InstallStage takes the state machine and InstallSummon takes the stage
 * service, which fixes the order of those three calls.
 */
#include "stages/StagesInstaller.hpp"

#include <utility>

#include "app_core/logger/ILogger.hpp"
#include "battle/cards/ICardCredits.hpp"
#include "battle/cards/ICardService.hpp"
#include "battle/stage_link/IStageService.hpp"
#include "battle/units/IBoardUnitsService.hpp"
#include "economy/credits/ICredits.hpp"
#include "persistence/database/IDatabaseProvider.hpp"
#include "persistence/database/IPersistentData.hpp"
#include "services/analytics/GameAnalytics.hpp"
#include "services/remote_config/IRemoteConfig.hpp"
#include "stages/cards/CardService.hpp"
#include "stages/cards/EconomyCardCredits.hpp"
#include "stages/grid/GridService.hpp"
#include "stages/grid/MergeService.hpp"
#include "stages/progression/ChapterService.hpp"
#include "stages/progression/ProgressionPersistenceService.hpp"
#include "stages/run/GameplayStateMap.hpp"
#include "stages/run/StageService.hpp"
#include "stages/run/SummonService.hpp"
#include "stages/speed/GameSpeedService.hpp"

namespace Vantorel {

// The first type list holds what the methods below register, the second what they and the services
// they create take from elsewhere. ICardCredits stands in the first list although CardService
// looks it up by itself, since InstallCardCredits provides it. The static local is built on the
// first call, and every Register below goes through that same object.
const ServiceLocator::InstallerDeclaration& StagesInstaller::Declaration() {
  using ServiceLocator::InstallerDeclaration;
  // The cards' set-up reads the remote card progression; the chapters' creation reads the
  // first-time flag from the persistent data and sends the progression to game analytics.
  static const InstallerDeclaration declaration(
      "stages",
      InstallerDeclaration::Types<ProgressionSystem::IProgressionPersistenceService, ICardCredits,
                                  GameStatesService<GameStateNames>, IStageService, ISummonService, IMergeService,
                                  ICardService, IChapterService, IGameSpeedService, IGridService>(),
      InstallerDeclaration::Types<BrannicGames::ILogger, BrannicGames::Database::IDatabaseProvider,
                                  BrannicGames::IPersistentData, BrannicGames::Firebase::IRemoteConfig, GameAnalytics,
                                  BrannicGames::ICredits, Core::Units::IBoardUnitsService>());
  return declaration;
}

// The provider must not be null: it is dereferenced here, before Create can look at it.
void StagesInstaller::InstallProgressionPersistence(std::shared_ptr<BrannicGames::Database::IDatabaseProvider> databaseProvider) {
  Declaration().Register<ProgressionSystem::IProgressionPersistenceService>(
      ProgressionSystem::ProgressionPersistenceService::Create(*databaseProvider));
}

void StagesInstaller::InstallCardCredits(std::shared_ptr<BrannicGames::ICredits> credits) {
  Declaration().Register<ICardCredits>(std::make_shared<EconomyCardCredits>(std::move(credits)));
}

std::shared_ptr<GameStatesService<GameStateNames>> StagesInstaller::InstallGameStates(
    std::shared_ptr<BrannicGames::ILogger> logger) {
  // The instance returned is the one registered, so the stage service and later look-ups share one
  // state machine.
  auto states = GameStatesService<GameStateNames>::Create(CreateGameplayStateMap(), logger);
  Declaration().Register<GameStatesService<GameStateNames>>(states);
  return states;
}

// Both pointers are taken by value, so the coroutine's frame keeps them alive while Create is
// suspended; Create gets the remote configuration only as a reference. That pointer must not be
// null.
Engine::Task<std::shared_ptr<IStageService>> StagesInstaller::InstallStage(
    std::shared_ptr<GameStatesService<GameStateNames>> gameStatesService,
    std::shared_ptr<BrannicGames::Firebase::IRemoteConfig> remoteConfig) {
  std::shared_ptr<IStageService> stages = co_await StageService::Create(gameStatesService, *remoteConfig);
  Declaration().Register<IStageService>(stages);
  co_return stages;
}

void StagesInstaller::InstallSummon(std::shared_ptr<IStageService> stageService,
                                    std::shared_ptr<Core::Units::IBoardUnitsService> boardUnitsService) {
  Declaration().Register<ISummonService>(
      std::make_shared<SummonService>(std::move(stageService), std::move(boardUnitsService)));
}

Engine::Task<void> StagesInstaller::InstallMerge() {
  std::shared_ptr<IMergeService> merge = co_await MergeService::Create();
  Declaration().Register<IMergeService>(merge);
}

// InstallCardCredits has to come first: Setup looks up ICardCredits and throws std::logic_error
// when it is not registered. The remote configuration and a current content database are needed in
// the same way.
Engine::Task<void> StagesInstaller::InstallCards() {
  std::shared_ptr<CardService> cards = co_await CardService::Create();
  Declaration().Register<ICardService>(cards);
  co_await cards->Setup();
}

Engine::Task<void> StagesInstaller::InstallChapters() {
  std::shared_ptr<IChapterService> chapters = co_await ChapterService::Create();
  Declaration().Register<IChapterService>(chapters);
}

void StagesInstaller::InstallGameSpeed() { Declaration().Register<IGameSpeedService>(std::make_shared<GameSpeedService>()); }

void StagesInstaller::InstallGrid() { Declaration().Register<IGridService>(std::make_shared<GridService>()); }

}  // namespace Vantorel
