/*
 * Checks which build configuration is chosen from several, what a new one contains, and where the
 * attribution key and secret come from. Each of the two values is looked up on its own: a
 * non-empty environment variable wins, otherwise the value comes from the file that another
 * variable names. Loading from a file never throws here for a missing or malformed file; it yields
 * empty values, and only the malformed one is logged.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app_core/build_setup/AttributionSettings.hpp"
#include "app_core/build_setup/BuildConfig.hpp"
#include "platform/log/Log.hpp"
#include "platform/os/InMemoryEnvironment.hpp"
#include "tests/support/TempFolder.hpp"

using BrannicGames::BuildSetuper::Runtime::AttributionSettings;
using BrannicGames::BuildSetuper::Runtime::BuildConfig;
using BrannicGames::BuildSetuper::Runtime::BuildEnvironment;

namespace {

// The marker goes into an ordinary text field, so a test can tell which of several configurations
// with the same environment was chosen.
std::shared_ptr<const BuildConfig> Config(BuildEnvironment environment, std::string marker) {
  auto config = std::make_shared<BuildConfig>();
  config->Environment = environment;
  config->AdMobAppIdAndroid = std::move(marker);
  return config;
}

// The temporary stream closes at the end of the statement, so the text is on disk before the next
// line reads it. Writing to an existing path replaces its content.
void Write(const std::string& path, const std::string& text) { std::ofstream(path) << text; }

}  // namespace

// With several configurations the last Dev one wins wherever it stands: Dev then Prod gives the
// first entry, while two Dev entries give the second.
TEST(BuildConfig, ChoosesTheOnlyOneOrTheLastForDevOrElseTheLast) {
  using Env = BuildEnvironment;
  struct Case {
    std::vector<std::shared_ptr<const BuildConfig>> configs;
    std::string chosen;
  };
  const std::vector<Case> cases = {
      {{Config(Env::Prod, "only")}, "only"},
      {{Config(Env::Dev, "dev"), Config(Env::Prod, "prod")}, "dev"},
      {{Config(Env::Prod, "prod"), Config(Env::Dev, "dev")}, "dev"},
      {{Config(Env::Dev, "first"), Config(Env::Dev, "second")}, "second"},
      // None for Dev: the last one, never none.
      {{Config(Env::Prod, "first"), Config(Env::Prod, "second")}, "second"},
  };
  for (const auto& c : cases) {
    auto chosen = BuildConfig::Choose(c.configs);
    // Stops the test before the pointer is used below.
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(chosen->AdMobAppIdAndroid, c.chosen);
  }
  // Null is the answer only for an empty list; a list without a Dev entry still gives a
  // configuration.
  EXPECT_EQ(BuildConfig::Choose({}), nullptr);
}

TEST(BuildConfig, ANewConfigurationListsTheAdNetworksAllActive) {
  BuildConfig config;
  // Asserted rather than expected, since front, back and index 6 below need the entries to exist.
  ASSERT_EQ(config.AdNetworkInfos.size(), 11u);
  EXPECT_EQ(config.AdNetworkInfos.front().Name, "AdColony");
  // Checking the first, a middle and the last name catches a reordered list that keeps its length.
  EXPECT_EQ(config.AdNetworkInfos[6].Name, "GoogleAdManager");
  EXPECT_EQ(config.AdNetworkInfos.back().Name, "Vungle");
  for (const auto& network : config.AdNetworkInfos) EXPECT_TRUE(network.Active) << network.Name;
}

TEST(AttributionSettings, ComeFromTheLocalFileAndNeverReachTheLog) {
  Vantorel::Testing::TempFolder folder;
  const std::string file = folder / "attribution.json";
  Write(file, R"({"SdkKey": "quiet_otter_0badf00d", "SdkSecret": "00112233445566778899aabbccddeeff"})");
  AttributionSettings settings = AttributionSettings::LoadFile(file);
  EXPECT_EQ(settings.SdkKey, "quiet_otter_0badf00d");
  EXPECT_EQ(settings.SdkSecret, "00112233445566778899aabbccddeeff");

  // A missing file is no error; a broken one is named without quoting any of it.
  Engine::ScopedLogCapture capture;
  // Runs under the capture, so the single warning counted below also shows that a missing file
  // logs none.
  EXPECT_TRUE(AttributionSettings::LoadFile(folder / "missing.json").SdkKey.empty());
  // The closing brace is left out, so both values are readable in the text although the document
  // does not parse.
  Write(file, R"({"SdkKey": "quiet_otter_0badf00d", "SdkSecret": "00112233445566778899aabbccddeeff")");
  settings = AttributionSettings::LoadFile(file);
  // Both values are empty again: nothing read before the parse error is kept, nor anything from
  // the earlier load.
  EXPECT_TRUE(settings.SdkKey.empty());
  EXPECT_TRUE(settings.SdkSecret.empty());
  ASSERT_EQ(capture->Count(Engine::LogType::Warning), 1u);
  // Goes through messages of every type, not just the warning, looking for a piece of the key and
  // a piece of the secret. Pieces also catch a message that quotes the file only in part.
  for (const auto& line : capture->Messages()) {
    EXPECT_EQ(line.find("0badf00d"), std::string::npos);
    EXPECT_EQ(line.find("aabbcc"), std::string::npos);
  }
}

// The key is set in both places and the secret only in the file, so the result mixes the two
// sources. The secret variable is unset first, because the child inherits the parent's environment
// and a value there would hide the file's. A new BuildConfig has to report the same pair.
TEST(AttributionSettings, EnvironmentVariablesWinOverTheFile) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The settings are read from the process environment, so the variables are set in a process
  // of its own.
  EXPECT_EXIT(
      {
        Vantorel::Testing::TempFolder folder;
        const std::string file = folder / "attribution.json";
        Write(file, R"({"SdkKey": "from_file_key", "SdkSecret": "from_file_secret"})");
        setenv(AttributionSettings::FileVariable, file.c_str(), 1);
        setenv(AttributionSettings::KeyVariable, "from_environment", 1);
        unsetenv(AttributionSettings::SecretVariable);
        AttributionSettings settings = AttributionSettings::Load();
        const bool ok = settings.SdkKey == "from_environment" && settings.SdkSecret == "from_file_secret" &&
                        BuildConfig().SingularSdkKey() == "from_environment" &&
                        BuildConfig().SingularSdkSecret() == "from_file_secret";
        std::_Exit(ok ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST(AttributionSettings, EachValueNotSetInTheEnvironmentComesFromTheFileItNames) {
  Vantorel::Testing::TempFolder folder;
  const std::string file = folder / "attribution.json";
  Write(file, R"({"SdkKey": "file_key", "SdkSecret": "file_secret"})");
  // An empty optional leaves the variable unset, which is a different case from a variable set to
  // an empty string.
  struct Case {
    std::optional<std::string> key;
    std::optional<std::string> secret;
    std::string expectedKey;
    std::string expectedSecret;
  };
  for (const Case& c : {
           Case{"env_key", "env_secret", "env_key", "env_secret"},
           Case{"env_key", std::nullopt, "env_key", "file_secret"},
           Case{std::nullopt, "env_secret", "file_key", "env_secret"},
           Case{std::nullopt, std::nullopt, "file_key", "file_secret"},
           // An empty variable gives no value, so the file's stands.
           Case{"", "env_secret", "file_key", "env_secret"},
       }) {
    // The file is named in each case and holds both values, so an expected env_ value shows that
    // the environment won over a value that was present.
    Engine::InMemoryEnvironment environment{{AttributionSettings::FileVariable, file}};
    // Set only when the case has a value; an empty string still counts as one and is set.
    if (c.key) environment.Set(AttributionSettings::KeyVariable, *c.key);
    if (c.secret) environment.Set(AttributionSettings::SecretVariable, *c.secret);
    AttributionSettings settings = AttributionSettings::Load(environment);
    EXPECT_EQ(settings.SdkKey, c.expectedKey) << c.key.value_or("(unset)");
    EXPECT_EQ(settings.SdkSecret, c.expectedSecret) << c.secret.value_or("(unset)");
  }

  // Naming a file that does not exist behaves like having no values at all: both stay empty and
  // nothing is thrown.
  Engine::InMemoryEnvironment noFile{{AttributionSettings::FileVariable, folder / "missing.json"}};
  AttributionSettings none = AttributionSettings::Load(noFile);
  EXPECT_TRUE(none.SdkKey.empty());
  EXPECT_TRUE(none.SdkSecret.empty());
}
