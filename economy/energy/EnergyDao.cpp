/*
 * Describes the energy record's table, keyed by Id, and derives the wallet's unlocked state from
 * whatever record GetData returns.
 */
#include "economy/energy/EnergyDao.hpp"

namespace Energy {

const BrannicGames::Database::TableSchema& EnergyDao::Schema() {
  static const BrannicGames::Database::TableSchema schema = [] {
    BrannicGames::Database::SchemaBuilder<EnergyDao> builder("EnergyDao");
    builder.PrimaryKey("Id", &EnergyDao::Id)
        .Column("LastRefillEpochTime", &EnergyDao::LastRefillEpochTime)
        .Column("EnergyEnabled", &EnergyDao::EnergyEnabled);
    return builder.Build();
  }();
  return schema;
}

Engine::Task<bool> EnergyDao::IsEnergyWalletUnlocked() {
  std::optional<EnergyDao> record = co_await GetData();
  // The presence test must come first, since reading the flag through an empty optional is
  // undefined behaviour.
  co_return record.has_value() && record->EnergyEnabled;
}

}  // namespace Energy
