/*
 * Sets up and tears down the services an economy test runs on. The constructor and Restart() both
 * go through Start(), which replaces every service but leaves folder_ alone. That is how saved
 * data outlives a restart.
 */
#include "tests/economy/support/EconomyTestBed.hpp"

#include "app_core/logger/LoggerConfig.hpp"

namespace Vantorel::Testing::Economy {

using BrannicGames::Database::DatabaseProvider;
using BrannicGames::Database::DataMigrationOptions;
using BrannicGames::Database::MigrationVersions;

EconomyTestBed::EconomyTestBed(std::optional<std::filesystem::path> contentRoot) : contentRoot_(std::move(contentRoot)) {
  Start();
}

EconomyTestBed::~EconomyTestBed() {
  // folder_ is destroyed only after this body, so the save file's folder is still there while
  // these are released.
  provider_.reset();
  host_.reset();
}

void EconomyTestBed::Start() {
  host_ = contentRoot_ ? std::make_unique<Vantorel::Testing::EngineHost>(*contentRoot_)
                       : std::make_unique<Vantorel::Testing::EngineHost>();
  provider_ = std::make_shared<DatabaseProvider>("Data", folder_ / "Data.db", DataMigrationOptions::Ignore, false,
                                                 MigrationVersions{"1.0.0", {}});
  analytics_ = std::make_shared<RecordingAnalytics>();
  logger_ = std::make_shared<BrannicGames::Logger>(BrannicGames::LoggerConfig());
}

void EconomyTestBed::Drain() {
  const auto& database = provider_->CachedDatabase();
  if (!database) return;
  // A negative result means the queue was still busy after 100 frames.
  if (host_->StepUntil([&] { return database->QueuedRequestCount() == 0; }, 100) < 0)
    throw std::runtime_error("the database queue did not drain in time");
}

void EconomyTestBed::Restart() {
  // Drain() steps the host and reads the provider, so it must precede the resets.
  Drain();
  provider_.reset();
  host_.reset();
  Start();
}

FixedCreditsConfig::FixedCreditsConfig(std::vector<BrannicGames::Persistence::CreditConfigEntry> entries)
    : config_(std::make_shared<BrannicGames::Persistence::CreditConfig>()) {
  config_->credits = std::move(entries);
}

}  // namespace Vantorel::Testing::Economy
