/*
 * Checks which source RemoteConfigSettings::Load takes its URL from: a non-empty environment
 * variable wins, else the JSON file named by a second variable is read. Each table row pairs an
 * in-memory environment with the URL and the exact warnings it must give, and one loop runs them
 * all.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/log/Log.hpp"
#include "platform/os/InMemoryEnvironment.hpp"
#include "platform/sdk/remote_config/RemoteConfigSettings.hpp"
#include "tests/support/TempFolder.hpp"

using Engine::InMemoryEnvironment;
using Engine::Sdk::RemoteConfigSettings;

TEST(RemoteConfigSettings, TheUrlComesFromTheEnvironmentElseFromTheLocalFile) {
  Vantorel::Testing::TempFolder folder;
  const std::string file = folder / "remote_config.json";
  std::ofstream(file) << R"({"Url": "https://config.example/values.json"})";
  const std::string broken = folder / "broken.json";
  // Valid JSON, but an array instead of an object, so the shape of the file is refused and not its
  // syntax.
  std::ofstream(broken) << "[1]";
  struct Case {
    const char* name;
    InMemoryEnvironment environment;
    std::string url;
    std::vector<std::string> warnings;
  };
  const std::vector<Case> cases = {
      {"environment first",
       {{RemoteConfigSettings::UrlVariable, "http://127.0.0.1:8080/c"}, {RemoteConfigSettings::FileVariable, file}},
       "http://127.0.0.1:8080/c",
       {}},
      {"the file", {{RemoteConfigSettings::FileVariable, file}}, "https://config.example/values.json", {}},
      {"an empty variable falls through", {{RemoteConfigSettings::UrlVariable, ""}, {RemoteConfigSettings::FileVariable, file}},
       "https://config.example/values.json", {}},
      {"no file: no URL", {{RemoteConfigSettings::FileVariable, folder / "missing.json"}}, "", {}},
      {"a broken file: no URL and one warning", {{RemoteConfigSettings::FileVariable, broken}}, "",
       {"Remote configuration settings file is not a JSON object: " + broken}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    // A new capture per row keeps the warning of one case out of the next.
    Engine::ScopedLogCapture log;
    EXPECT_EQ(RemoteConfigSettings::Load(each.environment).Url, each.url);
    // Compares whole lists, so the empty ones also prove that a missing file stays silent.
    EXPECT_EQ(log->Messages(Engine::LogType::Warning), each.warnings);
  }
}
