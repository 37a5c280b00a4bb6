/*
 * Ties each gameplay state value to the object that runs it, as the lookup table of the game-state
 * machine. The state objects are made here and owned by the map through shared pointers.
 */
#include "stages/run/GameplayStateMap.hpp"

#include <memory>

#include "stages/run/CombatGameState.hpp"
#include "stages/run/PlayerPreparationGridState.hpp"
#include "stages/run/PlayerPreparationSummonState.hpp"
#include "stages/run/RoomDefeatGameState.hpp"
#include "stages/run/RoomSetupGameState.hpp"
#include "stages/run/RoomVictoryGameState.hpp"
#include "stages/run/StageDefeatGameState.hpp"
#include "stages/run/StageSetupGameState.hpp"
#include "stages/run/StageVictoryGameState.hpp"

namespace Vantorel {

GameStatesService<GameStateNames>::StateMap CreateGameplayStateMap() {
  // Each call makes new state objects, so maps from two calls share none. A further GameStateNames
  // value needs its own line here, or the map holds no object for it.
  return {
      {GameStateNames::StageSetup, std::make_shared<StageSetupGameState>()},
      {GameStateNames::RoomSetup, std::make_shared<RoomSetupGameState>()},
      {GameStateNames::PlayerSummonPreparation, std::make_shared<PlayerPreparationSummonState>()},
      {GameStateNames::PlayerGridPreparation, std::make_shared<PlayerPreparationGridState>()},
      {GameStateNames::Combat, std::make_shared<CombatGameState>()},
      {GameStateNames::RoomDefeat, std::make_shared<RoomDefeatGameState>()},
      {GameStateNames::RoomVictory, std::make_shared<RoomVictoryGameState>()},
      {GameStateNames::StageDefeat, std::make_shared<StageDefeatGameState>()},
      {GameStateNames::StageVictory, std::make_shared<StageVictoryGameState>()},
  };
}

}  // namespace Vantorel
