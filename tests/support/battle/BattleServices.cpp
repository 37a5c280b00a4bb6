/*
 * Fills the service locator and the scene with what a battle needs when no real stage runs.
 * RegisterBattleServices registers the services passed in and creates two itself, the state
 * machine and the entity service, which it also returns. SetUpBoard then gives the units service
 * its scene objects. Clearing the locator beforehand and marking it initialized afterwards is left
 * to the caller, as ShownFight does.
 */
#include "tests/support/battle/BattleServices.hpp"

#include "app_core/game_states/GameState.hpp"
#include "app_core/service_locator/GameServices.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Transform.hpp"
#include "platform/navigation/AgentSystem.hpp"

namespace Vantorel::Testing {

BattleServices RegisterBattleServices(EngineHost& host, std::shared_ptr<BrannicGames::ILogger> logger,
                                      std::shared_ptr<IStageService> stage, std::shared_ptr<IGridController> grid,
                                      std::shared_ptr<ICardService> cards,
                                      std::shared_ptr<Core::Units::IBoardUnitsService> units) {
  using ServiceLocator::GameServices;
  BattleServices services;
  GameStatesService<GameStateNames>::StateMap stateMap;
  for (GameStateNames name : {GameStateNames::StageSetup, GameStateNames::RoomSetup,
                              GameStateNames::PlayerSummonPreparation, GameStateNames::PlayerGridPreparation,
                              GameStateNames::Combat, GameStateNames::RoomDefeat, GameStateNames::RoomVictory,
                              GameStateNames::StageDefeat, GameStateNames::StageVictory}) {
    // Each name gets its own state object, so no two names share one.
    stateMap[name] = std::make_shared<GameState>();
  }
  services.states = GameStatesService<GameStateNames>::Create(std::move(stateMap), logger);

  GameServices::RegisterService<BrannicGames::ILogger>(logger);
  GameServices::RegisterService<IStageService>(stage);
  GameServices::RegisterService<IGridController>(grid);
  GameServices::RegisterService<ICardService>(cards);
  GameServices::RegisterService<Core::Units::IBoardUnitsService>(units);
  GameServices::RegisterService<GameStatesService<GameStateNames>>(services.states);

  // Creation is asynchronous: the frames stepped next let it go on, and the result is read only
  // after them.
  auto created = Core::Entities::EntityService::Create();
  host.StepFrames(2);
  services.entities = created.GetResult();
  GameServices::RegisterService<Core::Entities::IEntityService>(services.entities);
  return services;
}

// Call it before units are spawned, as ShownFight does, so that the service already has the team
// parents and the agent system. The objects belong to the host's scenes; only pointers are passed
// on.
void SetUpBoard(EngineHost& host, Core::Units::BoardUnitsService& units) {
  auto* board = host.Scenes().CreateGameObject("Board");
  auto* agents = board->AddComponent<Engine::AgentSystem>();
  auto* players = host.Scenes().CreateGameObject("Player Units", board);
  auto* enemies = host.Scenes().CreateGameObject("Enemy Units", board);
  units.SetReferenceToTeamParents(&players->transform(), &enemies->transform());
  units.SetReferenceToAgentSystem(agents);
}

}  // namespace Vantorel::Testing
