#pragma once

#include <cstdint>

#include "platform/text/EnumNames.hpp"

namespace Vantorel {

// The gameplay states of a stage run. 0 is "no state": the game registers no state under it.
enum class GameStateNames : int32_t {
  StageSetup = 50,
  RoomSetup = 100,
  PlayerSummonPreparation = 200,
  PlayerGridPreparation = 300,
  Combat = 400,
  RoomDefeat = 500,
  RoomVictory = 600,
  StageDefeat = 700,
  StageVictory = 800,
};

ENGINE_ENUM_NAMES(GameStateNames, {GameStateNames::StageSetup, "StageSetup"}, {GameStateNames::RoomSetup, "RoomSetup"},
                  {GameStateNames::PlayerSummonPreparation, "PlayerSummonPreparation"},
                  {GameStateNames::PlayerGridPreparation, "PlayerGridPreparation"},
                  {GameStateNames::Combat, "Combat"}, {GameStateNames::RoomDefeat, "RoomDefeat"},
                  {GameStateNames::RoomVictory, "RoomVictory"}, {GameStateNames::StageDefeat, "StageDefeat"},
                  {GameStateNames::StageVictory, "StageVictory"});

}  // namespace Vantorel
