#pragma once

#include <cstdint>
#include <optional>

#include "persistence/database/TableSchema.hpp"
#include "platform/async/Task.hpp"

namespace Energy {

// The energy record: when energy last refilled and whether the wallet is unlocked. Energy is
// not stored yet: the operations do nothing and GetData finds no record.
struct EnergyDao {
  static constexpr int32_t EnergyDaoId = 1;

  int32_t Id = EnergyDaoId;
  int64_t LastRefillEpochTime = 0;
  bool EnergyEnabled = false;

  static const BrannicGames::Database::TableSchema& Schema();
  static EnergyDao DefaultDao() { return EnergyDao{}; }

  static Engine::Task<void> TryCreateTableWithDefaultData() { return Engine::Tasks::CompletedTask(); }
  static Engine::Task<void> SetRefillTime(int64_t /*epochTime*/) { return Engine::Tasks::CompletedTask(); }
  static Engine::Task<void> UnlockEnergyWallet() { return Engine::Tasks::CompletedTask(); }
  static Engine::Task<std::optional<EnergyDao>> GetData() {
    return Engine::Tasks::FromResult(std::optional<EnergyDao>());
  }
  // The stored flag; false while there is no record.
  static Engine::Task<bool> IsEnergyWalletUnlocked();
};

}  // namespace Energy
