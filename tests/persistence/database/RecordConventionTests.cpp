/*
 * Checks how record classes map to SQLite tables: the statement texts built from a schema, the
 * stored form of each value, and what happens when the file already has a table of the class's
 * name. Tests on existing tables first shape the file through a raw connection, then use the
 * database's own reads and writes, and look at the file again where its contents matter. A table
 * that lacks a plain column gains it, one that conflicts with its class fails each request and
 * stays as it was, and one that is merely declared differently is used as it stands.
 */
#include <gtest/gtest.h>

#include "persistence/PlayerDeckDao.hpp"
#include "persistence/database/PersistentData.hpp"
#include "persistence/database/migration/DataMigrationDao.hpp"
#include "tests/persistence/support/DatabaseTestBed.hpp"
#include "tests/persistence/support/RawDatabase.hpp"
#include "tests/persistence/support/TestRecords.hpp"

using BrannicGames::PersistentData;
using BrannicGames::Database::DateTime;
using BrannicGames::Database::FromTicks;
using BrannicGames::Database::TableSchema;
using Vantorel::Testing::Persistence::DatabaseTestBed;
using Vantorel::Testing::Persistence::NoteDao;
using Vantorel::Testing::Persistence::NoteDaoV2;
using Vantorel::Testing::Persistence::RawDatabase;
using Vantorel::Testing::Persistence::Rarity;
using Vantorel::Testing::Persistence::SampleDao;

TEST(RecordConvention, StatementTextsFollowTheTableConvention) {
  struct Case {
    const TableSchema& schema;
    std::string create;
  };
  // The expected texts are exact down to spaces and line breaks. A column without a constraint
  // still has a space after its type, which is why a space stands before each comma and closing
  // bracket.
  const Case cases[] = {
      {PersistentData::PersistentDataDAO::Schema(),
       "create table if not exists \"PersistentDataDAO\"(\"Id\" varchar primary key not null ,\n"
       "\"Serialization\" varchar )"},
      {BrannicGames::Database::DataMigrationDao::Schema(),
       "create table if not exists \"DataMigrationDao\"(\"Package\" varchar primary key not null ,\n"
       "\"Version\" varchar )"},
      // A base record class's columns come after the class's own.
      {Vantorel::Persistence::PlayerDeckDao::Schema(),
       "create table if not exists \"PlayerDeckDao\"(\"IsSelected\" integer ,\n\"Deck\" varchar ,\n"
       "\"Id\" integer primary key not null )"},
      {SampleDao::Schema(),
       "create table if not exists \"SampleDao\"(\"Id\" integer primary key not null ,\n\"Name\" varchar ,\n"
       "\"Flag\" integer ,\n\"Small\" integer ,\n\"Short\" integer ,\n\"Kind\" integer ,\n\"Big\" bigint ,\n"
       "\"When\" bigint ,\n\"Ratio\" float ,\n\"Score\" float ,\n\"Data\" blob )"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.schema.CreateTableSql(), c.create) << c.schema.Name();

  const TableSchema& notes = NoteDao::Schema();
  EXPECT_EQ(notes.InsertOrReplaceSql(), "insert OR REPLACE into \"NoteDao\"(\"Id\",\"Value\") values (?,?)");
  EXPECT_EQ(notes.DeleteByKeySql(), "delete from \"NoteDao\" where \"Id\" = ?");
  EXPECT_EQ(notes.DeleteAllSql(), "delete from \"NoteDao\"");
  EXPECT_EQ(notes.SelectAllSql(), "select * from \"NoteDao\"");
  // Columns()[1] is Value, the second column. The trailing space is the same one that follows a
  // type in the create statement.
  EXPECT_EQ(notes.AddColumnSql(notes.Columns()[1]), "alter table \"NoteDao\" add column \"Value\" integer ");
  EXPECT_EQ(Vantorel::Testing::Persistence::LogLineDao::Schema().DeleteByKeySql(), "");
}

TEST(RecordConvention, TheFileStoresTheTableTextAndEveryValueComesBack) {
  DatabaseTestBed bed;
  SampleDao sample;
  sample.Id = 7;
  sample.Name = "Ünïcode \"quoted\" 'text'";
  sample.Flag = true;
  sample.Small = 255;
  sample.Short = -12345;
  sample.Kind = Rarity::Epic;
  // Far beyond 32 bits and just below the 64-bit maximum of about 9.22e18, so any narrowing on the
  // way would change it.
  sample.Big = 9'000'000'000'000'000'000;
  sample.When = FromTicks(637'134'336'000'000'000);  // 2020-01-01T00:00:00Z
  sample.Ratio = 0.25f;
  // A third has no exact binary form, so the equality check at the end would show a loss of
  // precision.
  sample.Score = -1.0 / 3.0;
  // The leading zero byte would cut the blob short if it were handled as zero-terminated text;
  // hex(Data) must give all four bytes.
  sample.Data = {0, 1, 2, 255};
  ASSERT_TRUE(bed.Await(bed.Database().InsertDataAsync(sample)));

  RawDatabase raw(bed.DbPath());
  // SQLite keeps the statement as given, with its first words normalised.
  EXPECT_EQ(raw.Scalar("select sql from sqlite_master where name = 'SampleDao'"),
            "CREATE TABLE \"SampleDao\"" + SampleDao::Schema().CreateTableSql().substr(
                                               std::string("create table if not exists \"SampleDao\"").size()));
  // Date-times are stored as ticks of 100 ns since 0001-01-01.
  EXPECT_EQ(raw.Rows("select Flag, Small, Short, Kind, Big, \"When\", typeof(\"When\"), hex(Data) from SampleDao"),
            (std::vector<std::vector<std::string>>{
                {"1", "255", "-12345", "20", "9000000000000000000", "637134336000000000", "integer", "000102FF"}}));

  auto rows = bed.Await(bed.Database().GetTable<SampleDao>());
  ASSERT_EQ(rows.size(), 1u);
  const SampleDao& back = rows.front();
  EXPECT_EQ(back.Id, 7);
  EXPECT_EQ(back.Name, sample.Name);
  EXPECT_EQ(back.Flag, true);
  EXPECT_EQ(back.Small, 255);
  EXPECT_EQ(back.Short, -12345);
  EXPECT_EQ(back.Kind, Rarity::Epic);
  EXPECT_EQ(back.Big, sample.Big);
  EXPECT_EQ(back.When, sample.When);
  EXPECT_EQ(back.Ratio, 0.25f);
  EXPECT_EQ(back.Score, sample.Score);
  EXPECT_EQ(back.Data, sample.Data);
}

TEST(RecordConvention, AnOldTableGetsTheNewColumnsAndKeepsItsRows) {
  DatabaseTestBed bed;
  {
    // The block closes this connection before the database is first used on the file.
    RawDatabase raw(bed.DbPath());
    raw.Exec("create table \"NoteDao\"(\"Id\" varchar primary key not null, \"Value\" integer, \"Dropped\" varchar);"
             "insert into NoteDao values ('old', 3, 'kept')");
  }
  // This first use of the class meets a table without Comment and adds the column. Dropped, which
  // the class does not know, does not stop the read.
  auto rows = bed.Await(bed.Database().GetTable<NoteDaoV2>());
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].Id, "old");
  EXPECT_EQ(rows[0].Value, 3);
  // The old row has NULL in the added column, and a text field reads that as an empty string.
  EXPECT_EQ(rows[0].Comment, "");

  ASSERT_TRUE(bed.Await(bed.Database().InsertDataAsync(NoteDaoV2{"new", 4, "hello"})));
  RawDatabase raw(bed.DbPath());
  // NULL appears on both sides: the new row has none of the unknown column Dropped, and the old
  // row's Comment is still NULL because reading it wrote nothing back.
  EXPECT_EQ(raw.Rows("select Id, Value, Dropped, Comment from NoteDao order by Id"),
            (std::vector<std::vector<std::string>>{{"new", "4", "NULL", "hello"}, {"old", "3", "kept", "NULL"}}));
}

// A table of the class's name that cannot store it fails every read and write of the class
// with the table and the conflict named, and is left as it is: no column is added to it and
// no row changes.
TEST(RecordConvention, ATableThatCannotStoreItsClassFailsNamingTheConflict) {
  struct Case {
    const char* table;
    std::string conflict;
  };
  const std::string prefix = "The table NoteDao in the file does not fit its record class: ";
  // Shared by two cases: a table with no primary key at all, and one keyed by Id and Value
  // together.
  const std::string notKeyedById = prefix + "its primary key is not the column Id, the class's primary key";
  const Case cases[] = {
      {"create table \"NoteDao\"(\"Id\" varchar primary key, \"Value\" varchar)",
       prefix + "the column Value is declared varchar there, but the class stores integer"},
      {"create table \"NoteDao\"(\"Value\" integer, \"Note\" varchar)",
       prefix + "it has no column Id, the class's primary key, and SQLite cannot add a primary key to a table"},
      {"create table \"NoteDao\"(\"Id\" varchar, \"Value\" integer)", notKeyedById},
      {"create table \"NoteDao\"(\"Id\" varchar, \"Value\" integer, primary key (\"Id\", \"Value\"))", notKeyedById},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.table);
    DatabaseTestBed bed;
    // Takes the table's declaration and its values in one result. quote keeps the storage type
    // visible: '007' stays quoted text in a varchar column, while an integer column turns it into
    // 7.
    const char* const tableAndRows = "select sql from sqlite_master union all select quote(Value) from NoteDao";
    std::vector<std::vector<std::string>> before;
    {
      RawDatabase raw(bed.DbPath());
      raw.Exec(c.table);
      // Id is left out because one of the tables lacks it. In the others it becomes NULL, which
      // SQLite accepts even in a primary key of this kind unless it is declared not null.
      raw.Exec("insert into NoteDao(Value) values ('007')");
      before = raw.Rows(tableAndRows);
    }
    Engine::ScopedLogCapture capture;
    // Both requests are queued before the drain, so the read meets the same conflict after the
    // write has failed.
    auto write = bed.Database().InsertDataAsync(NoteDao{"new", 1});
    auto read = bed.Database().GetTable<NoteDao>();
    bed.Drain();
    EXPECT_EQ(Vantorel::Testing::Persistence::FailureOf(write).first, "Failed to save of type NoteDao with error " + c.conflict);
    // A failed write carries the conflict inside its own message, whereas a failed read has a
    // general message and gives the conflict as the second part.
    EXPECT_EQ(Vantorel::Testing::Persistence::FailureOf(read),
              std::make_pair(std::string("Error in read operation of type NoteDao."), c.conflict));
    RawDatabase raw(bed.DbPath());
    EXPECT_EQ(raw.Rows(tableAndRows), before);
  }
}

// Other spellings of the same kind of type, columns without a type and columns the class does
// not know all fit.
TEST(RecordConvention, TablesDeclaredOtherwiseButCompatiblyStoreTheirClass) {
  // SQLite ignores case in table and column names, and takes TEXT and nvarchar(20) both as text,
  // BIGINT and int both as integers.
  for (const char* table : {"create table \"NOTEDAO\"(\"ID\" TEXT primary key not null, \"value\" BIGINT)",
                            "create table \"NoteDao\"(\"Id\" primary key, \"Value\")",
                            "create table \"NoteDao\"(\"Id\" nvarchar(20) primary key, \"Value\" int, \"Extra\" real)"}) {
    SCOPED_TRACE(table);
    DatabaseTestBed bed;
    {
      RawDatabase raw(bed.DbPath());
      raw.Exec(table);
    }
    ASSERT_TRUE(bed.Await(bed.Database().InsertDataAsync(NoteDao{"new", 7})));
    // Writing the same key again must replace the row, which works only if the table is really
    // keyed by Id; hence one row with 8 and not two.
    ASSERT_TRUE(bed.Await(bed.Database().InsertDataAsync(NoteDao{"new", 8})));
    auto rows = bed.Await(bed.Database().GetTable<NoteDao>());
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].Id, "new");
    EXPECT_EQ(rows[0].Value, 8);
  }
}
