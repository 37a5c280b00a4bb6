#include "tests/battle/scenarios/RosterBattle.hpp"

#include <gtest/gtest.h>

#include "app_core/game_states/GameState.hpp"
#include "app_core/service_locator/GameServices.hpp"
#include "battle/attributes/AttributesController.hpp"
#include "platform/text/Format.hpp"
#include "stages/BoardUnitArgs.hpp"
#include "stages/cards/UnitCard.hpp"
#include "stages/cards/UnitCardProgression.hpp"
#include "tests/battle/support/BattleServices.hpp"

namespace Vantorel::Testing::Scenarios {
namespace {

using ServiceLocator::GameServices;

// The card's attributes for the tier as they stand: no levels, ranks or room power.
class FlatProgression final : public UnitCardProgression {
 public:
  FlatProgression(Core::Units::Teams::Teams team, std::shared_ptr<BrannicGames::ILogger> logger,
                  std::shared_ptr<IStageService> stage)
      : team_(team), logger_(std::move(logger)), stage_(std::move(stage)) {}

  std::string ToString() const override { return team_ == Core::Units::Teams::Teams::Player ? "L1-R1" : "cP:1-rP:1"; }
  std::shared_ptr<Core::Attributes::IAttributesController> GetProgressionAttributesController(
      const UnitCardConfig& cardConfig, DataStructures::MultiBaseInt tier) const override {
    const auto* attributes = cardConfig.Attributes(tier.ZeroBasedValue());
    return std::make_shared<Core::Attributes::AttributesController>(
        team_, attributes ? *attributes : std::vector<Core::Attributes::AttributeValue>{},
        cardConfig.CompoundAttributesRelationshipConfig(), logger_, stage_);
  }

 private:
  Core::Units::Teams::Teams team_;
  std::shared_ptr<BrannicGames::ILogger> logger_;
  std::shared_ptr<IStageService> stage_;
};

template <class T>
std::shared_ptr<T> Load(EngineHost& host, const std::string& address) {
  auto load = host.Content().LoadAssetAsync<T>(address);
  host.StepFrame();
  return load.GetResult();
}

}  // namespace

bool RosterCardService::TryGetUnitCard(const UnitCardConfig& config, std::shared_ptr<UnitCard>& card) const {
  auto found = cards.find(config.ID());
  if (found == cards.end()) return false;
  card = found->second;
  return true;
}

RosterBattle::RosterBattle(int columns, int rows) : grid(std::make_shared<RosterGrid>(columns, rows)) {
  host_ = std::make_unique<EngineHost>();

  auto services = RegisterBattleServices(*host_, logger, stage, grid, cards, units);
  states = services.states;
  entities = services.entities;

  for (const char* id : {"002", "003", "004"}) {
    auto config = Load<UnitCardConfig>(*host_, std::string("cards/") + id);
    configs_[config->ID()] = config;
    cards->cards[config->ID()] = std::make_shared<UnitCard>(config);
  }

  board_ = Engine::GameObject::Create("Board");
  auto* agents = board_->AddComponent<Engine::AgentSystem>();
  playerParent_ = Engine::GameObject::Create("Player Units", board_);
  enemiesParent_ = Engine::GameObject::Create("Enemy Units", board_);
  units->SetReferenceToTeamParents(&playerParent_->transform(), &enemiesParent_->transform());
  units->SetReferenceToAgentSystem(agents);

  GameServices::SetInitialized();
  SetState(GameStateNames::PlayerGridPreparation);
}

RosterBattle::~RosterBattle() { host_.reset(); }

RosterBattle::BoardUnit* RosterBattle::Spawn(const std::string& cardId, Team team, Engine::Vector2Int cell) {
  BoardUnitArgs args(cell, std::make_shared<FlatProgression>(team, logger, stage), 0, configs_.at(cardId));
  auto spawn = units->SpawnBoardUnit(args, team, Core::Units::BoardUnitSpawnOrigin::Room, std::nullopt);
  if (!spawn.IsCompleted()) {
    ADD_FAILURE() << "the spawn of " << cardId << " did not finish at once";
    return nullptr;
  }
  return spawn.GetResult().Get();
}

RoomOutcome RosterBattle::Fight(int maxFrames) {
  RoomOutcome outcome;
  SetState(GameStateNames::Combat);
  outcome.frames = host_->StepUntil([this] { return !units->BothTeamsHaveUnits(); }, maxFrames);
  outcome.decided = outcome.frames >= 0;
  if (!outcome.decided) return outcome;
  outcome.won = units->AreThereUnitsFromTeam(Team::Player);
  // The stage ends the encounter before it leaves the fight.
  stage->onEncounterFinished.Invoke();
  SetState(outcome.won ? GameStateNames::RoomVictory : GameStateNames::RoomDefeat);
  for (Team team : {Team::Player, Team::Enemies}) {
    for (BoardUnit* unit : units->GetTeamUnits(team, nullptr, true)) {
      const float health = unit->AttributesController()->GetAttributeValue(Core::Attributes::AttributeType::HealthCurrent);
      // Without the engine's instance id, which differs from one run to the next.
      const std::string& name = unit->gameObject().name();
      outcome.survivors.push_back(name.substr(0, name.rfind(" (id:")) + ": " + Engine::Format("{0:F3}", health));
    }
  }
  // Let what the end of the room started (deaths, destroyed entities) run out.
  host_->StepFrames(180);
  return outcome;
}

void RosterBattle::SetState(GameStateNames state) {
  auto change = states->SetState(state);
  if (!change.IsCompleted()) ADD_FAILURE() << "the state change did not finish at once";
  change.GetResult();
}

}  // namespace Vantorel::Testing::Scenarios
