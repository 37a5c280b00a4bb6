/*
 * Describes the stored form of a pity counter: its id is the primary key and its count a plain
 * column.
 */
#include "economy/gacha/pity/PityCounterDao.hpp"

namespace BrannicGames::Gacha::PitySystem {

const Database::TableSchema& PityCounterDao::Schema() {
  // The static local is built on the first call and shared by later ones.
  static const Database::TableSchema schema = [] {
    Database::SchemaBuilder<PityCounterDao> builder("PityCounterDao");
    builder.PrimaryKey("PityCounterId", &PityCounterDao::PityCounterId).Column("Counter", &PityCounterDao::Counter);
    return builder.Build();
  }();
  return schema;
}

}  // namespace BrannicGames::Gacha::PitySystem
