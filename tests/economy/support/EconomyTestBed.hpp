#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "app_core/logger/Logger.hpp"
#include "economy/credits/persistence/ICreditsConfigProvider.hpp"
#include "persistence/database/DatabaseProvider.hpp"
#include "platform/async/Task.hpp"
#include "tests/support/analytics/RecordingAnalytics.hpp"
#include "tests/support/EngineHost.hpp"
#include "tests/support/TempFolder.hpp"

namespace Vantorel::Testing::Economy {

// A frame loop over some content, the save file Data.db in a temp folder with its provider, a
// recording analytics service and the game's logger. Restart() ends the "process" (after the
// queued writes have run) and starts a new one over the same save file.
class EconomyTestBed {
 public:
  // Content from the game's content/ folder, or from the given one.
  explicit EconomyTestBed(std::optional<std::filesystem::path> contentRoot = std::nullopt);
  ~EconomyTestBed();

  Vantorel::Testing::EngineHost& Host() { return *host_; }
  const std::shared_ptr<BrannicGames::Database::DatabaseProvider>& Provider() const { return provider_; }
  const std::shared_ptr<RecordingAnalytics>& Analytics() const { return analytics_; }
  const std::shared_ptr<BrannicGames::Logger>& Logger() const { return logger_; }

  // Steps frames until the task completes and returns its result (rethrowing its failure).
  template <class T>
  T Await(const Engine::Task<T>& task, int maxFrames = 100) {
    if (host_->StepUntil([&] { return task.IsCompleted(); }, maxFrames) < 0)
      throw std::runtime_error("the task did not complete in time");
    return task.GetResult();
  }
  // Steps frames until every queued database request has run.
  void Drain();
  // Every row of a record class's table, read through the game's database.
  template <class Record>
  std::vector<Record> Rows() {
    return Await(provider_->GetDatabase()->GetTable<Record>());
  }
  void Restart();

 private:
  void Start();

  std::optional<std::filesystem::path> contentRoot_;
  Vantorel::Testing::TempFolder folder_;
  std::unique_ptr<Vantorel::Testing::EngineHost> host_;
  std::shared_ptr<BrannicGames::Database::DatabaseProvider> provider_;
  std::shared_ptr<RecordingAnalytics> analytics_;
  std::shared_ptr<BrannicGames::Logger> logger_;
};

// Starting balances given in code instead of the built-in resource.
class FixedCreditsConfig : public BrannicGames::Persistence::ICreditsConfigProvider {
 public:
  explicit FixedCreditsConfig(std::vector<BrannicGames::Persistence::CreditConfigEntry> entries);
  std::shared_ptr<const BrannicGames::Persistence::CreditConfig> GetCreditsConfig() override { return config_; }

 private:
  std::shared_ptr<BrannicGames::Persistence::CreditConfig> config_;
};

}  // namespace Vantorel::Testing::Economy
