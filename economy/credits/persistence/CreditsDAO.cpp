/*
 * Maps a balance to its table row, with the credit name as primary key, so a credit has one row.
 */
#include "economy/credits/persistence/CreditsDAO.hpp"

namespace BrannicGames::Persistence {

const Database::TableSchema& CreditsDAO::Schema() {
  // Built on the first call and shared by later ones.
  static const Database::TableSchema schema = [] {
    Database::SchemaBuilder<CreditsDAO> builder("CreditsDAO");
    builder.PrimaryKey("CreditId", &CreditsDAO::CreditId).Column("CreditValue", &CreditsDAO::CreditValue);
    return builder.Build();
  }();
  return schema;
}

}  // namespace BrannicGames::Persistence
