/*
 * Checks the snapshot and clearing tools against real files in a temp folder set as the
 * persistent-data folder. Snapshots live in a Snapshots folder inside the data folder that they
 * copy, so saving, loading and clearing all have to step around it. The first two tests write
 * plain text files and compare folder listings. The last one goes through the tester actions with
 * an open database: it saves a game, plays on, loads the snapshot and starts again from the files.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "app_core/reflection/TesterAction.hpp"
#include "persistence/database/DatabaseProvider.hpp"
#include "persistence/database/PersistentData.hpp"
#include "persistence/database/exceptions/DatabaseClosedException.hpp"
#include "persistence/database/tools/DatabaseQATools.hpp"
#include "persistence/database/tools/DatabaseTools.hpp"
#include "platform/log/Log.hpp"
#include "platform/storage/IOException.hpp"
#include "platform/storage/Preferences.hpp"
#include "platform/storage/StoragePaths.hpp"
#include "tests/persistence/support/DatabaseTestBed.hpp"
#include "tests/persistence/support/TestRecords.hpp"

namespace fs = std::filesystem;
using BrannicGames::PersistentData;
using BrannicGames::Database::DatabaseProvider;
using BrannicGames::Database::DataMigrationOptions;
using BrannicGames::Database::MigrationVersions;
using BrannicGames::Database::Tools::DatabaseQATools;
using BrannicGames::Database::Tools::DatabaseTools;
using Vantorel::Testing::Persistence::DatabaseTestBed;

namespace {

// The stream is a temporary, so the text is flushed and the file closed when the statement ends.
// An existing file is overwritten.
void WriteFile(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path) << text;
}

// A file that cannot be opened reads as "".
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Every file under the folder, relative, sorted.
std::vector<std::string> Tree(const fs::path& folder) {
  // A directory iterator promises no order, hence the sort. Empty folders do not show in the list,
  // and a folder that does not exist throws.
  std::vector<std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    if (entry.is_regular_file()) files.push_back(entry.path().lexically_relative(folder).string());
  std::sort(files.begin(), files.end());
  return files;
}

// The endings a snapshot's label takes for an empty and a filled slot.
const char* const Empty = "\n<color=\"red\">EMPTY</color>";
const char* const Ok = "\n<color=\"green\">OK</color>";

}  // namespace

TEST(DatabaseTools, SnapshotsSaveAndLoadTheWholeFolder) {
  DatabaseTestBed bed;
  const fs::path data = bed.Folder().Path();
  WriteFile(data / "top.txt", "top v1");
  WriteFile(data / "a" / "b" / "c" / "deep.txt", "deep v1");
  EXPECT_EQ(DatabaseQATools::SnapshotLabel(1), std::string("snapshot 1") + Empty);

  DatabaseTools::SaveSnapshot(1);
  EXPECT_EQ(DatabaseQATools::SnapshotLabel(1), std::string("snapshot 1") + Ok);
  EXPECT_EQ(DatabaseQATools::SnapshotLabel(2), std::string("snapshot 2") + Empty);
  EXPECT_EQ(Tree(DatabaseTools::GetSnapshotPath(1)), (std::vector<std::string>{"a/b/c/deep.txt", "top.txt"}));

  // Saving again first empties the slot.
  fs::remove(data / "top.txt");
  WriteFile(data / "new.txt", "new");
  DatabaseTools::SaveSnapshot(2);
  // Slot 2 is filled by now and lies inside the data folder. The listing below has nothing of it,
  // so a save leaves the Snapshots folder out; otherwise snapshots would nest in one another.
  DatabaseTools::SaveSnapshot(1);
  EXPECT_EQ(Tree(DatabaseTools::GetSnapshotPath(1)), (std::vector<std::string>{"a/b/c/deep.txt", "new.txt"}));

  WriteFile(data / "a" / "b" / "c" / "deep.txt", "deep v2");
  WriteFile(data / "later" / "x.txt", "later");
  // Loading replaces the folder instead of merging into it: the changed file goes back to v1 and
  // the folder added since the save is gone, while the other slot stays as it was.
  DatabaseTools::LoadSnapshot(1);
  EXPECT_EQ(ReadFile(data / "a" / "b" / "c" / "deep.txt"), "deep v1");
  EXPECT_FALSE(fs::exists(data / "later"));
  EXPECT_EQ(Tree(DatabaseTools::GetSnapshotPath(2)), (std::vector<std::string>{"a/b/c/deep.txt", "new.txt"}));

  DatabaseTools::ClearSnapshot(2);
  DatabaseTools::ClearSnapshot(3);  // never saved: nothing to do
  EXPECT_EQ(DatabaseQATools::SnapshotLabel(2), std::string("snapshot 2") + Empty);

  // An empty slot cannot be loaded, and trying changes nothing.
  EXPECT_THROW(DatabaseTools::LoadSnapshot(4), Engine::IOException);
  EXPECT_EQ(ReadFile(data / "new.txt"), "new");
  // Slot 4 is a valid number with nothing in it, which is an IOException; 6 lies outside the range
  // of slots, which is a different exception.
  EXPECT_THROW(DatabaseTools::SaveSnapshot(6), std::out_of_range);
}

TEST(DatabaseTools, ClearingKeepsTheSnapshotsOnly) {
  // The data folder's own path holds the word, and a neighbour folder starts with it.
  Vantorel::Testing::TempFolder root;
  // Matching the word anywhere in a path would keep all the files here, and matching a bare prefix
  // would keep MySnapshotsOld only by mistake. The test sets the folder itself, so it also resets
  // it at the end.
  const fs::path data = root.Path() / "MySnapshots" / "data";
  Engine::StoragePaths::SetPersistentDataPath(data);
  WriteFile(data / "Data.db", "db");
  WriteFile(data / "Data.db-wal", "wal");
  WriteFile(data / "Other.db", "db");
  WriteFile(data / "notes.txt", "notes");
  WriteFile(data / "MySnapshotsOld" / "Inner.db", "db");
  DatabaseTools::SaveSnapshot(3);

  {
    Engine::ScopedLogCapture capture;
    // Logs the files it removes: the databases at the top of the folder and their -wal file. The
    // database in the subfolder, the notes and the copies in slot 3 stay.
    DatabaseTools::ClearDB();
    EXPECT_EQ(capture->Messages(Engine::LogType::Log),
              (std::vector<std::string>{(data / "Data.db").string(), (data / "Data.db-wal").string(),
                                        (data / "Other.db").string()}));
  }
  EXPECT_EQ(Tree(data), (std::vector<std::string>{"MySnapshotsOld/Inner.db", "Snapshots/Snapshot_3/Data.db",
                                                  "Snapshots/Snapshot_3/Data.db-wal",
                                                  "Snapshots/Snapshot_3/MySnapshotsOld/Inner.db",
                                                  "Snapshots/Snapshot_3/Other.db", "Snapshots/Snapshot_3/notes.txt",
                                                  "notes.txt"}));

  Engine::ScopedLogCapture capture;
  DatabaseTools::ClearPersistentFiles();
  EXPECT_EQ(capture->Messages(Engine::LogType::Log).back(), "Cleared all data with success!");
  // The five files copied into slot 3: two databases, the -wal file, the one in the subfolder and
  // the notes.
  EXPECT_EQ(Tree(data).size(), 5u);
  for (const auto& file : Tree(data)) EXPECT_EQ(file.rfind("Snapshots/", 0), 0u) << file;
  Engine::StoragePaths::ResetPersistentDataPath();
}

TEST(DatabaseQATools, ActionsCloseTheDatabasesChangeTheFilesAndQuit) {
  DatabaseTestBed bed;
  DatabaseQATools::RegisterTesterActions();
  std::vector<std::string> labels;
  for (const auto& [action, method] : Vantorel::FindAllTesterActions())
    if (action.Category() == "database") labels.push_back(action.Label());
  // Three general actions and four for each of five slots: 3 + 5 * 4 = 23.
  ASSERT_EQ(labels.size(), 23u);
  EXPECT_EQ(labels[0], "clear databases");
  EXPECT_EQ(labels[1], "clear Preferences");
  EXPECT_EQ(labels[2], "clear All Persistent Data");
  EXPECT_EQ(labels[3], std::string("snapshot 1") + Empty);
  EXPECT_EQ(labels[4], "Save 1");
  EXPECT_EQ(labels[5], "Clear 1");
  EXPECT_EQ(labels[6], "Load 1\n(And quit)");

  // A saved game, snapshotted, then played on.
  auto provider = std::make_unique<DatabaseProvider>("Data", bed.DbPath(), DataMigrationOptions::Ignore, false,
                                                     MigrationVersions{"1.0.0", {}});
  auto data = bed.Await(PersistentData::Create(*provider));
  data->SetValue("coins", 10);
  Engine::Preferences::SetString("volume", "loud");
  // The value is written through the queue, so frames have to run before the snapshot or it would
  // miss the 10.
  bed.StepFrames(2);
  DatabaseQATools::QaToolsSave1();
  data->SetValue("coins", 99);
  bed.StepFrames(2);

  DatabaseQATools::QaToolsLoad1();
  EXPECT_TRUE(bed.Host().Loop().IsQuitRequested());
  // Loading closed the database before changing its files, so the old object can no longer write 5
  // over the loaded content.
  EXPECT_THROW(data->SetValue("coins", 5), BrannicGames::Database::Exceptions::DatabaseClosedException);
  // The data object was created from the provider, so it goes first.
  data.reset();
  provider.reset();
  // Reads the preferences from their file again, so the check does not rest on values still in
  // memory.
  Engine::Preferences::Reload();
  EXPECT_EQ(Engine::Preferences::GetString("volume"), "loud");

  // The next start finds the snapshot's data.
  provider = std::make_unique<DatabaseProvider>("Data", bed.DbPath(), DataMigrationOptions::Ignore, false,
                                                MigrationVersions{"1.0.0", {}});
  data = bed.Await(PersistentData::Create(*provider));
  // The 99 was written after the snapshot, so it is gone from the file.
  EXPECT_EQ(data->GetValue("coins", 0), 10);

  // Clears the preferences and the database file but not the snapshot, which could still be loaded
  // afterwards.
  DatabaseQATools::ClearPersistentDataQaTool();
  Engine::Preferences::Reload();
  EXPECT_FALSE(Engine::Preferences::HasKey("volume"));
  EXPECT_FALSE(fs::exists(bed.DbPath()));
  EXPECT_TRUE(fs::exists(DatabaseTools::GetSnapshotPath(1) / "Data.db"));
}
