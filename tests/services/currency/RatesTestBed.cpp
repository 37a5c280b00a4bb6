#include "tests/services/currency/RatesTestBed.hpp"

#include "services/currency/StaticFileHostSettings.hpp"
#include "tests/platform/net/support/HttpFrames.hpp"

namespace Vantorel::Testing {

using BrannicGames::Currency::StaticFileHostSettings;

RatesTestBed::RatesTestBed() {
  StaticFileHostSettings::SetBaseUrl(files_.BaseUrl());
  Open();
}

RatesTestBed::~RatesTestBed() {
  data_.reset();
  provider_.reset();
  StaticFileHostSettings::SetBaseUrl("");
}

void RatesTestBed::Open() {
  provider_ = std::make_unique<BrannicGames::Database::DatabaseProvider>(
      "Data", folder_ / "Data.db", BrannicGames::Database::DataMigrationOptions::Ignore, false,
      BrannicGames::Database::MigrationVersions{"1.0.0", {}});
  data_ = Await(BrannicGames::PersistentData::Create(*provider_));
}

void RatesTestBed::Restart() {
  const auto& database = provider_->CachedDatabase();
  if (database) StepUntil([&] { return database->QueuedRequestCount() == 0; });
  data_.reset();
  provider_.reset();
  Open();
}

void RatesTestBed::StepUntil(const std::function<bool()>& predicate, int maxFrames) {
  if (StepFramesWithHttp(engine_, client_, predicate, maxFrames) < 0)
    throw std::runtime_error("the condition did not hold in time");
}

}  // namespace Vantorel::Testing
