/*
 * Maps the fields of ClocksDAO to the columns of its table, with Id as the primary key.
 */
#include "persistence/time/clocks/ClocksDAO.hpp"

namespace BrannicGames::Persistence {

const Database::TableSchema& ClocksDAO::Schema() {
  // Built on the first call and shared afterwards, so the returned reference stays valid between
  // calls.
  static const Database::TableSchema schema = Database::SchemaBuilder<ClocksDAO>("ClocksDAO")
                                                  .PrimaryKey("Id", &ClocksDAO::Id)
                                                  .Column("StartTime", &ClocksDAO::StartTime)
                                                  .Column("EndTime", &ClocksDAO::EndTime)
                                                  .Build();
  return schema;
}

}  // namespace BrannicGames::Persistence
