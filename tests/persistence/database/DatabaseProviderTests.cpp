/*
 * Checks when DatabaseProvider hands out its database and what it does when it cannot. Access
 * depends on the migration mode: registering versions opens it at once, while updating refuses
 * ordinary requests until the migration has finished. The tests step frames by hand, because the
 * migration's reads and writes move on only as frames pass, and they check the version in the file
 * over a raw connection. The last test covers a failed open, a later retry, and closing and
 * reopening the connection.
 */
#include <gtest/gtest.h>

#include "persistence/database/AggregateException.hpp"
#include "persistence/database/DatabaseProvider.hpp"
#include "platform/log/Log.hpp"
#include "tests/persistence/support/DatabaseTestBed.hpp"
#include "tests/persistence/support/RawDatabase.hpp"
#include "tests/persistence/support/TestRecords.hpp"

using BrannicGames::Database::DatabaseProvider;
using BrannicGames::Database::DataMigrationOptions;
using BrannicGames::Database::MigrationVersions;
using Vantorel::Testing::Persistence::DatabaseTestBed;
using Vantorel::Testing::Persistence::ErrorOf;
using Vantorel::Testing::Persistence::RawDatabase;

namespace {
// Compared as the complete error text, so a change to the provider's wording has to be made here
// too.
const char* const MigrationRefusal = "you must finish data migration before requesting database access";
MigrationVersions Versions(std::string application) { return MigrationVersions{std::move(application), {}}; }

// A file as an earlier version of the game left it.
void SaveApplicationVersion(const std::string& path, const std::string& version) {
  RawDatabase raw(path);
  raw.Exec("create table DataMigrationDao(Package varchar primary key not null, Version varchar);"
           "insert into DataMigrationDao values ('Application', '" + version + "')");
}
std::string SavedApplicationVersion(const std::string& path) {
  RawDatabase raw(path);
  return raw.Scalar("select Version from DataMigrationDao where Package = 'Application'");
}
}  // namespace

TEST(DatabaseProvider, RegisteringVersionsAllowsAccessAtOnce) {
  DatabaseTestBed bed;
  DatabaseProvider provider("Data", bed.DbPath(), DataMigrationOptions::OnlyRegisterVersion, false, Versions("1.0.0"));
  // No frame has been stepped yet, so the provider must be ready straight from its constructor.
  EXPECT_TRUE(provider.Initialized().IsCompleted());
  auto database = provider.GetDatabase(false);
  // The overloads must return the one cached database; a second object would have its own queue
  // and connection.
  EXPECT_EQ(provider.GetDatabase(), database);
  EXPECT_EQ(provider.GetDatabase({typeid(Vantorel::Testing::Persistence::NoteDao)}, false), database);
  EXPECT_EQ(provider.DatabaseName(), "Data");
  EXPECT_EQ(provider.DatabasePath(), bed.DbPath());
  EXPECT_EQ(provider.DataMigrationOptions(), DataMigrationOptions::OnlyRegisterVersion);

  // The version write is queued, and reaches the file a frame later.
  bed.StepFrames(1);
  RawDatabase raw(bed.DbPath());
  EXPECT_EQ(raw.Scalar("select Version from DataMigrationDao where Package = 'Application'"), "1.0.0");
}

TEST(DatabaseProvider, UpdatingRefusesAccessUntilTheMigrationHasRun) {
  DatabaseTestBed bed;
  SaveApplicationVersion(bed.DbPath(), "0.9.0");
  DatabaseProvider provider("Data", bed.DbPath(), DataMigrationOptions::Update, false, Versions("1.0.0"));
  EXPECT_FALSE(provider.Initialized().IsCompleted());
  EXPECT_EQ(ErrorOf([&] { provider.GetDatabase(false); }), MigrationRefusal);
  // Passing true gets past the refusal while the migration is still pending, and the same call
  // with false has just failed.
  EXPECT_NE(provider.GetDatabase(true), nullptr);

  bed.Await(provider.Initialized());
  EXPECT_NE(provider.GetDatabase(false), nullptr);
  // The migration's end does not mean its version row is in the file yet; the queued write needs
  // this frame.
  bed.StepFrames(1);
  EXPECT_EQ(SavedApplicationVersion(bed.DbPath()), "1.0.0");
}

// The game quitting during start-up: the migration is waiting for its read of the saved
// versions when the provider goes. It stops there, records nothing, and never comes back to
// the provider.
TEST(DatabaseProvider, DestroyedWhileItsStartUpMigrationWaitsItStopsTheMigration) {
  // Both modes read the saved versions first, so both can be caught waiting.
  for (auto mode : {DataMigrationOptions::Update, DataMigrationOptions::OnlyRegisterVersion}) {
    DatabaseTestBed bed;
    SaveApplicationVersion(bed.DbPath(), "0.9.0");
    Engine::ScopedLogCapture capture;
    auto provider = std::make_unique<DatabaseProvider>("Data", bed.DbPath(), mode, false, Versions("1.0.0"));
    auto initialized = provider->Initialized();
    provider.reset();
    // These frames give the pending read every chance to resume the migration. The version must
    // stay 0.9.0 and the log empty even so.
    bed.StepFrames(10);
    EXPECT_EQ(SavedApplicationVersion(bed.DbPath()), "0.9.0") << static_cast<int>(mode);
    EXPECT_TRUE(capture->Messages().empty()) << static_cast<int>(mode);
  }
}

TEST(DatabaseProvider, AnUnknownModeNeverAllowsAccess) {
  DatabaseTestBed bed;
  // With a value that matches no known mode, the provider stays closed instead of falling back to
  // open access.
  DatabaseProvider provider("Data", bed.DbPath(), static_cast<DataMigrationOptions>(7), false, Versions("1.0.0"));
  bed.StepFrames(30);
  EXPECT_FALSE(provider.Initialized().IsCompleted());
  EXPECT_EQ(ErrorOf([&] { provider.GetDatabase(); }), MigrationRefusal);
}

TEST(DatabaseProvider, AFileThatCannotBeCreatedIsReportedAndTriedAgainLater) {
  DatabaseTestBed bed;
  // SQLite creates a missing file but not a missing folder, so opening fails until the folder
  // exists.
  const std::string folder = bed.Folder() / "not-yet";
  DatabaseProvider provider("Data", folder + "/Data.db", DataMigrationOptions::Ignore, false, Versions("1.0.0"));
  Engine::ScopedLogCapture capture;
  EXPECT_EQ(ErrorOf([&] { provider.GetDatabase(); }), DatabaseProvider::FailedToCreateDatabaseError);
  // The failure leaves nothing cached, which is what lets the later request try again.
  EXPECT_EQ(provider.CachedDatabase(), nullptr);
  EXPECT_EQ(ErrorOf([&] { provider.CloseCachedConnections(); }),
            "No database of " + folder + "/Data.db has been opened yet");

  std::filesystem::create_directory(folder);
  auto database = provider.GetDatabase();
  ASSERT_NE(database, nullptr);
  provider.CloseCachedConnections();
  // Closing drops only the connection. The cached database object stays, so holders of it can go
  // on using it once the connection is opened again.
  EXPECT_EQ(provider.CachedDatabase()->Connection(), nullptr);
  provider.OpenCachedConnections();
  EXPECT_NE(provider.CachedDatabase()->Connection(), nullptr);
}
