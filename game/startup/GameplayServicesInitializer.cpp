#include "game/startup/GameplayServicesInitializer.hpp"

#include <utility>

#include "battle/BattleInstaller.hpp"
#include "battle/stage_link/IStageService.hpp"
#include "battle/units/IBoardUnitsService.hpp"
#include "battle_view/BattleViewInstaller.hpp"
#include "stages/StagesInstaller.hpp"

namespace ServicesInitializer {

Engine::Task<void> GameplayServicesInitializer::InitGameplayServices(
    std::shared_ptr<BrannicGames::ILogger> logger, std::shared_ptr<BrannicGames::Firebase::IRemoteConfig> remoteConfig) {
  auto states = InitGameStatesService(logger);
  auto stageService = co_await InitStageService(states, remoteConfig);
  auto boardUnits = InitBoardUnitsService();
  co_await InitUnitsViewService();
  co_await InitAbilityViewService();
  co_await InitEntityService();
  InitSummonService(stageService, boardUnits);
  co_await InitMergeService();
  co_await InitCardService();
  co_await InitChapterService();
  InitGameSpeedService();
  InitGridService();
}

std::shared_ptr<Vantorel::GameStatesService<Vantorel::GameStateNames>> GameplayServicesInitializer::InitGameStatesService(
    std::shared_ptr<BrannicGames::ILogger> logger) {
  return Vantorel::StagesInstaller::InstallGameStates(std::move(logger));
}

Engine::Task<std::shared_ptr<Vantorel::IStageService>> GameplayServicesInitializer::InitStageService(
    std::shared_ptr<Vantorel::GameStatesService<Vantorel::GameStateNames>> gameStatesService,
    std::shared_ptr<BrannicGames::Firebase::IRemoteConfig> remoteConfig) {
  co_return co_await Vantorel::StagesInstaller::InstallStage(std::move(gameStatesService), std::move(remoteConfig));
}

void GameplayServicesInitializer::InitSummonService(
    std::shared_ptr<Vantorel::IStageService> stageService,
    std::shared_ptr<Vantorel::Core::Units::IBoardUnitsService> boardUnitsService) {
  Vantorel::StagesInstaller::InstallSummon(std::move(stageService), std::move(boardUnitsService));
}

std::shared_ptr<Vantorel::Core::Units::IBoardUnitsService> GameplayServicesInitializer::InitBoardUnitsService() {
  return Vantorel::BattleInstaller::InstallBoardUnits();
}

Engine::Task<void> GameplayServicesInitializer::InitUnitsViewService() {
  co_await Vantorel::BattleViewInstaller::InstallUnitViews();
}

Engine::Task<void> GameplayServicesInitializer::InitAbilityViewService() {
  co_await Vantorel::BattleViewInstaller::InstallAbilityViews();
}

Engine::Task<void> GameplayServicesInitializer::InitEntityService() { co_await Vantorel::BattleInstaller::InstallEntities(); }

Engine::Task<void> GameplayServicesInitializer::InitMergeService() { co_await Vantorel::StagesInstaller::InstallMerge(); }

Engine::Task<void> GameplayServicesInitializer::InitCardService() { co_await Vantorel::StagesInstaller::InstallCards(); }

Engine::Task<void> GameplayServicesInitializer::InitChapterService() { co_await Vantorel::StagesInstaller::InstallChapters(); }

void GameplayServicesInitializer::InitGameSpeedService() { Vantorel::StagesInstaller::InstallGameSpeed(); }

void GameplayServicesInitializer::InitGridService() { Vantorel::StagesInstaller::InstallGrid(); }

}  // namespace ServicesInitializer
