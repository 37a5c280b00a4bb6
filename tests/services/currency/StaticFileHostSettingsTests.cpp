/*
 * Checks which of three sources gives the static file host's base URL. Each case builds an
 * in-memory environment, passes it to the loader and compares the result, and the warnings logged
 * by all the loads are compared once at the end.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/log/Log.hpp"
#include "platform/os/InMemoryEnvironment.hpp"
#include "services/currency/StaticFileHostSettings.hpp"
#include "tests/support/TempFolder.hpp"

using BrannicGames::Currency::StaticFileHostSettings;

TEST(StaticFileHostSettings, TheBaseUrlComesFromTheEnvironmentElseTheLocalFileElseTheDefault) {
  Vantorel::Testing::TempFolder folder;
  const auto file = folder / "services.json";
  // The temporary stream closes at the end of this statement, so the JSON is on disk before the
  // first load.
  std::ofstream(file) << R"({"StaticFileHost": "http://127.0.0.1:8080/"})";
  Engine::ScopedLogCapture log;

  struct Case {
    const char* name;
    Engine::InMemoryEnvironment environment;
    std::string expected;
  };
  // Trailing slashes are dropped, two as well as one. The first case sets both sources, so it also
  // proves the variable wins.
  const Case cases[] = {
      {"variable", {{"VANTOREL_STATIC_FILE_HOST", "https://files.example:8443//"}, {"VANTOREL_SERVICE_SETTINGS", file}},
       "https://files.example:8443"},
      {"file", {{"VANTOREL_SERVICE_SETTINGS", file}}, "http://127.0.0.1:8080"},
      {"missing file", {{"VANTOREL_SERVICE_SETTINGS", folder / "none.json"}},
       std::string(StaticFileHostSettings::DefaultBaseUrl)},
      {"not a web address", {{"VANTOREL_STATIC_FILE_HOST", "file:///etc"}},
       std::string(StaticFileHostSettings::DefaultBaseUrl)},
  };
  for (const Case& c : cases) EXPECT_EQ(StaticFileHostSettings::Load(c.environment), c.expected) << c.name;
  EXPECT_EQ(log->Messages(Engine::LogType::Warning),
            std::vector<std::string>{"Static file host is not an http or https URL, using the default: file:///etc"});
}
