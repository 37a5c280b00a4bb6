// CPU time of one simulated frame (1/60 s) of a fight between two teams of the default roster:
// every unit runs its behaviour graph, walks with local avoidance, uses its actions and spends
// mana; projectiles and areas move and test hits in the fixed step; effects tick. A fight that
// is decided during the measurement is set up again outside the timing.
//
// Log lines are dropped by the logger the fight runs with: what is measured is the simulation,
// not the writing of its log.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app_core/game_states/GameStateNames.hpp"
#include "app_core/game_states/GameStatesService.hpp"
#include "app_core/service_locator/GameServices.hpp"
#include "battle/cards/BoardUnitArgs.hpp"
#include "battle/cards/UnitCard.hpp"
#include "battle/units/BoardUnit.hpp"
#include "battle/units/BoardUnitsService.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/log/Log.hpp"
#include "platform/navigation/AgentSystem.hpp"
#include "platform/random/Random.hpp"
#include "tests/support/EngineHost.hpp"
#include "tests/support/battle/BattleServices.hpp"
#include "tests/support/battle/CardCatalog.hpp"
#include "tests/support/battle/CellGrid.hpp"
#include "tests/support/battle/FlatProgression.hpp"
#include "tests/support/battle/RecordingStageService.hpp"
#include "tests/support/battle/SilentLogger.hpp"

namespace {

using ServiceLocator::GameServices;
using Team = Vantorel::Core::Units::Teams::Teams;
using Vantorel::GameStateNames;

const char* const kRoster[] = {"002", "003", "004"};

// A fight of `perTeam` units a side: each side a block of up to ten rows, six empty columns
// between the two, the roster's cards in turn.
class Fight {
 public:
  explicit Fight(int perTeam)
      : rows_(std::min(perTeam, 10)),
        columns_((perTeam + rows_ - 1) / rows_),
        host_(std::make_unique<Vantorel::Testing::EngineHost>()),
        grid_(std::make_shared<Vantorel::Testing::CellGrid>(2 * columns_ + 6, rows_)) {
    // A fresh locator, its initialisation still to come, for each fight.
    GameServices::ExchangeState({});
    states_ = Vantorel::Testing::RegisterBattleServices(*host_, logger_, stage_, grid_, cards_, units_).states;
    for (const char* id : kRoster) {
      auto load = host_->Content().LoadAssetAsync<Vantorel::UnitCardConfig>(std::string("cards/") + id);
      host_->StepFrame();
      configs_[id] = load.GetResult();
      cards_->cards[id] = std::make_shared<Vantorel::UnitCard>(configs_[id]);
    }

    Vantorel::Testing::SetUpBoard(*host_, *units_);
    GameServices::SetInitialized();

    SetState(GameStateNames::PlayerGridPreparation);
    for (int i = 0; i < perTeam; ++i) {
      const int column = i / rows_;
      const int row = i % rows_;
      Spawn(kRoster[i % 3], Team::Player, {columns_ - 1 - column, row});
      Spawn(kRoster[(i + 1) % 3], Team::Enemies, {columns_ + 6 + column, rows_ - 1 - row});
    }
    SetState(GameStateNames::Combat);
  }

  ~Fight() { GameServices::ExchangeState({}); }

  void Step(int frames) { host_->StepFrames(frames); }
  bool Decided() const { return !units_->BothTeamsHaveUnits(); }

 private:
  void Spawn(const char* id, Team team, Engine::Vector2Int cell) {
    Vantorel::BoardUnitArgs args(cell, std::make_shared<Vantorel::Testing::FlatProgression>(team, logger_, stage_), 0,
                                 configs_.at(id));
    units_->SpawnBoardUnit(args, team, Vantorel::Core::Units::BoardUnitSpawnOrigin::Room, std::nullopt).GetResult();
  }
  void SetState(GameStateNames state) { states_->SetState(state).GetResult(); }

  int rows_;
  int columns_;
  // Outlives everything below it, which runs on its frame loop.
  std::unique_ptr<Vantorel::Testing::EngineHost> host_;
  std::shared_ptr<Vantorel::Testing::SilentLogger> logger_ = std::make_shared<Vantorel::Testing::SilentLogger>();
  std::shared_ptr<Vantorel::Testing::RecordingStageService> stage_ =
      std::make_shared<Vantorel::Testing::RecordingStageService>();
  std::shared_ptr<Vantorel::Testing::CellGrid> grid_;
  std::shared_ptr<Vantorel::Testing::CardCatalog> cards_ = std::make_shared<Vantorel::Testing::CardCatalog>();
  std::shared_ptr<Vantorel::Core::Units::BoardUnitsService> units_ =
      std::make_shared<Vantorel::Core::Units::BoardUnitsService>();
  std::shared_ptr<Vantorel::GameStatesService<GameStateNames>> states_;
  std::map<std::string, std::shared_ptr<Vantorel::UnitCardConfig>> configs_;
};

void FrameOfAFight(benchmark::State& state) {
  Engine::Log::SetStderrEnabled(false);
  Engine::Random::InitState(1);
  const int perTeam = static_cast<int>(state.range(0));
  auto fight = std::make_unique<Fight>(perTeam);
  int64_t rebuilt = 0;
  for (auto _ : state) {
    fight->Step(1);
    if (fight->Decided()) {
      state.PauseTiming();
      fight.reset();
      fight = std::make_unique<Fight>(perTeam);
      ++rebuilt;
      state.ResumeTiming();
    }
  }
  fight.reset();
  state.counters["fights decided"] = static_cast<double>(rebuilt);
  Engine::Log::SetStderrEnabled(true);
}
BENCHMARK(FrameOfAFight)->Arg(5)->Arg(20)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// The first three seconds of each fight only, while (nearly) every unit is still standing:
// the dearest frames of a fight.
void FrameOfAFightsOpening(benchmark::State& state) {
  constexpr int kOpeningFrames = 180;
  Engine::Log::SetStderrEnabled(false);
  Engine::Random::InitState(1);
  const int perTeam = static_cast<int>(state.range(0));
  auto fight = std::make_unique<Fight>(perTeam);
  int frames = 0;
  for (auto _ : state) {
    fight->Step(1);
    if (++frames == kOpeningFrames || fight->Decided()) {
      state.PauseTiming();
      fight.reset();
      fight = std::make_unique<Fight>(perTeam);
      frames = 0;
      state.ResumeTiming();
    }
  }
  fight.reset();
  Engine::Log::SetStderrEnabled(true);
}
BENCHMARK(FrameOfAFightsOpening)->Arg(5)->Arg(20)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace

BENCHMARK_MAIN();
