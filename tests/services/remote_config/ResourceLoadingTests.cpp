/*
 * Runs the loading of defaults and schemas against small content folders instead of the game's
 * own. Each test starts an EngineHost on a Case folder, then loads through ConfigDefaults,
 * RemoteConfigValidator or a whole RemoteConfig, and checks values, log lines or exceptions. The
 * fixture holds no host: the test's own host is gone before the fixture's destructor clears the
 * process-wide defaults, data path and preferences.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "app_core/logger/Logger.hpp"
#include "app_core/logger/LoggerConfig.hpp"
#include "platform/content/ContentException.hpp"
#include "platform/drivers/curl/CurlHttpTransport.hpp"
#include "platform/sdk/remote_config/FirebaseRemoteConfigSdk.hpp"
#include "platform/log/Log.hpp"
#include "services/remote_config/ConfigDefaults.hpp"
#include "services/remote_config/RemoteConfig.hpp"
#include "services/remote_config/RemoteConfigValidator.hpp"
#include "services/remote_config/SchemaException.hpp"
#include "tests/support/EngineHost.hpp"
#include "platform/storage/Preferences.hpp"
#include "platform/storage/StoragePaths.hpp"
#include "tests/support/TempFolder.hpp"
#include "tests/support/TestPaths.hpp"

using BrannicGames::Firebase::ConfigDefaults;
using BrannicGames::Firebase::RemoteConfigValidator;
using BrannicGames::Firebase::SchemaException;

namespace {

std::filesystem::path Case(const std::string& name) {
  return Vantorel::Testing::TestDataDir("services") / "remote_config" / name;
}

std::shared_ptr<BrannicGames::ILogger> MakeLogger() {
  return std::make_shared<BrannicGames::Logger>(BrannicGames::LoggerConfig());
}

class ResourceLoading : public ::testing::Test {
 protected:
  ResourceLoading() {
    // Defaults left from another test would hide the case folder's, since they are loaded once and
    // then shared.
    ConfigDefaults::ResetForTests();
    Engine::StoragePaths::SetPersistentDataPath(data.Path());
    Engine::Preferences::Reload();
    // This follows the path change and the reload, so the entry belongs to this test's temporary
    // folder.
    Engine::Preferences::SetString("qv_creation_date", "20261229");
  }
  ~ResourceLoading() override {
    ConfigDefaults::ResetForTests();
    Engine::StoragePaths::ResetPersistentDataPath();
    Engine::Preferences::Reload();
  }
  Vantorel::Testing::TempFolder data;
  Engine::ScopedLogCapture log;
};

}  // namespace

TEST_F(ResourceLoading, DefaultsSpreadOverFilesKeepTheFirstListedValueOfAKey) {
  Vantorel::Testing::EngineHost host(Case("duplicates"));
  const auto& defaults = ConfigDefaults::GetDefaultValues();
  // Each value is held as text whatever its JSON type, so the flag is "true" and the list "[1,2]".
  EXPECT_EQ(defaults, (std::map<std::string, std::string>{{"empty", ""},
                                                           {"first", "from A"},
                                                           {"flag", "true"},
                                                           {"list", "[1,2]"},
                                                           {"number", "3"},
                                                           {"record", R"({"x":1})"}}));
  // One line for each value dropped: "first" is logged twice, so it was listed three times, and
  // "record" twice.
  EXPECT_EQ(log->Messages(Engine::LogType::Log),
            (std::vector<std::string>{"[RemoteConfig] Remote config: key [first] is duplicated in default values!",
                                      "[RemoteConfig] Remote config: key [first] is duplicated in default values!",
                                      "[RemoteConfig] Remote config: key [record] is duplicated in default values!"}));
  EXPECT_EQ(&ConfigDefaults::GetDefaultValues(), &defaults) << "one shared map";
}

TEST_F(ResourceLoading, AnEmptyDefaultCountsAsMissing) {
  Vantorel::Testing::EngineHost host(Case("duplicates"));
  BrannicGames::Firebase::RemoteConfig remote(MakeLogger(), std::make_shared<Engine::Sdk::FirebaseRemoteConfigSdk>(
                                                                Engine::Sdk::RemoteConfigSettings{},
                                                                std::make_shared<Engine::CurlHttpTransport>()));
  Engine::Task<void> initialize = remote.Initialize();
  // No frame is stepped: with default settings the wait is over as soon as Initialize returns.
  ASSERT_TRUE(remote.Initialized().IsCompleted());
  // Clearing drops what loading logged, so the error list below holds only what the two reads
  // cause.
  log->Clear();
  // Both reads return normally, but only this one logs an error.
  EXPECT_EQ(remote.GetValue("empty"), "");
  EXPECT_EQ(remote.GetValue("record"), R"({"x":1})");
  EXPECT_EQ(log->Messages(Engine::LogType::Error),
            std::vector<std::string>{"[RemoteConfig][RemoteConfig] empty key not found in default values!"});
}

TEST_F(ResourceLoading, BrokenResourcesFailTheLoading) {
  {
    // The inner scope ends this host before the loop starts its own.
    Vantorel::Testing::EngineHost host(Case("not_object"));
    EXPECT_THROW(ConfigDefaults::GetDefaultValues(), Engine::ContentException);
  }
  struct SchemaCase {
    const char* folder;
    const char* message;
  };
  const std::vector<SchemaCase> cases = {
      {"same_schema_name", "An item with the same key has already been added. Key: Key"},
      {"bad_rewrite",
       "Resources/RemoteConfigSchema/Key.json: Schema #: \"required\" names \"Other\", which \"properties\" lacks"},
      {"unknown_keyword",
       "Resources/RemoteConfigSchema/Key.json: Schema #/properties/Key: the keyword \"maxLength\" is not supported"},
  };
  for (const SchemaCase& each : cases) {
    SCOPED_TRACE(each.folder);
    Vantorel::Testing::EngineHost host(Case(each.folder));
    RemoteConfigValidator validator(MakeLogger());
    // The text of the exception matters, not just its type, so it is caught and compared. If Init
    // returns, ADD_FAILURE marks the row and the loop goes on.
    try {
      validator.Init();
      ADD_FAILURE() << "loaded";
    } catch (const std::exception& error) {
      EXPECT_EQ(std::string(error.what()), each.message);
    }
  }
}

TEST_F(ResourceLoading, InitializeFailsForABrokenResourceAndStillCompletesOnDefaults) {
  Vantorel::Testing::EngineHost host(Case("unknown_keyword"));
  BrannicGames::Firebase::RemoteConfig remote(MakeLogger(), std::make_shared<Engine::Sdk::FirebaseRemoteConfigSdk>(
                                                                Engine::Sdk::RemoteConfigSettings{},
                                                                std::make_shared<Engine::CurlHttpTransport>()));
  Engine::Task<void> initialize = remote.Initialize();
  // The schema error stays in the returned task and does not leave Initialize itself; GetResult
  // throws it.
  ASSERT_TRUE(initialize.IsFaulted());
  EXPECT_THROW(initialize.GetResult(), SchemaException);
  // 80 frames of 0.125 s make the 10 s of the time-out, which completes Initialized although the
  // initialize task has failed.
  host.StepFrames(80, 0.125);
  EXPECT_TRUE(remote.Initialized().IsCompleted()) << "the time-out still ends the wait";
}
