/*
 * Builds a small fight for the AI tests. The AIWorld constructor writes a temporary content
 * folder, starts an engine host over it, registers the battle services, loads the Striker card and
 * the default graph from that folder, and lays out the board. Spawn then turns the loaded card
 * into units, whose strikes go through StrikeAbility::Cast and raise the counter behind Strikes().
 * That counter is static, so it is shared between worlds and set back to 0 by each new one. The
 * order of the constructor matters: types and files must be in place before the host loads them.
 */
#include "platform/storage/StoragePaths.hpp"
#include "tests/battle/ai/AIWorld.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "app_core/game_states/GameState.hpp"
#include "app_core/service_locator/GameServices.hpp"
#include "battle/ai/GraphContainerAsset.hpp"
#include "battle/attributes/AttributesController.hpp"
#include "battle/attributes/IHasAttributes.hpp"
#include "battle/cards/BoardUnitArgs.hpp"
#include "battle/cards/UnitCard.hpp"
#include "battle/entities/Entity.hpp"
#include "platform/content/FieldReader.hpp"
#include "platform/core/TypeRegistry.hpp"
#include "tests/support/battle/BattleServices.hpp"
#include "tests/support/battle/FlatProgression.hpp"

namespace Vantorel::Testing::AI {
namespace {

namespace fs = std::filesystem;
using Core::Attributes::AttributeType;
using ServiceLocator::GameServices;

// The source of the copied files. Nothing here writes to it; edited templates go to the world's
// temporary folder.
const fs::path kContent = Engine::StoragePaths::DefaultStreamingAssetsPath();

// Takes kStrikeDamage health from the target at once.
class StrikeAbility final : public IAbility {
 public:
  Engine::Event<>& OnCast() override { return onCast_; }
  Engine::Event<>& OnHit() override { return onHit_; }
  Engine::Event<>& OnApplyEffects() override { return onApplyEffects_; }
  Engine::Event<>& OnCastChainAbility() override { return onChain_; }
  Engine::Task<void> Cast(Engine::Ref<Core::Entities::Entity> actor, Engine::Ref<Core::Entities::Entity> target) override;
  std::shared_ptr<System::Metadata::Metadata> ViewMetadata() const override { return nullptr; }

 private:
  Engine::Event<> onCast_, onHit_, onApplyEffects_, onChain_;
};

// OnCast is raised before the target is looked at, so a cast at a target without attributes still
// counts as a cast but neither strikes nor raises OnHit. The work is done by the time the method
// returns, hence the completed task. The apply-effects and chain events are not raised by a cast.
Engine::Task<void> StrikeAbility::Cast(Engine::Ref<Core::Entities::Entity>, Engine::Ref<Core::Entities::Entity> target) {
  onCast_.Invoke();
  if (auto* hit = dynamic_cast<Core::Attributes::IHasAttributes*>(target.Get())) {
    // Counted before the health changes, so a listener to that change already reads the new count.
    ++AIWorld::Strikes();
    hit->AttributesController()->ModifyAttribute(AttributeType::HealthCurrent, -AIWorld::kStrikeDamage);
    onHit_.Invoke();
  }
  return Engine::Tasks::CompletedTask();
}

// {"$type": "AITestStrikeAbilityConfig"}
class StrikeAbilityConfig final : public Engine::Asset, public IAbilityConfig {
 public:
  // A new ability for each call, so two actions with the same config do not share their events.
  // The metadata is ignored.
  std::shared_ptr<IAbility> GetAbility(std::shared_ptr<System::Metadata::Metadata>) const override {
    return std::make_shared<StrikeAbility>();
  }
};

// A missing file throws with its path here; otherwise the parser would see an empty stream and
// report a syntax error without naming the file.
nlohmann::json ReadJson(const fs::path& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  return nlohmann::json::parse(in);
}

// An ofstream does not create folders, so the parents are made first. The stream is a temporary:
// it is flushed and closed by the end of its statement, and the file is complete when the method
// returns.
void WriteJson(const fs::path& path, const nlohmann::json& json) {
  fs::create_directories(path.parent_path());
  std::ofstream(path) << json.dump(2);
}

// Fills the folder the host will read: graphs and the ability template are copied unchanged, the
// board unit's template is edited on its way, and the Striker card is written from scratch. The
// options end up in two places, the chase timeout in the template and the cast range in the card.
void WriteContent(const fs::path& root, const AIWorldOptions& options) {
  fs::copy(kContent / "Graphs", root / "Graphs", fs::copy_options::recursive);
  fs::create_directories(root / "Templates");
  fs::copy(kContent / "Templates" / "AbilityEntity.json", root / "Templates" / "AbilityEntity.json");
  nlohmann::json boardUnit = ReadJson(kContent / "Templates" / "BoardUnit.json");
  // By reference, so the edits land in boardUnit, which is written out after the loop.
  for (auto& component : boardUnit["root"]["components"]) {
    if (component["$type"] == "NavMeshAgent") component["radius"] = 0.5;
    if (component["$type"] != "BoardUnit") continue;
    // Spawned units get the AI type that AI() casts to; with another type here, AI() and SetUp
    // would throw.
    component["aiBehaviour"] = {{"$type", "AIBehaviourGraph"}};
    component["behaviour"] = {{"$ref", "graphs/DefaultUnitBehaviour"}};
    component["hasChaseTimeout"] = options.hasChaseTimeout;
    component["secondsToTimeoutChase"] = options.secondsToTimeoutChase;
  }
  WriteJson(root / "Templates" / "BoardUnit.json", boardUnit);

  const nlohmann::json attributes = nlohmann::json::array({{{"Type", 100}, {"Value", 100}},
                                                           {{"Type", 150}, {"Value", 0}},
                                                           {{"Type", 200}, {"Value", 10}},
                                                           {{"Type", 400}, {"Value", 2}},
                                                           {{"Type", 500}, {"Value", 100}}});
  // The "$type" of abilityConfig has to match the name given in RegisterTestTypes, letter for
  // letter, for the loader to find StrikeAbilityConfig.
  const nlohmann::json strike = {{"combatActionConfig",
                                  {{"$type", "CombatActionConfig"},
                                   {"castArgs", {{"requiresMana", false}, {"castRange", options.castRange}}},
                                   {"targetingType", 200},
                                   {"targetingAttributeScope", 1},
                                   {"calculatedAttributeType", 10000},
                                   {"targetingPreference", 100}}},
                                 {"abilityConfig", {{"$type", "AITestStrikeAbilityConfig"}}}};
  nlohmann::json tiers = nlohmann::json::array();
  // Four tiers with the same attributes and actions, so the tier passed to Spawn does not change
  // the card data a unit gets. The strike is listed twice to give both basic actions.
  for (int tier = 0; tier < 4; ++tier) tiers.push_back({{"attributes", attributes}, {"combatActionArgs", {strike, strike}}});
  // Attributes 110 and 510 are missing from the tiers' lists because they are compound: the last
  // block ties them to 100 and 500, which the lists do hold.
  WriteJson(root / "Test" / "S01.json",
            {{"$type", "UnitCardConfig"},
             {"address", "test/S01"},
             {"id", "S01"},
             {"cardName", "Striker"},
             {"manaConfig", {{"manaPerHit", 10}, {"manaWhenHit", 5}, {"manaOvertime", 1}, {"manaInitialPercentage", 0.0}}},
             {"unitTierArgs", tiers},
             {"compoundAttributesConfig",
              {{"CompoundAttributes",
                {{{"Attribute", 110}, {"CompoundAttribute", 100}}, {{"Attribute", 510}, {"CompoundAttribute", 500}}}}}}});
}

// The game's own types come with the engine host's start-up.
void RegisterTestTypes() {
  // The registry is a single shared instance, and this runs again for each world a test program
  // makes.
  Engine::TypeRegistry::Instance().Register<StrikeAbilityConfig>("AITestStrikeAbilityConfig");
}

// Answers every asset reference with one graph asset made in code.
class OneGraphContext final : public Engine::IFieldContext {
 public:
  // Assigning through GraphContainer& replaces just the graph part of the asset and leaves its
  // Asset part as constructed. The graph is copied, so the caller's may go afterwards.
  explicit OneGraphContext(const GraphContainer& graph)
      : asset_(std::make_shared<CoreGameplay::GraphContainerAsset>()) {
    static_cast<GraphContainer&>(*asset_) = graph;
  }
  Engine::Object* FindLocal(std::int64_t) const override { return nullptr; }
  // The address is ignored, which is why SetTemplateGraph can name a graph that exists nowhere.
  std::shared_ptr<Engine::Asset> LoadReferencedAsset(const std::string&) override { return asset_; }

 private:
  std::shared_ptr<CoreGameplay::GraphContainerAsset> asset_;
};

// One frame is stepped between starting the load and reading it, so this suits assets that finish
// loading within a single frame.
template <class T>
std::shared_ptr<T> Load(EngineHost& host, const std::string& address) {
  auto load = host.Content().LoadAssetAsync<T>(address);
  host.StepFrame();
  return load.GetResult();
}

}  // namespace

// Cell (2, 1) gives (2.5, 1.5, 0); flooring that in FromWorldPositionToCellIndex gives (2, 1)
// again.
Engine::Vector3 AIGrid::FromCellIndexToCellCenterWorldPosition(Engine::Vector2Int cell) const {
  return {static_cast<float>(cell.x) + 0.5f, static_cast<float>(cell.y) + 0.5f, 0.0f};
}

// The upper limit comes first. Both are centres of corner cells, (5, 3) and (0, 0), not the outer
// edges at 6 and 4.
std::pair<Engine::Vector2, Engine::Vector2> AIGrid::GetGridLimitsInWorldPosition() const {
  return {{5.5f, 3.5f}, {0.5f, 0.5f}};
}

AIWorld::AIWorld(AIWorldOptions options) {
  RegisterTestTypes();
  WriteContent(folder.Path(), options);
  // The counter outlives a world, so strikes of an earlier test would otherwise be counted in this
  // one.
  Strikes() = 0;

  host_ = std::make_unique<EngineHost>(folder.Path());

  auto services = RegisterBattleServices(*host_, logger, stage, grid, cards, units);
  states = services.states;
  entities = services.entities;

  striker_ = Load<UnitCardConfig>(*host_, "test/S01");
  // The catalogue is keyed by the card's own ID, so the config has to be loaded before the entry
  // can be made.
  cards->cards[striker_->ID()] = std::make_shared<UnitCard>(striker_);
  defaultGraph_ = Load<CoreGameplay::GraphContainerAsset>(*host_, "graphs/DefaultUnitBehaviour");

  board = Engine::GameObject::Create("Board");
  agents = board->AddComponent<Engine::AgentSystem>();
  playerParent_ = Engine::GameObject::Create("Player Units", board);
  enemiesParent_ = Engine::GameObject::Create("Enemy Units", board);
  units->SetReferenceToTeamParents(&playerParent_->transform(), &enemiesParent_->transform());
  units->SetReferenceToAgentSystem(agents);

  GameServices::SetInitialized();
  // Drops the lines logged during set-up, so a test finds just those of its own actions.
  logger->Clear();
}

// Ends the engine while the other members still exist. Left to the implicit order, striker_,
// declared after host_, would be released before it.
AIWorld::~AIWorld() { host_.reset(); }

// Returned by reference so that Cast can raise it and the constructor can reset it. Being static,
// it can be reached by an ability that knows no world.
int& AIWorld::Strikes() {
  static int strikes = 0;
  return strikes;
}

// Each unit is a Striker with a progression of its own. When the spawn is still pending, the
// failure is recorded without ending the test and null is returned, so callers should check the
// pointer.
AIWorld::BoardUnit* AIWorld::Spawn(Team team, Engine::Vector2Int cell, int tier) {
  BoardUnitArgs args(cell, std::make_shared<FlatProgression>(team, logger, stage), tier, striker_);
  auto spawn = units->SpawnBoardUnit(args, team, Core::Units::BoardUnitSpawnOrigin::Room, std::nullopt);
  if (!spawn.IsCompleted()) {
    ADD_FAILURE() << "the spawn did not finish at once";
    return nullptr;
  }
  return spawn.GetResult().Get();
}

void AIWorld::SetState(GameStateNames state) {
  auto change = states->SetState(state);
  if (!change.IsCompleted()) ADD_FAILURE() << "the state change did not finish at once";
  change.GetResult();
}

AIWorld::AIBehaviourGraph& AIWorld::AI(BoardUnit& unit) {
  auto* ai = dynamic_cast<AIBehaviourGraph*>(unit.AIBehaviour());
  if (!ai) throw std::logic_error("the unit's AI is not the behaviour-graph AI");
  return *ai;
}

// Hands the graph straight to the AI, without touching the unit's template graph.
AIWorld::AIBehaviourGraph& AIWorld::SetUp(BoardUnit& unit, std::shared_ptr<const GraphContainer> graph) {
  AIBehaviourGraph& ai = AI(unit);
  ai.SetupAI(Engine::Ref<BoardUnit>(&unit), Engine::Ref<Engine::NavMeshAgent>(unit.Agent()),
             unit.GetCombatActionController(), std::move(graph), {});
  return ai;
}

// Reads a one-field JSON into the existing unit. The reference in it is resolved by the local
// context, which lives just for this call.
void AIWorld::SetTemplateGraph(BoardUnit& unit, const GraphContainer& graph) {
  OneGraphContext context(graph);
  const nlohmann::json fields = {{"behaviour", {{"$ref", "graphs/InCode"}}}};
  unit.Deserialize(Engine::FieldReader(fields, &context, "a graph made in code"));
}

// The field list is "[]" because the node has no tasks: a graph whose tasks and field dictionaries
// differ in number is refused at load.
std::shared_ptr<const GraphContainer> AIWorld::IdleGraph() {
  return std::make_shared<GraphContainer>(GraphContainer::FromJson(nlohmann::json::parse(R"({
    "SerializedNodes": [{"guid": "entry", "entryPoint": true, "behaviorDatas": [], "serializedFieldsJson": "[]"}]
  })")));
}

// Makes a new config for each call, so changing one action's targeting leaves the others alone.
std::shared_ptr<Core::CombatActions::CombatAction> TargetingAction(Core::Units::TargetingType type,
                                                                   Core::Units::TargetingAttributeScope scope,
                                                                   Core::Units::TargetingPreference preference,
                                                                   Core::Attributes::AttributeType attribute,
                                                                   Core::Units::CalculatedAttributeType calculated,
                                                                   float castRange,
                                                                   Core::Units::Teams::RelativeTeams relativeTeam) {
  auto config = std::make_shared<Core::CombatActions::CombatActionConfig>();
  config->targetRelativeTeam = relativeTeam;
  config->castArgs.castRange = castRange;
  config->targetingType = type;
  config->targetingAttributeScope = scope;
  config->targetingPreference = preference;
  config->attributeType = attribute;
  config->calculatedAttributeType = calculated;
  return std::make_shared<Core::CombatActions::CombatAction>(config, nullptr);
}

}  // namespace Vantorel::Testing::AI
