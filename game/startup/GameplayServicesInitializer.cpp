#include "game/startup/GameplayServicesInitializer.hpp"

#include "app_core/service_locator/GameServices.hpp"
#include "battle/entities/EntityService.hpp"
#include "battle/units/BoardUnitsService.hpp"
#include "stages/cards/CardService.hpp"
#include "stages/grid/GridService.hpp"
#include "stages/grid/MergeService.hpp"
#include "stages/progression/ChapterService.hpp"
#include "stages/run/GameplayStateMap.hpp"
#include "stages/speed/GameSpeedService.hpp"

namespace ServicesInitializer {

using ServiceLocator::GameServices;

Engine::Task<void> GameplayServicesInitializer::InitGameplayServices(
    std::shared_ptr<BrannicGames::ILogger> logger, std::shared_ptr<BrannicGames::Firebase::IRemoteConfig> remoteConfig) {
  static_cast<void>(remoteConfig);
  InitGameStatesService(logger);
  InitBoardUnitsService();
  co_await InitEntityService();
  co_await InitMergeService();
  co_await InitCardService();
  co_await InitChapterService();
  InitGameSpeedService();
  InitGridService();
}

std::shared_ptr<Vantorel::GameStatesService<Vantorel::GameStateNames>> GameplayServicesInitializer::InitGameStatesService(
    std::shared_ptr<BrannicGames::ILogger> logger) {
  auto states = Vantorel::GameStatesService<Vantorel::GameStateNames>::Create(Vantorel::CreateGameplayStateMap(), logger);
  GameServices::RegisterService<Vantorel::GameStatesService<Vantorel::GameStateNames>>(states);
  return states;
}

std::shared_ptr<Vantorel::Core::Units::IBoardUnitsService> GameplayServicesInitializer::InitBoardUnitsService() {
  auto boardUnits = std::make_shared<Vantorel::Core::Units::BoardUnitsService>();
  GameServices::RegisterService<Vantorel::Core::Units::IBoardUnitsService>(boardUnits);
  return boardUnits;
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
