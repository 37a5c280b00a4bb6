/*
 * Builds a small battle world for unit tests from a temporary content folder. The constructor
 * writes the content first, starts the engine host over it, registers the battle services, loads
 * the cards and finally creates the board objects the units hang from. Each step uses what the one
 * before it left, so the order matters. Spawn, Args and Card then work from the configs loaded
 * here, while the recorded casts live in a shared list that is emptied at both ends of a world's
 * life.
 */
#include "platform/storage/StoragePaths.hpp"
#include "tests/battle/units/UnitWorld.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "app_core/game_states/GameState.hpp"
#include "app_core/service_locator/GameServices.hpp"
#include "battle/attributes/AttributesController.hpp"
#include "battle/cards/BoardUnitArgs.hpp"
#include "battle/cards/UnitCard.hpp"
#include "platform/core/TypeRegistry.hpp"
#include "tests/battle/units/RecordingAbility.hpp"
#include "tests/support/battle/BattleServices.hpp"

namespace Vantorel::Testing::Units {
namespace {

namespace fs = std::filesystem;
using ServiceLocator::GameServices;

// Worked out once, while the program's statics are initialised, and used as the source of each
// copy below; nothing is written to it.
const fs::path kContent = Engine::StoragePaths::DefaultStreamingAssetsPath();

nlohmann::json ReadJson(const fs::path& path) {
  std::ifstream in(path);
  // Stops with the path in the message; without this check a missing file would surface as a JSON
  // parse error that names no file.
  if (!in) throw std::runtime_error("cannot read " + path.string());
  return nlohmann::json::parse(in);
}

void WriteJson(const fs::path& path, const nlohmann::json& json) {
  // An ofstream does not create folders, so the parent is made first. This is also what creates
  // "Test" on the first write into it.
  fs::create_directories(path.parent_path());
  std::ofstream(path) << json.dump(2);
}

// The game's own templates and cards, with every board unit's AI replaced by the recording one
// and its behaviour graph by an empty one.
void CopyGameContent(const fs::path& root) {
  // The address "test/graph" is the one the board unit's "$ref" names further down; change both
  // together.
  WriteJson(root / "Test" / "Graph.json", {{"$type", "TestBehaviourGraph"}, {"address", "test/graph"}});
  // The cards' actions and abilities and what those name.
  for (const char* folder : {"Cards", "CombatActions", "Abilities", "Effects"}) {
    fs::copy(kContent / folder, root / folder, fs::copy_options::recursive);
  }
  // Copying a file into a folder that does not exist fails, so "Templates" is made before the
  // single files go in. Its other templates are left out.
  fs::create_directories(root / "Templates");
  fs::copy(kContent / "Templates" / "AbilityEntity.json", root / "Templates" / "AbilityEntity.json");
  fs::copy(kContent / "Templates" / "DebugCircle.json", root / "Templates" / "DebugCircle.json");
  nlohmann::json boardUnit = ReadJson(kContent / "Templates" / "BoardUnit.json");
  for (auto& component : boardUnit["root"]["components"]) {
    if (component["$type"] != "BoardUnit") continue;
    // Assigning a whole new object drops every field of the former AI, so none of its settings
    // reach RecordingAI.
    component["aiBehaviour"] = {{"$type", "RecordingAI"}};
    component["behaviour"] = {{"$ref", "test/graph"}};
  }
  WriteJson(root / "Templates" / "BoardUnit.json", boardUnit);
}

// One entry of a card's combatActionArgs. The ability string ends up as the id of the recording
// ability, so it is the text a test finds in RecordedCast::ability.
nlohmann::json Action(bool requiresMana, const std::string& ability) {
  return {{"combatActionConfig",
           {{"$type", "CombatActionConfig"},
            {"castArgs", {{"requiresMana", requiresMana}, {"castRange", 1.0}}},
            {"targetingType", 200},
            {"targetingAttributeScope", 1}}},
          {"abilityConfig", {{"$type", "RecordingAbilityConfig"}, {"id", ability}}}};
}

nlohmann::json TestCard(const std::string& id, const std::string& name, nlohmann::json actions, nlohmann::json mana) {
  nlohmann::json attributes = nlohmann::json::array(
      {{{"Type", 100}, {"Value", 100}}, {{"Type", 200}, {"Value", 10}}, {{"Type", 400}, {"Value", 2}}, {{"Type", 500}, {"Value", 100}}});
  nlohmann::json tiers = nlohmann::json::array();
  // All four tiers are identical, so a unit spawned at tier 0 or tier 3 gets the same attributes
  // and actions from its card.
  for (int tier = 0; tier < 4; ++tier) tiers.push_back({{"attributes", attributes}, {"combatActionArgs", actions}});
  return {{"$type", "UnitCardConfig"},
          {"address", "test/" + id},
          {"id", id},
          {"cardName", name},
          {"manaConfig", mana},
          {"unitTierArgs", tiers},
          {"compoundAttributesConfig",
           {{"CompoundAttributes",
             {{{"Attribute", 110}, {"CompoundAttribute", 100}}, {{"Attribute", 510}, {"CompoundAttribute", 500}}}}}}};
}

void WriteTestCards(const fs::path& root) {
  // json::array keeps the single action inside a list; plain braces around one json value may
  // yield the value itself instead of a one-element array.
  WriteJson(root / "Test" / "T01.json",
            TestCard("T01", "Dummy", nlohmann::json::array({Action(false, "poke")}),
                     {{"manaPerHit", 10}, {"manaWhenHit", 5}, {"manaOvertime", 1}, {"manaInitialPercentage", 0.5}}));
  WriteJson(root / "Test" / "T02.json",
            TestCard("T02", "Duelist", nlohmann::json::array({Action(false, "strike"), Action(true, "burst")}),
                     {{"manaPerHit", 10}, {"manaWhenHit", 5}, {"manaOvertime", 1}, {"manaInitialPercentage", 0.5}}));
}

void RegisterTestTypes() {
  // The game's own types come with the engine host's start-up.
  auto& registry = Engine::TypeRegistry::Instance();
  registry.Register<RecordingAI, Core::Units::AI::IAI>("RecordingAI");
  registry.Register<RecordingAbilityConfig>("RecordingAbilityConfig");
  registry.Register<TestBehaviourGraph>("TestBehaviourGraph");
}

}  // namespace

// Extra content runs after the standard files are written, so it can overwrite them, and before
// the host is created, so the host sees the result. An empty function is skipped, because calling
// one throws.
UnitWorld::UnitWorld(const std::function<void(const std::filesystem::path& root)>& extraContent) {
  RegisterTestTypes();
  CopyGameContent(folder.Path());
  WriteTestCards(folder.Path());
  if (extraContent) extraContent(folder.Path());
  RecordedCasts().clear();

  host_ = std::make_unique<EngineHost>(folder.Path());

  // The fixture keeps its own pointers to the objects it passes in, which lets a test inspect the
  // same logger, stage and grid the services use. The state and entity services come back from the
  // call.
  auto services = RegisterBattleServices(*host_, logger, stage, grid, cards, units);
  states = services.states;
  entities = services.entities;

  for (const char* address : {"cards/002", "test/T01", "test/T02"}) {
    auto load = host_->Content().LoadAssetAsync<UnitCardConfig>(address);
    // The load gets one frame to finish before its result is read.
    host_->StepFrame();
    auto config = load.GetResult();
    // The key is the config's own id, not the address it was loaded from: "test/T01" is found as
    // "T01". The catalog entry shares the same config object.
    configs_[config->ID()] = config;
    cards->cards[config->ID()] = std::make_shared<UnitCard>(config);
  }

  board = Engine::GameObject::Create("Board");
  agents = board->AddComponent<Engine::AgentSystem>();
  playerParent = Engine::GameObject::Create("Player Units", board);
  enemiesParent = Engine::GameObject::Create("Enemy Units", board);
  // The units service receives pointers into these objects, so the parents and the agent system
  // have to exist by now and before the first Spawn.
  units->SetReferenceToTeamParents(&playerParent->transform(), &enemiesParent->transform());
  units->SetReferenceToAgentSystem(agents);

  GameServices::SetInitialized();
  // Drops whatever the set-up logged, so a test reads just the lines its own actions cause.
  logger->Clear();
}

UnitWorld::~UnitWorld() {
  // Ends the host while the logger, services, configs and content folder are still alive; left to
  // member order, the configs would go before it. The casts are cleared afterwards, so rows added
  // while the host ends go too.
  host_.reset();
  RecordedCasts().clear();
}

// An id that was not loaded by the constructor throws std::out_of_range.
std::shared_ptr<UnitCardConfig> UnitWorld::Card(const std::string& id) const { return configs_.at(id); }

BoardUnitArgs UnitWorld::Args(const std::string& cardId, Engine::Vector2Int cell, int tier) const {
  // Carries no progression, unlike the arguments Spawn builds for itself.
  return BoardUnitArgs(cell, nullptr, tier, Card(cardId));
}

UnitWorld::BoardUnit* UnitWorld::Spawn(const std::string& cardId, Team team, Engine::Vector2Int cell, int tier,
                                       Core::Units::BoardUnitSpawnOrigin origin) {
  // The progression text takes a different form for each side.
  const std::string text = team == Team::Player ? "L1-R1" : "cP:1-rP:1";
  BoardUnitArgs args(cell, std::make_shared<FlatProgression>(team, text, logger, stage), tier, Card(cardId));
  auto spawn = units->SpawnBoardUnit(args, team, origin, std::nullopt);
  // An unfinished spawn marks the test as failed but does not stop it, so the caller gets a null
  // pointer. ADD_FAILURE is used because FAIL cannot return from a function with a result.
  if (!spawn.IsCompleted()) {
    ADD_FAILURE() << "the spawn of " << cardId << " did not finish at once";
    return nullptr;
  }
  return spawn.GetResult().Get();
}

void UnitWorld::SetState(GameStateNames state) {
  auto change = states->SetState(state);
  if (!change.IsCompleted()) ADD_FAILURE() << "the state change did not finish at once";
  change.GetResult();
}

RecordingAI& UnitWorld::AI(BoardUnit& unit) {
  // The cast gives null for a unit without an AI or with another kind, for instance when extra
  // content replaced the board-unit template; the throw keeps a null from becoming a reference.
  auto* ai = dynamic_cast<RecordingAI*>(unit.AIBehaviour());
  if (!ai) throw std::logic_error("the unit has no recording AI");
  return *ai;
}

}  // namespace Vantorel::Testing::Units
