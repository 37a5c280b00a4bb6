/*
 * Loads ability and status effect configurations by address through a real engine host and checks
 * what is reported on the way. ContentWorld ties the parts together: it puts a recording logger
 * into the shared service locator, starts a host over a folder and steps it to finish loads. The
 * tests cover the game's own content, which must load without complaint, and small documents
 * written to a temporary folder, each with a fault whose message is checked.
 */
#include <gtest/gtest.h>
#include "platform/storage/StoragePaths.hpp"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app_core/service_locator/GameServices.hpp"
#include "battle/abilities/Ability.hpp"
#include "battle/ability_configs/AbilityConfig.hpp"
#include "battle/abilities/AbilityFactory.hpp"
#include "battle/effect_configs/StatusEffectConfig.hpp"
#include "platform/log/Log.hpp"
#include "tests/support/EngineHost.hpp"
#include "tests/support/TempFolder.hpp"
#include "tests/support/battle/RecordingLogger.hpp"

namespace Vantorel::Testing::Abilities {
namespace {

using Level = RecordingLogger::Level;

// The content of a folder loaded by address, with the game's logger stood in for.
struct ContentWorld {
  explicit ContentWorld(const std::filesystem::path& root) {
    // Whatever an earlier test left in the static locator goes first. The logger is then
    // registered before the host exists, so that complaints made from the host's start onwards can
    // reach the recorder.
    ServiceLocator::GameServices::Clear();
    ServiceLocator::GameServices::RegisterService<BrannicGames::ILogger>(logger);
    host = std::make_unique<EngineHost>(root);
  }
  ~ContentWorld() {
    // The host goes down while its services are still registered; clearing first would leave its
    // teardown without a logger.
    host.reset();
    ServiceLocator::GameServices::Clear();
  }

  template <class T>
  Engine::Task<std::shared_ptr<T>> Load(const std::string& address) {
    auto load = host->Content().LoadAssetAsync<T>(address);
    // One frame is expected to finish the load. The task is returned either way, so callers check
    // IsCompleted before they take the result.
    host->StepFrame();
    return load;
  }

  // Initialised before the constructor body runs, which already registers it.
  std::shared_ptr<RecordingLogger> logger = std::make_shared<RecordingLogger>();
  std::unique_ptr<EngineHost> host;
};

void Write(const TempFolder& folder, const std::string& file, const std::string& json) {
  std::ofstream(folder.Path() / file) << json;
}

TEST(AbilityContent, EveryAbilityOfTheGameLoadsAndBuildsWithoutAComplaint) {
  Engine::ScopedLogCapture capture;
  ContentWorld world(Engine::StoragePaths::DefaultStreamingAssetsPath());
  int built = 0;
  for (const Engine::ContentEntry& entry : world.host->Content().Entries()) {
    // The folder holds other kinds of content too; only abilities are built here.
    if (entry.type != "AbilityConfig") continue;
    SCOPED_TRACE(entry.path);
    auto load = world.Load<AbilityConfig>(entry.address);
    ASSERT_TRUE(load.IsCompleted());
    auto ability = AbilityFactory::Build(*load.GetResult(), nullptr);
    ASSERT_TRUE(ability);
    // Building must keep every configured effect: a dropped one would show here as a smaller
    // count.
    EXPECT_EQ(ability->effects().size(), load.GetResult()->effectArgs.size());
    ++built;
  }
  // Guards against a loop that passes because it found nothing to test.
  EXPECT_GE(built, 6);
  // The entry's text is streamed only when the check fails, so front() is never called on an empty
  // list.
  EXPECT_TRUE(world.logger->entries.empty()) << world.logger->entries.front().line;
  // The engine's log is separate from the game's logger, so both are checked.
  EXPECT_EQ(capture->Count(Engine::LogType::Warning) + capture->Count(Engine::LogType::Error), 0u);
}

TEST(AbilityContent, AChainOfAbilitiesThatComesBackToItselfCannotBeLoaded) {
  TempFolder folder;
  // Two shapes of loop: a leads to b and back to a, while c names itself. Following either chain
  // would never end, so the load has to notice the repeat.
  Write(folder, "A.json", R"({"$type": "AbilityConfig", "address": "a", "id": "a", "chainAbilityConfig": {"$ref": "b"}})");
  Write(folder, "B.json", R"({"$type": "AbilityConfig", "address": "b", "id": "b", "chainAbilityConfig": {"$ref": "a"}})");
  Write(folder, "C.json", R"({"$type": "AbilityConfig", "address": "c", "id": "c", "chainAbilityConfig": {"$ref": "c"}})");
  ContentWorld world(folder.Path());
  for (const char* address : {"a", "c"}) {
    auto load = world.Load<AbilityConfig>(address);
    ASSERT_TRUE(load.IsCompleted());
    try {
      // The load itself completes; the failure comes out as an exception when the result is taken.
      load.GetResult();
      ADD_FAILURE() << address << " loaded";
    } catch (const Engine::ContentException& error) {
      EXPECT_NE(std::string(error.what()).find("a chain of references leads back to it"), std::string::npos) << error.what();
    }
  }
}

TEST(AbilityContent, SettingsThatCannotWorkAreReportedWhereTheyStandAndMadeSafe) {
  struct Case {
    const char* json;
    const char* error;
  };
  // Each document breaks one setting, so that one error line can be expected for it. The messages
  // name the setting, the value found and, in most rows, what happens instead.
  const Case cases[] = {
      {R"({"$type": "AbilityConfig", "address": "x", "effectArgs": [{"effectType": "RecurringAttributeEffect",
          "recurringAttributeEffectArgs": {"duration": 3, "ticksPerSecond": 0}}]})",
       "'ticksPerSecond' must be above 0, not 0; the effect will tick once"},
      {R"({"$type": "AbilityConfig", "address": "x", "effectArgs": [{"effectType": 9}]})",
       "'effectType' 9 is not an effect type; the ability leaves this effect out"},
      {R"({"$type": "AbilityConfig", "address": "x", "effectArgs": [{"effectType": "StatusEffect"}]})",
       "'statusEffectArgs' names no status effect configuration; the status does nothing"},
      {R"({"$type": "AbilityConfig", "address": "x", "effectArgs": [{"effectType": "TimedAttributeEffect",
          "timedAttributeEffectArgs": {"duration": -1}}]})",
       "'duration' must be a number of seconds of 0 or more, not -1; using 0"},
      {R"({"$type": "AbilityConfig", "address": "x", "type": "CasterMovement",
          "abilityCasterMovementArgs": {"movement": "Dash", "velocityMultiplier": 0}})",
       "a dash needs a 'velocityMultiplier' above 0, not 0; the unit will not move"},
      {R"({"$type": "AbilityConfig", "address": "x", "type": "TargetForcedMovement",
          "abilityTargetMovementArgs": {"movement": 7}})",
       "'movement' 7 is not a board-unit movement (Teleport or Dash)"},
      {R"({"$type": "AbilityConfig", "address": "x", "type": "EntitySpawn",
          "abilityEntityArgs": {"lifetime": "Duration", "ticksPerSecond": -1}})",
       "'ticksPerSecond' must be above 0, not -1; the entity will test for hits once"},
      {R"({"$type": "AbilityConfig", "address": "x", "type": "EntitySpawn", "abilityEntityArgs": {"hitCheckDiameter": -2}})",
       "'hitCheckDiameter' must be 0 or more, not -2; using 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error);
    TempFolder folder;
    Write(folder, "X.json", c.json);
    ContentWorld world(folder.Path());
    auto load = world.Load<AbilityConfig>("x");
    ASSERT_TRUE(load.IsCompleted());
    auto config = load.GetResult();
    const auto errors = world.logger->Lines(Level::Error);
    // Exactly one line: the fault may not be reported twice or drag others along. ASSERT, because
    // errors[0] is read next.
    ASSERT_EQ(errors.size(), 1u);
    // rfind looks for the last bracket, so 0 means that the line opens with a "[" and has no other
    // one after it.
    EXPECT_EQ(errors[0].rfind("["), 0u);
    EXPECT_NE(errors[0].find("X.json"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(c.error), std::string::npos) << errors[0];
    // A reported setting does not stop the ability from being built.
    EXPECT_TRUE(AbilityFactory::Build(*config, nullptr));
  }
}

TEST(AbilityContent, AStatusMovementOutsideTheEnumerationIsReportedAndReadAsNormal) {
  TempFolder folder;
  Write(folder, "S.json", R"({"$type": "StatusEffectConfig", "address": "s", "statusEffectLabel": "Fear", "movementType": 5})");
  ContentWorld world(folder.Path());
  auto load = world.Load<Core::Effects::StatusEffectConfig>("s");
  auto config = load.GetResult();
  // Only the bad value is replaced: 5 becomes Normal, while the label beside it is still read as
  // written.
  EXPECT_EQ(config->movementType, Core::Effects::StatusEffectMovementType::Normal);
  EXPECT_EQ(config->LabelName(), "Fear");
  ASSERT_EQ(world.logger->Lines(Level::Error).size(), 1u);
}

}  // namespace
}  // namespace Vantorel::Testing::Abilities
