/*
 * Builds the content and the running world that the unit view tests share. WriteViewContent writes
 * small JSON assets that refer to each other by address, from unit metadata to skeleton and
 * emitter templates and on to sprites and toasts. The constructor passes that writer to the unit
 * world, then registers the view service and loads the timed card, so both are ready before a test
 * can spawn. Spawn then steps frames until the unit exists, and the static lookups search below
 * that unit for its view, its skeleton and the animation now playing.
 */
#include "tests/battle_view/units/UnitViewWorld.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "app_core/service_locator/GameServices.hpp"
#include "battle/cards/BoardUnitArgs.hpp"
#include "battle/cards/UnitCard.hpp"
#include "battle_view/units/BoardUnitViewService.hpp"
#include "battle_view/units/IUnitsViewService.hpp"
#include "platform/storage/StoragePaths.hpp"
#include "tests/support/battle/FlatProgression.hpp"

namespace Vantorel::Testing::UnitViews {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Creates the parent folders first, because an ofstream does not. The stream is a temporary, so
// the file is closed and complete when the statement ends.
void WriteJson(const fs::path& path, const json& value) {
  fs::create_directories(path.parent_path());
  std::ofstream(path) << value.dump(2);
}

// Makes a one-second animation that lifts the body by 0.2 at its middle. An event, if named, also
// sits at 0.5, so it comes halfway through at whatever speed the animation plays: in a step of
// 0.25 s it fires after 0.125 s.
json OneSecond(const std::string& name, const char* eventName = nullptr, bool withEvents = true) {
  json animation = {{"name", name},
                    {"duration", 1},
                    {"bones", json::array({{{"bone", "body"},
                                            {"keys", json::array({{{"time", 0}}, {{"time", 0.5}, {"position", {0, 0.2}}}, {{"time", 1}}})}}})}};
  // Without events the animation is otherwise the same, so a silent skeleton differs from the
  // normal one in nothing but the missing events.
  if (eventName && withEvents) animation["events"] = json::array({{{"name", eventName}, {"time", 0.5}}});
  return animation;
}

json TestSkeleton(const std::string& address, bool withEvents) {
  // Lists are written with json::array because nlohmann turns a plain brace list into an object
  // when each element is a pair that starts with a string.
  json skins = json::array({{{"name", "default"},
                             {"attachments", json::array({{{"slot", "body"}, {"name", "body"}, {"sprite", "test/units/body"}}})}}});
  // The skins T0 to T3 exist by name but attach nothing of their own; the body sprite comes from
  // the default skin. There is one for each of the four tiers that TimedCard writes.
  for (int tier = 0; tier < 4; ++tier) skins.push_back({{"name", "T" + std::to_string(tier)}, {"attachments", json::array()}});
  json animations = json::array();
  for (const char* name : {"Idle", "Walk", "Victory", "Merge", "Stun", "Attack/Warmup", "Attack/Recover", "Skill/Warmup",
                           "Skill/Recover"}) {
    animations.push_back(OneSecond(name));
  }
  // Only these three animations carry an event. An animation name used by the view but absent from
  // both lists would not exist in the test skeletons.
  animations.push_back(OneSecond("Attack/Attack", "Hit", withEvents));
  animations.push_back(OneSecond("Skill/Skill", "Hit", withEvents));
  animations.push_back(OneSecond("Death", "Death", withEvents));
  return {{"$type", "SkeletonData"},
          {"address", address},
          {"bones", json::array({{{"name", "root"}}, {{"name", "body"}, {"parent", "root"}, {"position", {0, 0.5}}}})},
          {"slots", json::array({{{"name", "body"}, {"bone", "body"}, {"attachment", "body"}}})},
          {"skins", skins},
          {"animations", animations}};
}

// The numbers in "id" and "$id" link objects within one template, so other templates can use the
// same ones again. Here BoardUnitSkeleton points to the SkeletonAnimation listed after it.
json SkeletonTemplate(const std::string& address, const std::string& skeleton) {
  return {{"$type", "ObjectTemplate"},
          {"address", address},
          {"root",
           {{"name", "Skeleton"},
            {"id", 1},
            {"components", json::array({{{"$type", "BoardUnitSkeleton"}, {"skeletonAnimation", {{"$id", 2}}}},
                                        {{"$type", "SkeletonAnimation"}, {"id", 2}, {"skeletonData", skeleton}, {"sortingLayer", "Default"}}})}}}};
}

// Ties a unit id to its skeleton template. The units written with it share one emitter template,
// so they differ only in id and skeleton.
json Metadata(const std::string& id, const std::string& skeletonTemplate) {
  return {{"$type", "BoardUnitViewMetadata"},
          {"labels", json::array({"BoardUnitViewMetadata"})},
          {"Id", id},
          {"SkeletonTemplateReference", skeletonTemplate},
          {"EventEmitterTemplateReference", "test/units/emitter"}};
}

// Wires the unit's events to the FXManager in the same template. The ids have to agree across the
// whole function: 3 is the sound manager, 4 the FXManager that the bindings target, and 5 the
// child under which toasts appear.
json EmitterTemplate() {
  // With pass set, the event's argument goes on to the operation, as the damage amount does for a
  // toast. The death binding passes none, and the key is then left out.
  auto bind = [](const char* operation, bool pass) {
    json binding = {{"target", 4}, {"component", "FXManager"}, {"operation", operation}};
    if (pass) binding["passArgument"] = true;
    // The binding is wrapped in an array because each event field holds a list, even for a single
    // entry.
    return json::array({binding});
  };
  json emitter = {{"$type", "BoardUnitEventEmitter"},
                  {"sfxManager", {{"$id", 3}}},
                  {"onDamaged", bind("PlayDamageToastNumberFX", true)},
                  {"onHealed", bind("PlayHealToastNumberFX", true)},
                  {"onDebuffStarted", bind("PlayEffectFeedback", true)},
                  {"onDebuffFinished", bind("StopEffectFeedback", true)},
                  {"onDeath", bind("ResetEffectControllerOnDeath", false)}};
  return {{"$type", "ObjectTemplate"},
          {"address", "test/units/emitter"},
          {"root",
           {{"name", "Emitter"},
            {"id", 1},
            {"components", json::array({emitter,
                                        {{"$type", "BoardUnitSFXManager"}, {"id", 3}},
                                        {{"$type", "FXManager"}, {"id", 4}, {"damageNumber", "test/units/damage-toast"},
                                         {"healNumber", "test/units/heal-toast"}, {"textSpawnPoint", {{"$id", 5}}}}})},
            {"children", json::array({{{"name", "Toasts"}, {"id", 5}}})}}}};
}

// Damage and heal toasts are built alike and differ only in address, so they behave differently
// only through the operation that spawns them.
json ToastTemplate(const std::string& address) {
  return {{"$type", "ObjectTemplate"},
          {"address", address},
          {"root", {{"name", "Toast"}, {"components", json::array({{{"$type", "CombatToastController"}}})}}}};
}

// A card whose timing is easy to work out. At a power speed of 1, 0.5 attacks per second means 2 s
// between uses; the steps take 0.25 + 0.25 + 0.5 = 1 s, which leaves 1 s of idle. The skeleton
// animator tests expect these numbers, so a change here must be made there too.
json TimedCard() {
  json attributes = json::array({{{"Type", 100}, {"Value", 100}}, {{"Type", 200}, {"Value", 10}}, {{"Type", 300}, {"Value", 1}},
                                 {{"Type", 400}, {"Value", 2}}, {{"Type", 500}, {"Value", 100}}});
  json action = {{"combatActionConfig",
                  {{"$type", "CombatActionConfig"},
                   {"castArgs",
                    {{"requiresMana", false},
                     {"castRange", 1.0},
                     {"castTime",
                      {{"attacksPerSecond", 0.5}, {"basePreparationDuration", 0.25}, {"baseActionDuration", 0.25},
                       {"baseRecoveryDuration", 0.5}}}}},
                   {"targetingType", 200},
                   {"targetingAttributeScope", 1}}},
                 {"abilityConfig", {{"$type", "RecordingAbilityConfig"}, {"id", "timed"}}}};
  json tiers = json::array();
  // The four tiers are identical, so the tier a test spawns does not change the timing.
  for (int tier = 0; tier < 4; ++tier) tiers.push_back({{"attributes", attributes}, {"combatActionArgs", json::array({action})}});
  // The address must stay the one that the UnitViewWorld constructor loads.
  return {{"$type", "UnitCardConfig"},
          {"address", "test/T03"},
          {"id", "T03"},
          {"cardName", "Timer"},
          {"manaConfig", {{"manaPerHit", 10}, {"manaWhenHit", 5}, {"manaOvertime", 1}, {"manaInitialPercentage", 0.5}}},
          {"unitTierArgs", tiers},
          {"compoundAttributesConfig",
           {{"CompoundAttributes",
             json::array({{{"Attribute", 110}, {"CompoundAttribute", 100}}, {{"Attribute", 510}, {"CompoundAttribute", 500}}})}}}};
}

void WriteViewContent(const fs::path& root) {
  // Written directly and not through WriteJson, so the Test folder must already exist under root.
  std::ofstream(root / "Test" / "Body.svg") << "<svg/>";
  WriteJson(root / "Test" / "Body.json",
            {{"$type", "Sprite"}, {"address", "test/units/body"}, {"image", "Body.svg"}, {"size", {1, 1}}});
  WriteJson(root / "Test" / "Units" / "Skeleton.json", TestSkeleton("test/units/skeleton", true));
  // The silent skeleton has the same animations without events. T02 uses it, which lets tests see
  // how feedbacks end when no event comes.
  WriteJson(root / "Test" / "Units" / "SilentSkeleton.json", TestSkeleton("test/units/silent-skeleton", false));
  WriteJson(root / "Test" / "Units" / "SkeletonTemplate.json", SkeletonTemplate("test/units/skeleton-template", "test/units/skeleton"));
  WriteJson(root / "Test" / "Units" / "SilentTemplate.json",
            SkeletonTemplate("test/units/silent-template", "test/units/silent-skeleton"));
  WriteJson(root / "Test" / "Units" / "Emitter.json", EmitterTemplate());
  WriteJson(root / "Test" / "Units" / "DamageToast.json", ToastTemplate("test/units/damage-toast"));
  WriteJson(root / "Test" / "Units" / "HealToast.json", ToastTemplate("test/units/heal-toast"));
  WriteJson(root / "Test" / "Units" / "Icon.json",
            {{"$type", "ObjectTemplate"},
             {"address", "test/units/icon"},
             {"root", {{"name", "Icon"}, {"components", json::array({{{"$type", "Image"}}})}}}});
  // The two visuals have the same structure and differ in name and address, so a test can tell
  // which side's visual was created.
  for (const char* side : {"player", "enemy"}) {
    WriteJson(root / "Test" / "Abilities" / (std::string(side) + "-visual.json"),
              {{"$type", "ObjectTemplate"},
               {"address", std::string("test/abilities/") + side + "-visual"},
               {"root",
                {{"name", std::string(side) + "-visual"},
                 {"id", 1},
                 {"components", json::array({{{"$type", "AbilityVisual"}, {"eventEmitter", {{"$id", 2}}}, {"sfxManger", {{"$id", 3}}}},
                                             {{"$type", "AbilityEventEmitter"}, {"id", 2}},
                                             {{"$type", "AbilitySFXManger"}, {"id", 3}}})}}}});
  }
  WriteJson(root / "Test" / "Abilities" / "A1.json",
            {{"$type", "AbilityViewMetadata"}, {"labels", json::array({"AbilityViewMetadata"})}, {"Id", "A1"},
             {"VisualTemplateReference", "test/abilities/player-visual"},
             {"EnemiesVisualTemplateReference", "test/abilities/enemy-visual"}});
  // Unlike A1, A2 names no template for enemies, which provides the case where only the general
  // visual is given.
  WriteJson(root / "Test" / "Abilities" / "A2.json",
            {{"$type", "AbilityViewMetadata"}, {"labels", json::array({"AbilityViewMetadata"})}, {"Id", "A2"},
             {"VisualTemplateReference", "test/abilities/player-visual"}});
  WriteJson(root / "Test" / "Units" / "T01.json", Metadata("T01", "test/units/skeleton-template"));
  WriteJson(root / "Test" / "Units" / "T02.json", Metadata("T02", "test/units/silent-template"));
  WriteJson(root / "Test" / "Units" / "T03.json", Metadata("T03", "test/units/skeleton-template"));
  WriteJson(root / "Test" / "T03.json", TimedCard());
  // What the shipped stun's view metadata names (the effects come with the game's content): its
  // feedback template, and an icon in place of the game's art.
  fs::create_directories(root / "Units" / "Templates" / "FX");
  // Copies the real template from the game's content, so the tests depend on that file. fs::copy
  // throws if the source is missing or the target already exists.
  fs::copy(Engine::StoragePaths::DefaultStreamingAssetsPath() / "Units" / "Templates" / "FX" / "StunFeedback.json",
           root / "Units" / "Templates" / "FX" / "StunFeedback.json");
  // The address is the one the shipped metadata asks for, while the picture is the Body.svg
  // written above into the same folder.
  WriteJson(root / "Test" / "StarIcon.json",
            {{"$type", "Sprite"}, {"address", "Sprites/Icons/Star"}, {"image", "Body.svg"}, {"size", {1, 1}}});

}

}  // namespace

UnitViewWorld::UnitViewWorld() {
  // The writer is handed over at construction because the loads below read the assets it writes.
  world_ = std::make_unique<Units::UnitWorld>(WriteViewContent);
  // The service and the card load are both started before any frame is stepped, so they share the
  // same three frames. Their results are read straight after, so both must be complete by then.
  auto create = View::Units::BoardUnitViewService::Create();
  auto card = Host().Content().LoadAssetAsync<UnitCardConfig>("test/T03");
  Host().StepFrames(3);
  ServiceLocator::GameServices::RegisterService<View::Units::IUnitsViewService>(create.GetResult());
  timedCard_ = card.GetResult();
  world_->cards->cards["T03"] = std::make_shared<UnitCard>(timedCard_);
  // Drops what was logged during the set-up, so a test sees only its own messages.
  world_->logger->Clear();
}

UnitViewWorld::~UnitViewWorld() = default;

// Only starts the spawn and steps no frame, so a test can act while it is still under way.
Engine::Task<Engine::Ref<UnitViewWorld::BoardUnit>> UnitViewWorld::StartSpawn(const std::string& cardId, Team team, int tier,
                                                                             Engine::Vector2Int cell) {
  const std::string text = team == Team::Player ? "L1-R1" : "cP:1-rP:1";
  // T03 is not looked up through Card(); its config is the one kept by the constructor.
  auto config = cardId == "T03" ? timedCard_ : world_->Card(cardId);
  BoardUnitArgs args(cell, std::make_shared<FlatProgression>(team, text, world_->logger, world_->stage), tier, config);
  return world_->units->SpawnBoardUnit(args, team, Core::Units::BoardUnitSpawnOrigin::Summon, std::nullopt);
}

// Steps up to 60 frames, one second, for the spawn to finish. On a timeout it records a test
// failure that does not stop the test and returns null, so callers must be ready for that. The
// caller does not own the returned pointer, and the unit's emitter may still be loading.
UnitViewWorld::BoardUnit* UnitViewWorld::Spawn(const std::string& cardId, Team team, int tier, Engine::Vector2Int cell) {
  auto spawn = StartSpawn(cardId, team, tier, cell);
  if (Host().StepUntil([&] { return spawn.IsCompleted(); }, 60) < 0) {
    ADD_FAILURE() << "the spawn of " << cardId << " did not finish";
    return nullptr;
  }
  return spawn.GetResult().Get();
}

View::Units::BoardUnitView* UnitViewWorld::ViewOf(BoardUnit& unit) {
  return unit.GetComponentInChildren<View::Units::BoardUnitView>(true);
}

Engine::SkeletonAnimation* UnitViewWorld::SkeletonOf(BoardUnit& unit) {
  return unit.GetComponentInChildren<Engine::SkeletonAnimation>(true);
}

// Gives an empty string when there is no skeleton, no animation state or nothing on track 0, so a
// test can call it in any frame and compare names without checking for null.
std::string UnitViewWorld::TrackZero(BoardUnit& unit) {
  auto* skeleton = SkeletonOf(unit);
  auto entry = skeleton && skeleton->state() ? skeleton->state()->GetCurrent(0) : nullptr;
  return entry ? entry->AnimationName() : std::string();
}

}  // namespace Vantorel::Testing::UnitViews
