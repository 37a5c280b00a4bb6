#pragma once

#include <string>
#include <utility>

#include "persistence/database/TableSchema.hpp"

namespace BrannicGames::Persistence {

// One row per credit the player's balance was ever changed for: its name and balance.
struct CreditsDAO {
  std::string CreditId;
  double CreditValue = 0.0;

  CreditsDAO() = default;
  CreditsDAO(std::string creditId, double creditValue) : CreditId(std::move(creditId)), CreditValue(creditValue) {}

  static const Database::TableSchema& Schema();
};

}  // namespace BrannicGames::Persistence
