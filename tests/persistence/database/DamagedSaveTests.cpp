/*
 * Checks how a save that cannot be opened is handled: a damaged file is renamed and replaced by a
 * new save, while a locked one stays in place and is tried again. The first two tests go through
 * DatabaseProvider and look at the folder, the log and the file's contents afterwards; the last
 * calls MoveAside directly with a fixed time. The helpers build the files byte by byte or through
 * a raw connection, before the code under test touches them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <regex>

#include "persistence/database/DamagedSaveFile.hpp"
#include "persistence/database/DatabaseProvider.hpp"
#include "persistence/database/migration/DataMigrationMethodAttribute.hpp"
#include "platform/log/Log.hpp"
#include "tests/persistence/support/DatabaseTestBed.hpp"
#include "tests/persistence/support/RawDatabase.hpp"
#include "tests/persistence/support/TestRecords.hpp"

using BrannicGames::Database::DatabaseProvider;
using BrannicGames::Database::DataMigrationMethodAttribute;
using BrannicGames::Database::DataMigrationMethods;
using BrannicGames::Database::DataMigrationOptions;
using BrannicGames::Database::MigrationVersions;
using Vantorel::Testing::Persistence::DatabaseTestBed;
using Vantorel::Testing::Persistence::ErrorOf;
using Vantorel::Testing::Persistence::NoteDao;
using Vantorel::Testing::Persistence::RawDatabase;
using Bytes = std::vector<std::uint8_t>;
namespace DamagedSaveFile = BrannicGames::Database::DamagedSaveFile;

namespace {

Bytes ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Opening for both reading and writing keeps the existing contents, so bytes can be replaced in
// the middle of a file. That mode fails when the file is missing, and the second open, for writing
// only, then creates it.
void WriteBytes(const std::string& path, const Bytes& bytes, std::streamoff at = 0) {
  std::fstream out(path, std::ios::binary | std::ios::in | std::ios::out);
  if (!out) out.open(path, std::ios::binary | std::ios::out);
  out.seekp(at);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The same count and seed give the same bytes again, so a test can compare a file with a second
// call instead of keeping a copy.
Bytes RandomBytes(size_t count, unsigned seed) {
  std::mt19937 random(seed);
  Bytes bytes(count);
  for (auto& byte : bytes) byte = static_cast<std::uint8_t>(random());
  return bytes;
}

// A save of several pages (4 KiB each), as an earlier start left it, its log folded in.
void WriteRealSave(const std::string& path) {
  RawDatabase raw(path);
  raw.Exec("create table DataMigrationDao(Package varchar primary key not null, Version varchar);"
           "insert into DataMigrationDao values ('Application', '0.9.0');"
           "create table \"NoteDao\"(\"Id\" varchar primary key not null, \"Value\" integer)");
  // Each Id is about 125 characters long, 120 of them from the 60 random bytes in hex, so 400 rows
  // take some 50 KB. That leaves well over four pages, enough for the cases that cut the file in
  // half or overwrite its fourth page.
  raw.Exec("with recursive n(i) as (select 1 union all select i + 1 from n where i < 400) "
           "insert into NoteDao select 'note ' || i || ' ' || hex(randomblob(60)), i from n");
}

// Directory iteration has no fixed order, so the names are sorted to let the tests address them by
// position.
std::vector<std::string> BrokenFilesIn(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.path().filename().string().find(".broken-") != std::string::npos)
      names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

int fixRuns = 0;
void CountFix() { ++fixRuns; }

}  // namespace

// A save SQLite cannot read would fail every start. It is moved aside with its log and index,
// unchanged, one error line says what was wrong and where the file went, and the game
// goes on with a new save: a first start, so no data fix runs on it.
TEST(DamagedSave, IsMovedAsideAndANewSaveStarts) {
  struct Case {
    const char* name;
    std::function<void(const std::string&)> damage;
    const char* cause;
  };
  const Case cases[] = {
      {"random bytes", [](const std::string& path) { WriteBytes(path, RandomBytes(8192, 1)); },
       "file is not a database"},
      {"a save cut short",
       [](const std::string& path) {
         // Half a file still has a valid header, so SQLite recognises it as a database and only
         // then finds that pages are missing.
         WriteRealSave(path);
         std::filesystem::resize_file(path, std::filesystem::file_size(path) / 2);
       },
       "database disk image is malformed"},
      {"a save with a damaged page",
       [](const std::string& path) {
         WriteRealSave(path);
         // SQLite counts pages from 1, so offset 3 * 4096 = 12288 is the start of page 4, the page
         // that the expected message names. The header on page 1 stays intact.
         WriteBytes(path, RandomBytes(4096, 2), std::streamoff{3} * 4096);
       },
       "database disk image is malformed: Page 4: "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DatabaseTestBed bed;
    const std::string path = bed.DbPath();
    c.damage(path);
    WriteBytes(path + "-wal", RandomBytes(100, 3));
    WriteBytes(path + "-shm", RandomBytes(50, 4));
    // Read before the provider starts, so that the moved file can be compared with the bytes as
    // they were.
    const Bytes damaged = ReadBytes(path);
    fixRuns = 0;
    // Version 0.5.0 is below the current 1.0.0, so this fix would be due if the new, empty save
    // were taken for an old one without a saved version.
    auto fix = DataMigrationMethods::Register(DataMigrationMethodAttribute("0.5.0"), {"CountFix", "Tests", &CountFix});

    Engine::ScopedLogCapture capture;
    DatabaseProvider provider("Data", path, DataMigrationOptions::Update, false, MigrationVersions{"1.0.0", {}});
    bed.Await(provider.Initialized());
    auto database = provider.GetDatabase();
    EXPECT_TRUE(bed.Await(database->InsertDataAsync(NoteDao{"fresh", 1})));

    // Sorted by name: the index, the log, then the file.
    const auto broken = BrokenFilesIn(bed.Folder().Path());
    // This has to be an assertion that ends the test, as the lines below index three entries.
    ASSERT_EQ(broken.size(), 3u);
    EXPECT_TRUE(std::regex_match(broken[2], std::regex(R"(Data\.db\.broken-\d{8}T\d{6}Z)"))) << broken[2];
    // What follows "Data.db" is the shared ending, such as ".broken-20261230T101500Z". The log and
    // index must carry the same one, or SQLite would not find them beside the moved file if their
    // names were put back together.
    const std::string stamp = broken[2].substr(std::string("Data.db").size());
    EXPECT_EQ(broken[0], "Data.db-shm" + stamp);
    EXPECT_EQ(broken[1], "Data.db-wal" + stamp);
    const std::string movedTo = path + stamp;
    EXPECT_EQ(ReadBytes(movedTo), damaged);
    // The index beside the log is SQLite's to rebuild from the log whenever it opens the file,
    // so only the log's bytes must stay.
    EXPECT_EQ(ReadBytes(path + "-wal" + stamp), RandomBytes(100, 3));

    const auto errors = capture->Messages(Engine::LogType::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], ::testing::StartsWith("The save file " + path + " is damaged (" + c.cause));
    // The two matchers leave the text between them open, since SQLite's detail after "Page 4: " is
    // not fixed here.
    EXPECT_THAT(errors[0], ::testing::EndsWith("): it was moved to " + movedTo + " and a new save is started"));
    EXPECT_EQ(errors[0].find('\n'), std::string::npos);
    EXPECT_EQ(capture->Count(Engine::LogType::Exception), 0u);
    EXPECT_EQ(fixRuns, 0);

    RawDatabase fresh(path);
    EXPECT_EQ(fresh.Scalar("pragma integrity_check"), "ok");
    EXPECT_EQ(fresh.Scalar("select group_concat(Id) from NoteDao"), "fresh");
    // The new save records the current version, not the 0.9.0 that two of the damaged files had
    // held.
    EXPECT_EQ(fresh.Scalar("select Version from DataMigrationDao where Package = 'Application'"), "1.0.0");
  }
}

// Errors that are no damage leave the file where it is, with today's report and advice, and a
// later attempt opens it once the cause is gone.
TEST(DamagedSave, AFileThatIsOnlyLockedIsNotMovedAside) {
  DatabaseTestBed bed;
  const std::string path = bed.DbPath();
  WriteRealSave(path);
  const Bytes save = ReadBytes(path);
  RawDatabase other(path);
  // The second connection holds its lock until the rollback below, so the provider's first attempt
  // meets a sound file that is merely busy.
  other.Exec("begin exclusive");

  Engine::ScopedLogCapture capture;
  DatabaseProvider provider("Data", path, DataMigrationOptions::Ignore, false, MigrationVersions{"1.0.0", {}});
  EXPECT_EQ(ErrorOf([&] { provider.GetDatabase(); }), DatabaseProvider::FailedToCreateDatabaseError);
  EXPECT_EQ(capture->Messages(Engine::LogType::Error),
            std::vector<std::string>{"Could not open the database " + path + ": database is locked (" + path + ")"});
  EXPECT_TRUE(BrokenFilesIn(bed.Folder().Path()).empty());

  other.Exec("rollback");
  // The same provider is asked again and opens the file this time. The 400 rows show that it is
  // the original save and not a new one.
  auto rows = bed.Await(provider.GetDatabase()->GetTable<NoteDao>());
  EXPECT_EQ(rows.size(), 400u);
  EXPECT_TRUE(BrokenFilesIn(bed.Folder().Path()).empty());
}

TEST(DamagedSave, TheMovedNamesCarryTheUtcTimeAndNeverReplaceAnEarlierOne) {
  DatabaseTestBed bed;
  const std::string path = bed.DbPath();
  // 2026-12-30T10:15:00Z
  const auto when = std::chrono::system_clock::time_point(std::chrono::seconds(1798625700));
  WriteBytes(path, {1});
  WriteBytes(path + "-wal", {2});
  // The time is passed in, so the expected names can be written out in full.
  EXPECT_EQ(DamagedSaveFile::MoveAside(path, when), path + ".broken-20261230T101500Z");
  WriteBytes(path, {3});
  WriteBytes(path + "-journal", {4});
  // Same path and same second as before, so the plain name is taken and "-2" is added.
  EXPECT_EQ(DamagedSaveFile::MoveAside(path, when), path + ".broken-20261230T101500Z-2");

  // The journal gets "-2" although no earlier journal has the plain name: the ending is chosen
  // once for the whole set, which keeps a file and its companions matched. In the sorted list '-'
  // comes before '.', so the companions come first.
  EXPECT_EQ(BrokenFilesIn(bed.Folder().Path()),
            (std::vector<std::string>{"Data.db-journal.broken-20261230T101500Z-2", "Data.db-wal.broken-20261230T101500Z",
                                      "Data.db.broken-20261230T101500Z", "Data.db.broken-20261230T101500Z-2"}));
  EXPECT_EQ(ReadBytes(path + ".broken-20261230T101500Z"), Bytes{1});
  EXPECT_EQ(ReadBytes(path + "-wal.broken-20261230T101500Z"), Bytes{2});
  EXPECT_EQ(ReadBytes(path + ".broken-20261230T101500Z-2"), Bytes{3});
  // The files are moved and not copied, which leaves the path free for a new save.
  EXPECT_FALSE(std::filesystem::exists(path));
}
