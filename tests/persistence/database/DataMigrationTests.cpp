/*
 * Checks which data fixes run when a provider starts on a file with saved versions, and which
 * versions the file holds afterwards. A test writes the old versions, registers fixes and starts
 * the provider; the fixes append to one shared list, and the version table is read back over a
 * separate connection. The old versions have to be written before the start, since the provider
 * reads them then. The last test covers the version comparison that decides which fixes are due
 * and in what order.
 */
#include <gtest/gtest.h>

#include "persistence/database/DatabaseProvider.hpp"
#include "persistence/database/migration/DataMigration.hpp"
#include "persistence/database/migration/SemanticVersion.hpp"
#include "platform/async/Async.hpp"
#include "platform/log/Log.hpp"
#include "tests/persistence/support/DatabaseTestBed.hpp"
#include "tests/persistence/support/RawDatabase.hpp"

using BrannicGames::Database::DatabaseProvider;
using BrannicGames::Database::DataMigrationMethod;
using BrannicGames::Database::DataMigrationMethodAttribute;
using BrannicGames::Database::DataMigrationMethods;
using BrannicGames::Database::DataMigrationOptions;
using BrannicGames::Database::IDatabaseProvider;
using BrannicGames::Database::MigrationVersions;
using BrannicGames::Database::SemanticVersion;
using Vantorel::Testing::Persistence::DatabaseTestBed;
using Vantorel::Testing::Persistence::RawDatabase;
using Rows = std::vector<std::vector<std::string>>;

namespace {

// Fixes record their runs here; free functions, as the game's fixes are.
std::vector<std::string>& Ran() {
  // One list serves the whole process, so the fixture clears it before each test.
  static std::vector<std::string> ran;
  return ran;
}
void Fix120() { Ran().push_back("1.2.0"); }
void Fix125() { Ran().push_back("1.2.5"); }
void Fix131() { Ran().push_back("1.3.1"); }
void FixWithProvider(IDatabaseProvider& provider) { Ran().push_back("provider " + provider.DatabaseName()); }
// It records its run only after the delay, so its place in the list shows whether the next fix
// waited for it.
Engine::Task<void> SlowFix() {
  co_await Engine::Async::Delay(100);
  Ran().push_back("slow done");
}
void FailingFix() { throw std::runtime_error("fix failed"); }
void Pkg1_9() { Ran().push_back("pkg 1.9"); }
void Pkg1_10() { Ran().push_back("pkg 1.10"); }
void Pkg2_0() { Ran().push_back("pkg 2.0"); }
void Pkg3_0() { Ran().push_back("pkg 3.0"); }

struct MigrationTest : ::testing::Test {
  void SetUp() override { Ran().clear(); }

  // A file as an earlier version of the game left it.
  void SaveVersions(const Rows& rows) {
    RawDatabase raw(bed.DbPath());
    raw.Exec("create table DataMigrationDao(Package varchar primary key not null, Version varchar)");
    for (const auto& row : rows) raw.Exec("insert into DataMigrationDao values ('" + row[0] + "', '" + row[1] + "')");
  }
  // Sorting by rowid returns the rows in the order of the table, so the tests also pin the order:
  // the application first, then the packages as the build lists them.
  Rows SavedVersions() {
    RawDatabase raw(bed.DbPath());
    return raw.Rows("select Package, Version from DataMigrationDao order by rowid");
  }
  // The further frames after the migration let version writes that are still queued reach the file
  // before a test reads it.
  void Start(DataMigrationOptions options, MigrationVersions versions) {
    provider = std::make_unique<DatabaseProvider>("Data", bed.DbPath(), options, false, std::move(versions));
    bed.Await(provider->Initialized(), 200);
    bed.StepFrames(3);
  }
  // The returned registration is held by the fixture, so it lasts for the whole test.
  void Register(const char* package, const char* version, DataMigrationMethod method) {
    registrations.push_back(DataMigrationMethods::Register(DataMigrationMethodAttribute(package, version), std::move(method)));
  }

  // Members are destroyed in reverse order: the registrations first, then the provider, and last
  // the bed whose database path the provider uses.
  DatabaseTestBed bed;
  std::unique_ptr<DatabaseProvider> provider;
  std::vector<DataMigrationMethods::Registration> registrations;
};

const MigrationVersions Build130{"1.3.0", {{"Shop", "2.1.0"}, {"Audio", "1.0.0"}}};

}  // namespace

TEST_F(MigrationTest, AFirstStartRunsNoFixAndRecordsEveryVersion) {
  // The fix is older than the build's 1.3.0, yet it must not run: a file without saved versions
  // holds no old data to fix.
  Register("Application", "0.1.0", {"Fix120", "Tests::Fixes", &Fix120});
  Start(DataMigrationOptions::Update, Build130);
  EXPECT_TRUE(Ran().empty());
  EXPECT_EQ(SavedVersions(), (Rows{{"Application", "1.3.0"}, {"Shop", "2.1.0"}, {"Audio", "1.0.0"}}));
}

TEST_F(MigrationTest, TheSameApplicationVersionWritesNothing) {
  SaveVersions({{"Application", "1.3.0"}, {"Shop", "1.0.0"}});
  // Shop goes from 1.0.0 to 2.1.0, so this fix would be due by its own package's versions. The
  // unchanged application version decides alone, and neither the fix nor the Shop row is touched.
  Register("Shop", "2.0.0", {"Pkg2_0", "Tests::Fixes", &Pkg2_0});
  Start(DataMigrationOptions::Update, Build130);
  EXPECT_TRUE(Ran().empty());
  EXPECT_EQ(SavedVersions(), (Rows{{"Application", "1.3.0"}, {"Shop", "1.0.0"}}));
}

TEST_F(MigrationTest, AnUpdateRunsTheFixesBetweenTheSavedAndTheCurrentVersion) {
  // With 1.2.0 saved and 1.3.0 current, 1.2.5 runs. 1.2.0 itself does not, as the saved version
  // counts as done, and 1.3.1 is skipped with a warning because it lies beyond the build.
  SaveVersions({{"Application", "1.2.0"}});
  Register("Application", "1.3.1", {"Fix131", "Tests::Fixes", &Fix131});
  Register("Application", "1.2.5", {"Fix125", "Tests::Fixes", &Fix125});
  Register("Application", "1.2.0", {"Fix120", "Tests::Fixes", &Fix120});
  Engine::ScopedLogCapture capture;
  Start(DataMigrationOptions::Update, Build130);
  EXPECT_EQ(Ran(), std::vector<std::string>{"1.2.5"});
  EXPECT_EQ(capture->Messages(Engine::LogType::Warning),
            std::vector<std::string>{
                "Found DataMigrationMethod with version higher than current version\n Fix131 in class Tests::Fixes"});
  EXPECT_EQ(SavedVersions(), (Rows{{"Application", "1.3.0"}, {"Shop", "2.1.0"}, {"Audio", "1.0.0"}}));
}

TEST_F(MigrationTest, APackageWithoutASavedVersionRunsItsFixesInVersionOrder) {
  // Shop has no row here, so it has no lower bound: 1.9, 1.10 and 2.0 run, while 3.0 is above the
  // build's 2.1.0. They are registered out of order to show the sorting, which is by number, so
  // 1.9 comes before 1.10.
  SaveVersions({{"Application", "1.0.0"}});
  Register("Shop", "2.0", {"Pkg2_0", "Tests::Fixes", &Pkg2_0});
  Register("Shop", "3.0", {"Pkg3_0", "Tests::Fixes", &Pkg3_0});
  Register("Shop", "1.10", {"Pkg1_10", "Tests::Fixes", &Pkg1_10});
  Register("Shop", "1.9", {"Pkg1_9", "Tests::Fixes", &Pkg1_9});
  // These three share a version and therefore run in the order they were registered. Fix125 still
  // notes "1.2.5", its fixed text, although it is registered for 1.1.0 here.
  Register("Application", "1.1.0", {"FixWithProvider", "Tests::Fixes", &FixWithProvider});
  Register("Application", "1.1.0", {"SlowFix", "Tests::Fixes", &SlowFix});
  Register("Application", "1.1.0", {"Fix125", "Tests::Fixes", &Fix125});
  Start(DataMigrationOptions::Update, Build130);
  // Packages in the order first registered; a task-returning fix is awaited before the next.
  EXPECT_EQ(Ran(), (std::vector<std::string>{"pkg 1.9", "pkg 1.10", "pkg 2.0", "provider Data", "slow done", "1.2.5"}));
}

TEST_F(MigrationTest, RegisteringOnlyRecordsTheVersions) {
  SaveVersions({{"Application", "1.2.0"}});
  Register("Application", "1.2.5", {"Fix125", "Tests::Fixes", &Fix125});
  // The fix for 1.2.5 lies between the saved and the current version, but this mode moves the
  // versions forward without running it.
  Start(DataMigrationOptions::OnlyRegisterVersion, Build130);
  EXPECT_TRUE(Ran().empty());
  EXPECT_EQ(SavedVersions(), (Rows{{"Application", "1.3.0"}, {"Shop", "2.1.0"}, {"Audio", "1.0.0"}}));
}

TEST_F(MigrationTest, AFailingFixStopsTheRunSoTheNextStartTriesAgain) {
  SaveVersions({{"Application", "1.2.0"}});
  Register("Application", "1.2.1", {"Fix120", "Tests::Fixes", &Fix120});
  Register("Application", "1.2.2", {"FailingFix", "Tests::Fixes", &FailingFix});
  Register("Application", "1.2.5", {"Fix125", "Tests::Fixes", &Fix125});
  Engine::ScopedLogCapture capture;
  Start(DataMigrationOptions::Update, Build130);
  // A failed fix does not fail the start: the task still yields true, and the error shows only in
  // the log.
  EXPECT_TRUE(provider->Initialized().GetResult());
  EXPECT_EQ(Ran(), std::vector<std::string>{"1.2.0"});
  // The version stays at 1.2.0 although the fix for 1.2.1 has run, so that fix is due again at the
  // next start. A fix must therefore tolerate running twice on the same data.
  EXPECT_EQ(SavedVersions(), (Rows{{"Application", "1.2.0"}}));
  EXPECT_EQ(capture->Messages(Engine::LogType::Exception), std::vector<std::string>{Engine::Log::DescribeException(std::runtime_error("fix failed"))});
}

TEST_F(MigrationTest, AVersionTextThatIsNotAVersionFailsTheRun) {
  SaveVersions({{"Application", "one point two"}});
  Engine::ScopedLogCapture capture;
  Start(DataMigrationOptions::Update, Build130);
  EXPECT_EQ(capture->Messages(Engine::LogType::Exception),
            std::vector<std::string>{
                Engine::Log::DescribeException(std::invalid_argument("'one point two' is not a valid version"))});
  // The unreadable text is left as it was, not replaced by the current version.
  EXPECT_EQ(SavedVersions(), (Rows{{"Application", "one point two"}}));
}

TEST_F(MigrationTest, AProviderDestroyedDuringAFixLetsThatFixEndAndRunsNoOther) {
  SaveVersions({{"Application", "1.2.0"}});
  Register("Application", "1.2.1", {"SlowFix", "Tests::Fixes", &SlowFix});
  Register("Application", "1.2.5", {"Fix125", "Tests::Fixes", &Fix125});
  Engine::ScopedLogCapture capture;
  // Built here and not through Start, which would wait for the migration to end before the
  // provider could be destroyed.
  provider = std::make_unique<DatabaseProvider>("Data", bed.DbPath(), DataMigrationOptions::Update, false, Build130);
  bed.StepFrames(2);  // the saved versions are read, and the slow fix waits for its delay
  provider.reset();
  bed.StepFrames(20);
  // The fix already under way finishes, but the one after it never starts and no version is
  // written, so the next start finds 1.2.0 again.
  EXPECT_EQ(Ran(), std::vector<std::string>{"slow done"});
  EXPECT_EQ(SavedVersions(), (Rows{{"Application", "1.2.0"}}));
  EXPECT_TRUE(capture->Messages().empty());
}

TEST(SemanticVersion, ComparesByPrecedence) {
  struct Case {
    const char* lower;
    const char* higher;
  };
  // Numbers compare as numbers and missing parts count as zero, so "0" is below "0.0.1". A
  // pre-release is below its release; within one, numeric parts rank below words and a longer list
  // ranks above its own beginning.
  for (Case c : {Case{"1.2.0", "1.3.0"}, Case{"1.9", "1.10"}, Case{"0", "0.0.1"}, Case{"1.0.0-alpha", "1.0.0"},
                 Case{"1.0.0-alpha", "1.0.0-alpha.1"}, Case{"1.0.0-alpha.1", "1.0.0-alpha.beta"},
                 Case{"1.0.0-beta.2", "1.0.0-beta.11"}, Case{"1.0.0-rc.1", "1.0.0"}, Case{"2.0.0", "10.0.0"},
                 Case{"1.0.0-9", "1.0.0-a"}}) {
    EXPECT_LT(SemanticVersion::Parse(c.lower), SemanticVersion::Parse(c.higher)) << c.lower << " < " << c.higher;
  }
  // Build data after '+' has no effect on the comparison, and outer spaces and leading zeros are
  // accepted.
  for (auto [a, b] : {std::pair{"1.2", "1.2.0"}, std::pair{"1", "1.0.0"}, std::pair{"1.0.0+build.5", "1.0.0"},
                      std::pair{" 1.02.3 ", "1.2.3"}}) {
    EXPECT_EQ(SemanticVersion::Parse(a), SemanticVersion::Parse(b)) << a << " == " << b;
  }
  // The last entry is well formed but too large for an integer, and must raise the same exception
  // as the malformed ones.
  for (const char* bad : {"", "1.", "1..2", "a.b", "1.2.3.4", "1.0.0-", "1.0.0-a..b", "-1.0", "1.0.0+bad!",
                          "99999999999999999999999.0"}) {
    EXPECT_THROW(SemanticVersion::Parse(bad), std::invalid_argument) << "'" << bad << "'";
  }
}
