#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/log/Log.hpp"
#include "tests/persistence/support/DatabaseTestBed.hpp"
#include "tests/persistence/support/RawDatabase.hpp"
#include "tests/persistence/support/TestRecords.hpp"

using Vantorel::Testing::Persistence::DatabaseTestBed;
using Vantorel::Testing::Persistence::NoteDao;
using Vantorel::Testing::Persistence::RawDatabase;
using Vantorel::Testing::Persistence::SampleDao;

// A file edited or damaged by another program can hold any value in any column: SQLite keeps
// it. Read as it is, NULL, text or a blob in a number column would be a silent 0; such a row is
// left out of the read instead, with a line naming the table, the row's key and the column.
TEST(EditedRows, ARowWhoseValueDoesNotFitItsColumnIsLeftOutWithALineNamingTableKeyAndColumn) {
  struct Case {
    const char* stored;  // SQL for the edited value of NoteDao.Value
    const char* line;
  };
  const Case cases[] = {
      {"NULL", "The save's table NoteDao, row Id 'edited': Value holds NULL, not an integer; the row is left out"},
      {"'lots'", "The save's table NoteDao, row Id 'edited': Value holds the text 'lots', not an integer; the row is left out"},
      {"x'0102'", "The save's table NoteDao, row Id 'edited': Value holds a blob, not an integer; the row is left out"},
      {"2.5", "The save's table NoteDao, row Id 'edited': Value holds a fraction, not an integer; the row is left out"},
      {"1e30", "The save's table NoteDao, row Id 'edited': Value holds a fraction, not an integer; the row is left out"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    DatabaseTestBed bed;
    auto& db = bed.Database();
    db.InsertData(std::vector<NoteDao>{{"kept", 1}, {"edited", 2}});
    bed.Drain();
    RawDatabase(bed.DbPath()).Exec(std::string("update NoteDao set Value = ") + c.stored + " where Id = 'edited'");

    Engine::ScopedLogCapture log;
    auto rows = bed.Await(db.GetTable<NoteDao>());
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].Id, "kept");
    EXPECT_EQ(log->Messages(Engine::LogType::Error), std::vector<std::string>{c.line});
  }
}

TEST(EditedRows, EveryColumnTypeTakesWhatTheGameWritesAndRefusesWhatItNeverDoes) {
  DatabaseTestBed bed;
  auto& db = bed.Database();
  SampleDao sample;
  sample.Id = 1;
  sample.Name = "one";
  sample.Score = 2.5;
  sample.Data = {1, 2};
  db.InsertData(sample);
  sample.Id = 2;
  sample.Data = {};
  db.InsertData(sample);
  bed.Drain();
  {
    Engine::ScopedLogCapture log;
    EXPECT_EQ(bed.Await(db.GetTable<SampleDao>()).size(), 2u) << "an empty blob and every written type fit";
    EXPECT_EQ(log->Count(Engine::LogType::Error), 0u);
  }
  RawDatabase raw(bed.DbPath());
  raw.Exec("update SampleDao set Score = 3 where Id = 1");  // a whole number in a float column
  raw.Exec("update SampleDao set Name = NULL where Id = 2");  // a text column added later holds NULL
  {
    Engine::ScopedLogCapture log;
    EXPECT_EQ(bed.Await(db.GetTable<SampleDao>()).size(), 2u);
    EXPECT_EQ(log->Count(Engine::LogType::Error), 0u);
  }
  raw.Exec("update SampleDao set Score = 'much' where Id = 1");
  raw.Exec("update SampleDao set Name = x'00' where Id = 2");
  Engine::ScopedLogCapture log;
  EXPECT_TRUE(bed.Await(db.GetTable<SampleDao>()).empty());
  EXPECT_EQ(log->Messages(Engine::LogType::Error),
            (std::vector<std::string>{
                "The save's table SampleDao, row Id '1': Score holds the text 'much', not a number; the row is left out",
                "The save's table SampleDao, row Id '2': Name holds a blob, not text; the row is left out"}));
}
