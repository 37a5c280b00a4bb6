/*
 * Describes the table keyed by Id; the schema is built on first use and the same instance is
 * returned afterwards.
 */
#include "economy/store/StoreProductDAO.hpp"

namespace Store {

const BrannicGames::Database::TableSchema& StoreProductDAO::Schema() {
  static const BrannicGames::Database::TableSchema schema = [] {
    BrannicGames::Database::SchemaBuilder<StoreProductDAO> builder("StoreProductDAO");
    builder.PrimaryKey("Id", &StoreProductDAO::Id);
    return builder.Build();
  }();
  return schema;
}

}  // namespace Store
