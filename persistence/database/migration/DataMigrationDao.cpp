/*
 * Describes the table that holds one version text per package, keyed by package name; the schema
 * is built once, on the first call, and shared by reference afterwards.
 */
#include "persistence/database/migration/DataMigrationDao.hpp"

namespace BrannicGames::Database {

const TableSchema& DataMigrationDao::Schema() {
  static const TableSchema schema = SchemaBuilder<DataMigrationDao>("DataMigrationDao")
                                        .PrimaryKey("Package", &DataMigrationDao::Package)
                                        .Column("Version", &DataMigrationDao::Version)
                                        .Build();
  return schema;
}

}  // namespace BrannicGames::Database
