/*
 * Stores the ids of granted single-collect rewards as rows of one table and reads them back as a
 * set for membership checks. Schema names the table and makes Id its primary key. Database throws
 * when no provider is registered yet, so registration has to come before the first claim or read.
 */
#include "economy/rewards/ClaimedSingleCollectRewardsDao.hpp"

#include <stdexcept>
#include <vector>

#include "app_core/service_locator/GameServices.hpp"
#include "persistence/database/IDatabaseProvider.hpp"

namespace Vantorel {
namespace {

std::shared_ptr<BrannicGames::Database::IDatabase> Database() {
  auto provider = ServiceLocator::GameServices::GetService<BrannicGames::Database::IDatabaseProvider>();
  if (!provider) throw std::logic_error("the claimed rewards were used before the database provider was registered");
  return provider->GetDatabase();
}

}  // namespace

const BrannicGames::Database::TableSchema& ClaimedSingleCollectRewardsDao::Schema() {
  // Built on the first call and kept, so the returned reference stays valid.
  static const BrannicGames::Database::TableSchema schema = [] {
    BrannicGames::Database::SchemaBuilder<ClaimedSingleCollectRewardsDao> builder("ClaimedSingleCollectRewardsDao");
    builder.PrimaryKey("Id", &ClaimedSingleCollectRewardsDao::Id);
    return builder.Build();
  }();
  return schema;
}

void ClaimedSingleCollectRewardsDao::AddReward(const std::string& rewardId) {
  Database()->InsertData(ClaimedSingleCollectRewardsDao(rewardId));
}

Engine::Task<std::set<std::string>> ClaimedSingleCollectRewardsDao::GetDataAsHashSet() {
  std::vector<ClaimedSingleCollectRewardsDao> rows = co_await Database()->GetTable<ClaimedSingleCollectRewardsDao>();
  std::set<std::string> ids;
  // The rows are discarded afterwards, so their ids are moved out.
  for (auto& row : rows) ids.insert(std::move(row.Id));
  co_return ids;
}

}  // namespace Vantorel
