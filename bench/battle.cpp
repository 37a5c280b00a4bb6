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

#include "app_core/game_states/GameState.hpp"
#include "app_core/game_states/GameStateNames.hpp"
#include "app_core/game_states/GameStatesService.hpp"
#include "app_core/service_locator/GameServices.hpp"
#include "battle/attributes/AttributesController.hpp"
#include "battle/entities/EntityService.hpp"
#include "battle/units/BoardUnit.hpp"
#include "battle/units/BoardUnitsService.hpp"
#include "game/GameBootstrap.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/log/Log.hpp"
#include "platform/loop/Clock.hpp"
#include "platform/loop/FrameLoop.hpp"
#include "platform/navigation/AgentSystem.hpp"
#include "platform/random/Random.hpp"
#include "platform/storage/StoragePaths.hpp"
#include "stages/BoardUnitArgs.hpp"
#include "stages/IStageService.hpp"
#include "stages/cards/ICardService.hpp"
#include "stages/cards/UnitCard.hpp"
#include "stages/cards/UnitCardProgression.hpp"
#include "stages/grid/IGridController.hpp"

namespace {

using ServiceLocator::GameServices;
using Team = Vantorel::Core::Units::Teams::Teams;
using Vantorel::GameStateNames;

constexpr double kFrame = 1.0 / 60.0;
const char* const kRoster[] = {"002", "003", "004"};

class NullLogger final : public BrannicGames::ILogger {
 public:
  void Log(BrannicGames::PackageLogTags, const std::string&) override {}
  void Log(const std::string&, const std::string&) override {}
  void LogWarning(BrannicGames::PackageLogTags, const std::string&) override {}
  void LogWarning(const std::string&, const std::string&) override {}
  void LogError(BrannicGames::PackageLogTags, const std::string&) override {}
  void LogError(const std::string&, const std::string&) override {}
  void LogException(BrannicGames::PackageLogTags, const std::exception_ptr&) override {}
  void LogException(const std::string&, const std::exception_ptr&) override {}
};

class Stage final : public Vantorel::IStageService {
 public:
  void IncrementCumulativeDamageReceived(Team, float) override {}
  Engine::Event<>& OnEncounterFinished() override { return encounterFinished_; }

 private:
  Engine::Event<> encounterFinished_;
};

class Grid final : public Vantorel::IGridController {
 public:
  Grid(int columns, int rows) : columns_(columns), rows_(rows) {}
  Engine::Vector3 FromCellIndexToCellCenterWorldPosition(Engine::Vector2Int cell) const override {
    return {static_cast<float>(cell.x) + 0.5f, static_cast<float>(cell.y) + 0.5f, 0.0f};
  }
  std::pair<Engine::Vector2, Engine::Vector2> GetGridLimitsInWorldPosition() const override {
    return {{static_cast<float>(columns_) - 0.5f, static_cast<float>(rows_) - 0.5f}, {0.5f, 0.5f}};
  }

 private:
  int columns_;
  int rows_;
};

class Cards final : public Vantorel::ICardService {
 public:
  bool TryGetUnitCard(const Vantorel::UnitCardConfig& config, std::shared_ptr<Vantorel::UnitCard>& card) const override {
    auto found = cards.find(config.ID());
    if (found == cards.end()) return false;
    card = found->second;
    return true;
  }
  std::map<std::string, std::shared_ptr<Vantorel::UnitCard>> cards;
};

class FlatProgression final : public Vantorel::UnitCardProgression {
 public:
  FlatProgression(Team team, std::shared_ptr<BrannicGames::ILogger> logger, std::shared_ptr<Vantorel::IStageService> stage)
      : team_(team), logger_(std::move(logger)), stage_(std::move(stage)) {}
  std::string ToString() const override { return team_ == Team::Player ? "L1-R1" : "cP:1-rP:1"; }
  std::shared_ptr<Vantorel::Core::Attributes::IAttributesController> GetProgressionAttributesController(
      const Vantorel::UnitCardConfig& cardConfig, Vantorel::DataStructures::MultiBaseInt tier) const override {
    const auto* attributes = cardConfig.Attributes(tier.ZeroBasedValue());
    return std::make_shared<Vantorel::Core::Attributes::AttributesController>(
        team_, attributes ? *attributes : std::vector<Vantorel::Core::Attributes::AttributeValue>{},
        cardConfig.CompoundAttributesRelationshipConfig(), logger_, stage_);
  }

 private:
  Team team_;
  std::shared_ptr<BrannicGames::ILogger> logger_;
  std::shared_ptr<Vantorel::IStageService> stage_;
};

// A fight of `perTeam` units a side: each side a block of up to ten rows, six empty columns
// between the two, the roster's cards in turn.
class Fight {
 public:
  explicit Fight(int perTeam)
      : rows_(std::min(perTeam, 10)),
        columns_((perTeam + rows_ - 1) / rows_),
        loop_(clock_),
        game_(loop_, Engine::StoragePaths::DefaultStreamingAssetsPath(), Vantorel::GameBootstrap::MainThread::Leave) {
    // A fresh locator, its initialisation still to come, for each fight.
    GameServices::ExchangeState({});
    Vantorel::GameStatesService<GameStateNames>::StateMap stateMap;
    for (GameStateNames name : {GameStateNames::PlayerGridPreparation, GameStateNames::Combat,
                                GameStateNames::RoomDefeat, GameStateNames::RoomVictory}) {
      stateMap[name] = std::make_shared<Vantorel::GameState>();
    }
    states_ = Vantorel::GameStatesService<GameStateNames>::Create(std::move(stateMap), logger_);
    grid_ = std::make_shared<Grid>(2 * columns_ + 6, rows_);
    GameServices::RegisterService<BrannicGames::ILogger>(logger_);
    GameServices::RegisterService<Vantorel::IStageService>(stage_);
    GameServices::RegisterService<Vantorel::IGridController>(grid_);
    GameServices::RegisterService<Vantorel::ICardService>(cards_);
    GameServices::RegisterService<Vantorel::Core::Units::IBoardUnitsService>(units_);
    GameServices::RegisterService<Vantorel::GameStatesService<GameStateNames>>(states_);

    auto created = Vantorel::Core::Entities::EntityService::Create();
    Step(2);
    GameServices::RegisterService<Vantorel::Core::Entities::IEntityService>(created.GetResult());
    for (const char* id : kRoster) {
      auto load = game_.Content().LoadAssetAsync<Vantorel::UnitCardConfig>(std::string("cards/") + id);
      Step(1);
      configs_[id] = load.GetResult();
      cards_->cards[id] = std::make_shared<Vantorel::UnitCard>(configs_[id]);
    }

    auto* board = game_.Scenes().CreateGameObject("Board");
    auto* agents = board->AddComponent<Engine::AgentSystem>();
    auto* players = game_.Scenes().CreateGameObject("Player Units", board);
    auto* enemies = game_.Scenes().CreateGameObject("Enemy Units", board);
    units_->SetReferenceToTeamParents(&players->transform(), &enemies->transform());
    units_->SetReferenceToAgentSystem(agents);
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

  void Step(int frames) {
    for (int i = 0; i < frames; ++i) {
      clock_.Advance(kFrame);
      loop_.Step(kFrame);
    }
  }
  bool Decided() const { return !units_->BothTeamsHaveUnits(); }

 private:
  void Spawn(const char* id, Team team, Engine::Vector2Int cell) {
    Vantorel::BoardUnitArgs args(cell, std::make_shared<FlatProgression>(team, logger_, stage_), 0, configs_.at(id));
    units_->SpawnBoardUnit(args, team, Vantorel::Core::Units::BoardUnitSpawnOrigin::Room, std::nullopt).GetResult();
  }
  void SetState(GameStateNames state) { states_->SetState(state).GetResult(); }

  int rows_;
  int columns_;
  Engine::ManualClock clock_;
  Engine::FrameLoop loop_;
  Vantorel::GameBootstrap game_;
  std::shared_ptr<NullLogger> logger_ = std::make_shared<NullLogger>();
  std::shared_ptr<Stage> stage_ = std::make_shared<Stage>();
  std::shared_ptr<Grid> grid_;
  std::shared_ptr<Cards> cards_ = std::make_shared<Cards>();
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
BENCHMARK(FrameOfAFight)->Arg(5)->Arg(20)->Arg(50)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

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
BENCHMARK(FrameOfAFightsOpening)->Arg(5)->Arg(20)->Arg(50)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace

BENCHMARK_MAIN();
