#pragma once

#include <cstdint>
#include <string>

#include "persistence/database/DateTime.hpp"
#include "persistence/database/TableSchema.hpp"

namespace BrannicGames::Persistence {

// One real-world clock per row of the table ClocksDAO. The times are the stored ticks
// (Database::ToTicks) as they are, so that ClocksDatabase can refuse a row whose time lies
// outside the range of date-times before converting it.
struct ClocksDAO {
  std::string Id;
  std::int64_t StartTime = 0;
  std::int64_t EndTime = 0;

  static const Database::TableSchema& Schema();
};

}  // namespace BrannicGames::Persistence
