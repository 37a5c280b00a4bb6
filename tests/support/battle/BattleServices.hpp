#pragma once

#include <memory>

#include "app_core/game_states/GameStateNames.hpp"
#include "app_core/game_states/GameStatesService.hpp"
#include "app_core/logger/ILogger.hpp"
#include "battle/cards/ICardService.hpp"
#include "battle/stage_link/IGridController.hpp"
#include "battle/stage_link/IStageService.hpp"
#include "battle/units/BoardUnitsService.hpp"
#include "battle/units/EntityService.hpp"
#include "battle/units/IBoardUnitsService.hpp"
#include "tests/support/EngineHost.hpp"

namespace Vantorel::Testing {

struct BattleServices {
  std::shared_ptr<GameStatesService<GameStateNames>> states;
  std::shared_ptr<Core::Entities::EntityService> entities;
};

// What a battle without the stage needs in the service locator: a gameplay state machine with a
// plain state per name, the given doubles, the board-units service, and the entity service
// (created over the host's content, which steps two frames to load its templates).
BattleServices RegisterBattleServices(EngineHost& host, std::shared_ptr<BrannicGames::ILogger> logger,
                                      std::shared_ptr<IStageService> stage, std::shared_ptr<IGridController> grid,
                                      std::shared_ptr<ICardService> cards,
                                      std::shared_ptr<Core::Units::IBoardUnitsService> units);

// The board of a fight: an object with the agent system and the two teams' parents, handed to
// the board-units service.
void SetUpBoard(EngineHost& host, Core::Units::BoardUnitsService& units);

}  // namespace Vantorel::Testing
