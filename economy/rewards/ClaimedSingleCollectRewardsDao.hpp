#pragma once

#include <set>
#include <string>
#include <utility>

#include "persistence/database/TableSchema.hpp"
#include "platform/async/Task.hpp"

namespace Vantorel {

// One row per single-collect reward ever granted, so a claim survives restarts. Both operations
// ask GameServices' database provider for the database each time.
struct ClaimedSingleCollectRewardsDao {
  std::string Id;

  ClaimedSingleCollectRewardsDao() = default;
  explicit ClaimedSingleCollectRewardsDao(std::string id) : Id(std::move(id)) {}

  static const BrannicGames::Database::TableSchema& Schema();

  // Queues an insert-or-replace of the claim; the write is not awaited.
  static void AddReward(const std::string& rewardId);
  static Engine::Task<std::set<std::string>> GetDataAsHashSet();
};

}  // namespace Vantorel
