/*
 * Describes to the database how the language row maps to its table.
 */
#include "presentation/views/localization/LocalizationDAO.hpp"

namespace BrannicGames::Localization {

const BrannicGames::Database::TableSchema& LocalizationDAO::Schema() {
  // Built on the first call and kept, so the returned reference stays valid.
  static const BrannicGames::Database::TableSchema schema =
      BrannicGames::Database::SchemaBuilder<LocalizationDAO>("LocalizationDAO")
          .PrimaryKey("Id", &LocalizationDAO::Id)
          .Column("LocaleCode", &LocalizationDAO::LocaleCode)
          .Build();
  return schema;
}

}  // namespace BrannicGames::Localization
