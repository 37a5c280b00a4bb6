// Every asset the game ships under content/, loaded with exactly the registrations of the
// executable (RegisterGameTypes, through the engine host's start-up). This program registers no
// test types of its own, so a type the game forgets to register fails here as it would in the
// game.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "game/GameTypes.hpp"
#include "platform/content/AssetBundle.hpp"
#include "platform/content/ContentException.hpp"
#include "platform/log/Log.hpp"
#include "platform/storage/StoragePaths.hpp"
#include "tests/support/EngineHost.hpp"

namespace Vantorel::Testing {
namespace {

namespace fs = std::filesystem;

// One file of content/ as the content database names it, or one asset-bundle folder.
struct ContentItem {
  std::string path;    // relative to content/, '/' separated
  std::string bundle;  // the bundle's name when the item is a bundle folder
};

void PrintTo(const ContentItem& item, std::ostream* out) { *out << item.path; }

// What is on disk, found apart from the database's own index, so that a file the index skips
// shows up as a failure instead of as a missing row.
std::vector<ContentItem> ContentOnDisk() {
  const fs::path root = Engine::StoragePaths::DefaultStreamingAssetsPath();
  std::vector<ContentItem> items;
  std::error_code error;
  for (auto it = fs::recursive_directory_iterator(root, error); !error && it != fs::recursive_directory_iterator();
       it.increment(error)) {
    const std::string name = it->path().filename().string();
    const std::string relative = it->path().lexically_relative(root).generic_string();
    if (name.starts_with('.')) {
      if (it->is_directory()) it.disable_recursion_pending();
      continue;
    }
    if (it->is_directory() && relative == "Bundles") {
      for (const auto& platform : fs::directory_iterator(it->path())) {
        for (const auto& bundle : fs::directory_iterator(platform.path())) {
          if (bundle.is_directory()) {
            items.push_back({bundle.path().lexically_relative(root).generic_string(), bundle.path().filename().string()});
          }
        }
      }
      it.disable_recursion_pending();
    } else if (it->is_regular_file() && it->path().extension() == ".json") {
      items.push_back({relative, {}});
    }
  }
  return items;
}

std::string TestName(const ::testing::TestParamInfo<ContentItem>& info) {
  std::string name;
  for (char c : info.param.path) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return name;
}

// The errors and warnings of a log that name the file.
std::vector<std::string> ProblemsWith(Engine::CaptureSink& log, const std::string& path) {
  std::vector<std::string> problems;
  for (Engine::LogType type : {Engine::LogType::Error, Engine::LogType::Warning}) {
    for (const std::string& message : log.Messages(type)) {
      if (message.find(path) != std::string::npos) problems.push_back(message);
    }
  }
  return problems;
}

class GameContent : public ::testing::TestWithParam<ContentItem> {};

TEST_P(GameContent, LoadsWithoutAContentError) {
  const ContentItem& item = GetParam();
  Engine::ScopedLogCapture log;
  EngineHost host;  // a database of its own: nothing cached by an earlier row hides a fault
  if (!item.bundle.empty()) {
    try {
      host.Content().LoadBundle(item.bundle)->LoadAllAssets<Engine::Asset>();
    } catch (const Engine::ContentException& error) {
      ADD_FAILURE() << item.path << " does not load: " << error.what();
    }
  } else {
    const Engine::ContentEntry* entry = host.Content().FindByPath(item.path);
    ASSERT_NE(entry, nullptr) << item.path << " is not indexed: "
                              << ::testing::PrintToString(ProblemsWith(log.Sink(), item.path));
    try {
      host.Content().LoadEntryNow(*entry);
    } catch (const Engine::ContentException& error) {
      ADD_FAILURE() << item.path << " does not load: " << error.what();
    }
  }
  // Index problems (a clash of addresses) and load warnings (a field nobody reads) count too.
  EXPECT_THAT(ProblemsWith(log.Sink(), item.path), ::testing::IsEmpty()) << item.path;
}

INSTANTIATE_TEST_SUITE_P(EveryAsset, GameContent, ::testing::ValuesIn(ContentOnDisk()), TestName);

TEST(GameContentTable, HoldsTheGamesContent) {
  std::vector<std::string> paths;
  for (const ContentItem& item : ContentOnDisk()) paths.push_back(item.path);
  EXPECT_THAT(paths, ::testing::IsSupersetOf({"Scenes/Boot.json", "Templates/BoardUnit.json",
                                              "Graphs/DefaultUnitBehaviour.json", "Resources/PackageVersionInfos.json",
                                              "Sprites/Units/Ironhide.json", "Sprites/Icons/Coin.json"}));
}

TEST(GameTypes, RegisteringAgainChangesNothing) {
  Engine::TypeRegistry registry;
  RegisterGameTypes(registry);
  EXPECT_NO_THROW(RegisterGameTypes(registry));
  for (const char* name : {"Scene", "ObjectTemplate", "LoggerConfig", "TimeSpanSimpleFormatter", "BoardUnit",
                           "AIBehaviourGraph", "GraphContainer", "UnitCardConfig"}) {
    EXPECT_NE(registry.Find(name), nullptr) << name;
  }
}

}  // namespace
}  // namespace Vantorel::Testing
