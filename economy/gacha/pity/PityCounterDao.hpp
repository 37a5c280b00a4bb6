#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "persistence/database/TableSchema.hpp"

namespace BrannicGames::Gacha::PitySystem {

// One row per pity counter that was ever read or changed: its id and its count.
struct PityCounterDao {
  std::string PityCounterId;
  int32_t Counter = 0;

  PityCounterDao() = default;
  PityCounterDao(std::string pityCounterId, int32_t counter) : PityCounterId(std::move(pityCounterId)), Counter(counter) {}

  static const Database::TableSchema& Schema();
};

}  // namespace BrannicGames::Gacha::PitySystem
