#pragma once

#include <memory>
#include <vector>

#include "app_core/game_states/GameStateNames.hpp"
#include "app_core/game_states/GameStatesService.hpp"
#include "battle/units/BoardUnit.hpp"
#include "battle/units/BoardUnitsService.hpp"
#include "tests/support/EngineHost.hpp"
#include "tests/support/battle/CardCatalog.hpp"
#include "tests/support/battle/CellGrid.hpp"
#include "tests/support/battle/RecordingStageService.hpp"
#include "tests/support/battle/SilentLogger.hpp"

namespace Vantorel::Testing {

// A fight of the game's content on a manual clock, shown as the player sees it: 20 units a
// side of six roster cards, with a main camera over the board, and (withViews) the units view
// and ability view services registered, so every unit gets its skeleton, emitter, FX and
// toasts and every ability entity its visual. The units stand in combat once it is made.
class ShownFight {
 public:
  static constexpr int kPerTeam = 20;
  static constexpr int kRows = 10;

  explicit ShownFight(bool withViews);
  ~ShownFight();

  EngineHost& Host() { return *host_; }
  void Step() { host_->StepFrame(); }
  bool Decided() const { return !units_->BothTeamsHaveUnits(); }
  size_t DrawCommands() const;
  const std::vector<Engine::Ref<Core::Units::BoardUnit>>& Units() const { return spawned_; }

 private:
  void RegisterViewServices();
  void SetState(GameStateNames state);

  std::unique_ptr<EngineHost> host_;
  std::shared_ptr<SilentLogger> logger_ = std::make_shared<SilentLogger>();
  std::shared_ptr<RecordingStageService> stage_ = std::make_shared<RecordingStageService>();
  std::shared_ptr<CellGrid> grid_;
  std::shared_ptr<CardCatalog> cards_ = std::make_shared<CardCatalog>();
  std::shared_ptr<Core::Units::BoardUnitsService> units_ = std::make_shared<Core::Units::BoardUnitsService>();
  std::shared_ptr<GameStatesService<GameStateNames>> states_;
  std::vector<std::shared_ptr<UnitCardConfig>> configs_;
  std::vector<Engine::Ref<Core::Units::BoardUnit>> spawned_;
};

}  // namespace Vantorel::Testing
