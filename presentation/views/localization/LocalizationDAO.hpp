#pragma once

#include <cstdint>
#include <string>

#include "persistence/database/TableSchema.hpp"

namespace BrannicGames::Localization {

// The player's chosen language. Id is always 0, so the table holds at most one row.
struct LocalizationDAO {
  int32_t Id = 0;
  std::string LocaleCode;

  static const BrannicGames::Database::TableSchema& Schema();
};

}  // namespace BrannicGames::Localization
