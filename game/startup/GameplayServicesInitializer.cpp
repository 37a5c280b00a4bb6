/*
 * Builds the services of a stage run one by one and registers them in GameServices, mostly under
 * their interfaces. InitGameplayServices fixes the order; the other methods each create one
 * service and can be read on their own. Three objects are also handed on directly: the state
 * machine goes to the stage service, and the stage service and board units go to the summon
 * service.
 */
#include "game/startup/GameplayServicesInitializer.hpp"

#include "app_core/service_locator/GameServices.hpp"
#include "battle/entities/EntityService.hpp"
#include "battle_view/units/AbilityViewService.hpp"
#include "battle_view/units/BoardUnitViewService.hpp"
#include "battle/units/BoardUnitsService.hpp"
#include "stages/cards/CardService.hpp"
#include "stages/grid/GridService.hpp"
#include "stages/grid/MergeService.hpp"
#include "stages/progression/ChapterService.hpp"
#include "stages/run/GameplayStateMap.hpp"
#include "stages/run/StageService.hpp"
#include "stages/run/SummonService.hpp"
#include "stages/speed/GameSpeedService.hpp"

namespace ServicesInitializer {

using ServiceLocator::GameServices;

// Each await finishes before the next step begins. An exception from a step leaves the services
// registered so far in place, skips the rest and reaches the caller.
Engine::Task<void> GameplayServicesInitializer::InitGameplayServices(
    std::shared_ptr<BrannicGames::ILogger> logger, std::shared_ptr<BrannicGames::Firebase::IRemoteConfig> remoteConfig) {
  // Must come first, since the stage service is created over this state machine.
  auto states = InitGameStatesService(logger);
  auto stageService = co_await InitStageService(states, remoteConfig);
  // Kept in a local because the summon service below has to work on the same board units that
  // other code finds through the locator.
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
  // The state map is complete when the machine is created, so the stage service receives a machine
  // that already knows its states.
  auto states =
      Vantorel::GameStatesService<Vantorel::GameStateNames>::Create(Vantorel::CreateGameplayStateMap(), std::move(logger));
  GameServices::RegisterService<Vantorel::GameStatesService<Vantorel::GameStateNames>>(states);
  return states;
}

Engine::Task<std::shared_ptr<Vantorel::IStageService>> GameplayServicesInitializer::InitStageService(
    std::shared_ptr<Vantorel::GameStatesService<Vantorel::GameStateNames>> gameStatesService,
    std::shared_ptr<BrannicGames::Firebase::IRemoteConfig> remoteConfig) {
  // The config is dereferenced here, so the caller must pass a non-null pointer.
  std::shared_ptr<Vantorel::IStageService> stages = co_await Vantorel::StageService::Create(gameStatesService, *remoteConfig);
  GameServices::RegisterService<Vantorel::IStageService>(stages);
  co_return stages;
}

// Takes its two collaborators as arguments instead of looking them up, which makes the need for
// the stage service and the board units visible in the calling order.
void GameplayServicesInitializer::InitSummonService(
    std::shared_ptr<Vantorel::IStageService> stageService,
    std::shared_ptr<Vantorel::Core::Units::IBoardUnitsService> boardUnitsService) {
  GameServices::RegisterService<Vantorel::ISummonService>(
      std::make_shared<Vantorel::SummonService>(std::move(stageService), std::move(boardUnitsService)));
}

std::shared_ptr<Vantorel::Core::Units::IBoardUnitsService> GameplayServicesInitializer::InitBoardUnitsService() {
  auto boardUnits = std::make_shared<Vantorel::Core::Units::BoardUnitsService>();
  GameServices::RegisterService<Vantorel::Core::Units::IBoardUnitsService>(boardUnits);
  return boardUnits;
}

Engine::Task<void> GameplayServicesInitializer::InitUnitsViewService() {
  std::shared_ptr<Vantorel::View::Units::IUnitsViewService> views = co_await Vantorel::View::Units::BoardUnitViewService::Create();
  GameServices::RegisterService<Vantorel::View::Units::IUnitsViewService>(views);
}

Engine::Task<void> GameplayServicesInitializer::InitAbilityViewService() {
  std::shared_ptr<Vantorel::View::Abilities::IAbilityViewService> views =
      co_await Vantorel::View::Abilities::AbilityViewService::Create();
  GameServices::RegisterService<Vantorel::View::Abilities::IAbilityViewService>(views);
}

Engine::Task<void> GameplayServicesInitializer::InitEntityService() {
  std::shared_ptr<Vantorel::Core::Entities::IEntityService> entities =
      co_await Vantorel::Core::Entities::EntityService::Create();
  GameServices::RegisterService<Vantorel::Core::Entities::IEntityService>(entities);
}

Engine::Task<void> GameplayServicesInitializer::InitMergeService() {
  std::shared_ptr<Vantorel::IMergeService> merge = co_await Vantorel::MergeService::Create();
  GameServices::RegisterService<Vantorel::IMergeService>(merge);
}

Engine::Task<void> GameplayServicesInitializer::InitCardService() {
  // Held as the concrete class for the Setup call below, while other code looks it up as
  // ICardService. If Setup throws, the registration stays but start-up does not go on to the
  // chapter service.
  std::shared_ptr<Vantorel::CardService> cards = co_await Vantorel::CardService::Create();
  GameServices::RegisterService<Vantorel::ICardService>(cards);
  co_await cards->Setup();
}

Engine::Task<void> GameplayServicesInitializer::InitChapterService() {
  std::shared_ptr<Vantorel::IChapterService> chapters = co_await Vantorel::ChapterService::Create();
  GameServices::RegisterService<Vantorel::IChapterService>(chapters);
}

void GameplayServicesInitializer::InitGameSpeedService() {
  GameServices::RegisterService<Vantorel::IGameSpeedService>(std::make_shared<Vantorel::GameSpeedService>());
}

void GameplayServicesInitializer::InitGridService() {
  GameServices::RegisterService<Vantorel::IGridService>(std::make_shared<Vantorel::GridService>());
}

}  // namespace ServicesInitializer
