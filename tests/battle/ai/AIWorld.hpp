#pragma once

#include <cmath>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app_core/game_states/GameStateNames.hpp"
#include "app_core/game_states/GameStatesService.hpp"
#include "battle/ai/AIBehaviourGraph.hpp"
#include "battle/combat_actions/CombatAction.hpp"
#include "battle/graph/GraphContainer.hpp"
#include "battle/units/EntityService.hpp"
#include "tests/support/battle/GridWithoutPlacement.hpp"
#include "battle/units/BoardUnit.hpp"
#include "battle/units/BoardUnitsService.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/navigation/AgentSystem.hpp"
#include "tests/support/EngineHost.hpp"
#include "tests/support/ScopedGameServices.hpp"
#include "tests/support/TempFolder.hpp"
#include "tests/support/battle/CardCatalog.hpp"
#include "tests/support/battle/RecordingLogger.hpp"
#include "tests/support/battle/RecordingStageService.hpp"

namespace Vantorel::Testing::AI {

// A 6 × 4 grid: cell (x, y) has its centre at (x + 0.5, y + 0.5).
class AIGrid final : public GridWithoutPlacement {
 public:
  Engine::Vector3 FromCellIndexToCellCenterWorldPosition(Engine::Vector2Int cell) const override;
  std::pair<Engine::Vector2, Engine::Vector2> GetGridLimitsInWorldPosition() const override;
  Engine::Vector2Int FromWorldPositionToCellIndex(Engine::Vector3 world) const override {
    return {static_cast<int>(std::floor(world.x)), static_cast<int>(std::floor(world.y))};
  }
  std::vector<Engine::Vector2> GetPossiblePositionsByPriority(Core::Units::Teams::Teams, UnitRoles, bool) const override {
    return {};
  }
};

struct AIWorldOptions {
  bool hasChaseTimeout = true;
  float secondsToTimeoutChase = 2.0f;
  // Of the Striker's action.
  float castRange = 1.0f;
};

// A fight without the stage, with the real AI: the engine on a manual clock over a content
// folder holding the game's templates (the board unit's AI and graph named explicitly, its agent
// radius 0.5) and the game's default unit graph, and the services a unit reaches through the
// service locator. One test card, "S01" Striker: health 100, no armour, move speed 2, and two
// alike basic actions (the nearest enemy, cast range 1.0 unless told) that take 10 health at once.
class AIWorld {
 public:
  using Team = Core::Units::Teams::Teams;
  using BoardUnit = Core::Units::BoardUnit;
  using AIBehaviourGraph = CoreGameplay::AIBehaviourGraph;

  static constexpr float kStrikeDamage = 10.0f;

  explicit AIWorld(AIWorldOptions options = {});
  ~AIWorld();
  AIWorld(const AIWorld&) = delete;
  AIWorld& operator=(const AIWorld&) = delete;

  EngineHost& Host() { return *host_; }
  // Spawns through the board-units service and expects the spawn to finish at once.
  BoardUnit* Spawn(Team team, Engine::Vector2Int cell, int tier = 0);
  void SetState(GameStateNames state);
  static AIBehaviourGraph& AI(BoardUnit& unit);
  // The unit's AI set up with the unit's own parts and `graph`, as the fight would set it up.
  static AIBehaviourGraph& SetUp(BoardUnit& unit, std::shared_ptr<const GraphContainer> graph);
  // Makes `graph` the unit's template graph, as a template naming it would, so that the fight's
  // start sets the AI up with it. The graph skips the checks of a content load.
  static void SetTemplateGraph(BoardUnit& unit, const GraphContainer& graph);
  // Strikes dealt by the Striker's action so far.
  static int& Strikes();

  // The game's default unit graph, as the content loads it.
  std::shared_ptr<const GraphContainer> DefaultGraph() const { return defaultGraph_; }
  // A graph of one entry node without tasks: keeps an AI active without doing anything.
  static std::shared_ptr<const GraphContainer> IdleGraph();

  // A locator of the fight's own, the one found before back once the world is gone.
  ScopedGameServices locator;
  TempFolder folder;
  std::shared_ptr<RecordingLogger> logger = std::make_shared<RecordingLogger>();
  std::shared_ptr<RecordingStageService> stage = std::make_shared<RecordingStageService>();
  std::shared_ptr<AIGrid> grid = std::make_shared<AIGrid>();
  std::shared_ptr<CardCatalog> cards = std::make_shared<CardCatalog>();
  std::shared_ptr<Core::Units::BoardUnitsService> units = std::make_shared<Core::Units::BoardUnitsService>();
  std::shared_ptr<Core::Entities::EntityService> entities;
  std::shared_ptr<GameStatesService<GameStateNames>> states;
  Engine::GameObject* board = nullptr;
  Engine::AgentSystem* agents = nullptr;

 private:
  std::shared_ptr<const GraphContainer> defaultGraph_;
  std::unique_ptr<EngineHost> host_;
  std::shared_ptr<UnitCardConfig> striker_;
  Engine::GameObject* playerParent_ = nullptr;
  Engine::GameObject* enemiesParent_ = nullptr;
};

// A combat action of the given targeting, with no ability, for target searches.
std::shared_ptr<Core::CombatActions::CombatAction> TargetingAction(Core::Units::TargetingType type,
                                                                   Core::Units::TargetingAttributeScope scope,
                                                                   Core::Units::TargetingPreference preference,
                                                                   Core::Attributes::AttributeType attribute =
                                                                       Core::Attributes::AttributeType::HealthMax,
                                                                   Core::Units::CalculatedAttributeType calculated =
                                                                       Core::Units::CalculatedAttributeType::Distance,
                                                                   float castRange = 1.0f,
                                                                   Core::Units::Teams::RelativeTeams relativeTeam =
                                                                       Core::Units::Teams::RelativeTeams::OtherTeam);

}  // namespace Vantorel::Testing::AI
