#pragma once

#include <map>
#include <memory>

#include "app_core/game_states/GameState.hpp"
#include "app_core/game_states/GameStateNames.hpp"
#include "app_core/game_states/GameStatesService.hpp"
#include "app_core/logger/Logger.hpp"
#include "stages/run/RoomGameState.hpp"
#include "stages/run/StateInteractionDefinition.hpp"

namespace Vantorel::Testing::MetaScreens {

// A room state with interaction flags the test sets.
class RoomStateFake final : public RoomGameState {
 public:
  explicit RoomStateFake(int32_t flags) : flags(flags) {}
  StateInteractionDefinition InteractionDefinition() const override {
    return static_cast<StateInteractionDefinition>(flags);
  }
  int32_t flags;
};

// A plain state of no room: it says nothing about pausing.
class PlainStateFake final : public GameState {};

// The gameplay states with the flags of a stage run: summon preparation 54, grid preparation 58,
// combat 48; the set-up, victory and defeat states allow nothing.
inline std::shared_ptr<GameStatesService<GameStateNames>> MakeGameplayStates() {
  GameStatesService<GameStateNames>::StateMap states{
      {GameStateNames::StageSetup, std::make_shared<PlainStateFake>()},
      {GameStateNames::RoomSetup, std::make_shared<RoomStateFake>(0)},
      {GameStateNames::PlayerSummonPreparation, std::make_shared<RoomStateFake>(54)},
      {GameStateNames::PlayerGridPreparation, std::make_shared<RoomStateFake>(58)},
      {GameStateNames::Combat, std::make_shared<RoomStateFake>(48)},
      {GameStateNames::RoomDefeat, std::make_shared<RoomStateFake>(0)},
      {GameStateNames::RoomVictory, std::make_shared<RoomStateFake>(0)},
      {GameStateNames::StageDefeat, std::make_shared<RoomStateFake>(0)},
      {GameStateNames::StageVictory, std::make_shared<RoomStateFake>(0)},
  };
  return GameStatesService<GameStateNames>::Create(std::move(states),
                                                   std::make_shared<BrannicGames::Logger>(BrannicGames::LoggerConfig()));
}

}  // namespace Vantorel::Testing::MetaScreens
