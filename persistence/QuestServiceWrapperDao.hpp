#pragma once

#include <cstdint>
#include <string>

#include "persistence/database/TableSchema.hpp"
#include "platform/async/Task.hpp"

namespace Mvp {

// A record kept from the project template; nothing stores it.
struct QuestServiceWrapperDao {
  int32_t Id = 0;
  int64_t DailyQuestsStartTime = 0;
  int64_t WeeklyQuestsStartTime = 0;

  static const BrannicGames::Database::TableSchema& Schema();

  // Completes at once without storing anything.
  static Engine::Task<void> UpdateStartTime(const std::string& fieldName, int64_t startTime);
};

}  // namespace Mvp
