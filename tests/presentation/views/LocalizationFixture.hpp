/*
 * Gives the localization tests a complete service over tables made in code and a real database
 * file. Start() builds the provider, the settings and the tables, and a test then calls
 * CreateService() when it is ready, so it can first change what the service will find. Work is
 * asynchronous and moves on by stepping the host, which Await() and Drain() do. Restart() drops
 * everything but the folder, host, log, logger and service scope and builds it anew, so what
 * carries over to the next run is what was written to the file.
 */
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app_core/logger/Logger.hpp"
#include "app_core/logger/LoggerConfig.hpp"
#include "persistence/database/DatabaseProvider.hpp"
#include "platform/localization/LocalizationSettings.hpp"
#include "platform/log/Log.hpp"
#include "presentation/views/localization/LocalizationDAO.hpp"
#include "presentation/views/localization/LocalizationService.hpp"
#include "tests/support/EngineHost.hpp"
#include "tests/support/ScopedGameServices.hpp"
#include "tests/support/TaskFailure.hpp"
#include "tests/support/TempFolder.hpp"

namespace Vantorel::Testing::ViewsTest {

// A localisation made in code: the locales "en", "de" (falling back to "en") and "fr", the
// default table "General" and the further tables "Items" and "Quests", over a database in a
// temp folder that survives Restart().
class LocalizationFixture : public ::testing::Test {
 protected:
  LocalizationFixture() { Start(); }
  // Releases the service before the settings and provider it was created with. The folder is a
  // member and goes later, after the fixture has let go of the database.
  ~LocalizationFixture() override {
    service.reset();
    settings.reset();
    provider.reset();
  }

  void Start() {
    provider = std::make_shared<BrannicGames::Database::DatabaseProvider>(
        "Data", folder / "Data.db", BrannicGames::Database::DataMigrationOptions::Ignore, false,
        BrannicGames::Database::MigrationVersions{"1.0.0", {}});
    auto config = std::make_shared<Engine::LocalizationConfig>();
    // The third value is the code of the fall-back locale, and an empty one means none.
    config->SetLocales({{"en", "English", ""}, {"de", "Deutsch", "en"}, {"fr", "Français", ""}});
    config->SetStartupLocale("en");
    settings = Engine::LocalizationSettings::Create(config, nullptr);
    // The doubled backslash puts a backslash and the letter n into the text, not a line break.
    // "greeting" and "sword" appear in two collections with different texts, so a test can tell
    // which table answered.
    AddTable("General", "en",
             {{"greeting", "Hello"}, {"two_lines", "First\\nSecond"}, {"score", "{0} of {1}"}, {"only_en", "English only"}});
    AddTable("General", "de", {{"greeting", "Hallo"}, {"score", "{0} von {1}"}});
    AddTable("General", "fr", {{"greeting", "Bonjour"}});
    AddTable("Items", "en", {{"sword", "Sword"}, {"greeting", "Item hello"}});
    AddTable("Quests", "en", {{"quest", "Slay\\nthe dragon"}, {"sword", "Quest sword"}});
  }

  void AddTable(const std::string& collection, const std::string& locale,
                const std::vector<std::pair<std::string, std::string>>& entries) {
    // A reference into the map: a new collection starts as a null pointer, and the data made here
    // is stored for later calls. The "en", "de" and "fr" tables of "General" thus share one set of
    // keys.
    auto& shared = sharedData[collection];
    if (!shared) {
      shared = std::make_shared<Engine::SharedTableData>();
      shared->SetCollection(collection);
    }
    auto table = std::make_shared<Engine::StringTable>();
    table->Setup(shared, locale);
    for (const auto& [key, text] : entries) table->SetEntry(key, text);
    settings->AddStringTable(table);
  }

  template <class T>
  T Await(Engine::Task<T> task) {
    // A negative result means that 600 steps were not enough. It throws because a gtest ASSERT
    // cannot be used in a function that returns a value.
    if (host.StepUntil([&] { return task.IsCompleted(); }, 600) < 0) throw std::runtime_error("still pending");
    return task.GetResult();
  }

  std::shared_ptr<BrannicGames::Localization::LocalizationService> CreateService(
      std::vector<std::string> further = {"Items", "Quests"}) {
    service = Await(BrannicGames::Localization::LocalizationService::Create(provider, logger, "General",
                                                                             std::move(further), settings));
    return service;
  }

  // Lets the queued database writes run.
  void Drain() {
    const auto& database = provider->CachedDatabase();
    // Without a cached database there is nothing to wait for. Running out of the 100 steps is not
    // reported here.
    if (database) host.StepUntil([&] { return database->QueuedRequestCount() == 0; }, 100);
  }

  std::vector<BrannicGames::Localization::LocalizationDAO> StoredRows() {
    return Await(provider->GetDatabase()->GetTable<BrannicGames::Localization::LocalizationDAO>());
  }

  // A new run of the app over the same database file.
  void Restart() {
    // Must come first, while the provider is still there, so that a language change still in the
    // queue reaches the file.
    Drain();
    service.reset();
    settings.reset();
    provider.reset();
    // Otherwise AddTable would go on using the key data of the previous run.
    sharedData.clear();
    Start();
  }

  std::vector<std::string> LocalizationLines() {
    std::vector<std::string> lines;
    for (const auto& line : log->Messages()) {
      // Searching backwards from position 0 can match only at the start, so this tests for the
      // prefix, which is then cut off.
      if (line.rfind("[Localization]", 0) == 0) lines.push_back(line.substr(std::string("[Localization]").size()));
    }
    return lines;
  }

  ScopedGameServices services;
  TempFolder folder;
  EngineHost host;
  Engine::ScopedLogCapture log;
  std::shared_ptr<BrannicGames::Logger> logger = std::make_shared<BrannicGames::Logger>(BrannicGames::LoggerConfig());
  std::shared_ptr<BrannicGames::Database::DatabaseProvider> provider;
  std::map<std::string, std::shared_ptr<Engine::SharedTableData>> sharedData;
  std::shared_ptr<Engine::LocalizationSettings> settings;
  std::shared_ptr<BrannicGames::Localization::LocalizationService> service;
};

}  // namespace Vantorel::Testing::ViewsTest
