/*
 * Describes the test records to the database layer. Each Schema function ties column names to the
 * record's members, builds the table description on its first call and returns that same object
 * from then on, so callers may keep the reference.
 */
#include "tests/persistence/support/TestRecords.hpp"

namespace Vantorel::Testing::Persistence {

using BrannicGames::Database::SchemaBuilder;
using BrannicGames::Database::TableSchema;

const TableSchema& SampleDao::Schema() {
  // A function-local static is initialised once, even when several threads make the first call
  // together.
  static const TableSchema schema = SchemaBuilder<SampleDao>("SampleDao")
                                        .PrimaryKey("Id", &SampleDao::Id)
                                        .Column("Name", &SampleDao::Name)
                                        .Column("Flag", &SampleDao::Flag)
                                        .Column("Small", &SampleDao::Small)
                                        .Column("Short", &SampleDao::Short)
                                        .Column("Kind", &SampleDao::Kind)
                                        .Column("Big", &SampleDao::Big)
                                        .Column("When", &SampleDao::When)
                                        .Column("Ratio", &SampleDao::Ratio)
                                        .Column("Score", &SampleDao::Score)
                                        .Column("Data", &SampleDao::Data)
                                        .Build();
  return schema;
}

const TableSchema& NoteDao::Schema() {
  static const TableSchema schema =
      SchemaBuilder<NoteDao>("NoteDao").PrimaryKey("Id", &NoteDao::Id).Column("Value", &NoteDao::Value).Build();
  return schema;
}

const TableSchema& NoteDaoV2::Schema() {
  // Uses the table name of NoteDao on purpose: both schemas describe one table, and this one adds
  // only Comment, so it can stand for an upgrade of an existing table.
  static const TableSchema schema = SchemaBuilder<NoteDaoV2>("NoteDao")
                                        .PrimaryKey("Id", &NoteDaoV2::Id)
                                        .Column("Value", &NoteDaoV2::Value)
                                        .Column("Comment", &NoteDaoV2::Comment)
                                        .Build();
  return schema;
}

const TableSchema& LogLineDao::Schema() {
  // There is no PrimaryKey call here, which makes this the schema for the keyless case.
  static const TableSchema schema = SchemaBuilder<LogLineDao>("LogLineDao").Column("Text", &LogLineDao::Text).Build();
  return schema;
}

}  // namespace Vantorel::Testing::Persistence
