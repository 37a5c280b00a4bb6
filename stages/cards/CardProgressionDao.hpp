#pragma once

#include "stages/progression/ProgressionDao.hpp"

namespace Vantorel {

// A card counter's stored value, zero-based: two rows per card, "rank_{id}" and "level_{id}".
struct CardProgressionDao : ProgressionSystem::ProgressionDao {
  static const BrannicGames::Database::TableSchema& Schema();
};

}  // namespace Vantorel
