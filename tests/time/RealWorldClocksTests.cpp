/*
 * Tests named clocks that run on the device's time and are kept in a SQLite file. The fixture
 * opens the service on a test bed that supplies the device clock and the database, and a restart
 * closes and reopens it to show what was really stored. Tests move the device clock by hand and
 * read progress from the clock values, or look into the file over a separate SQLite connection. A
 * recording database takes the file's place where only the number of saves or a failing load
 * matters.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "persistence/time/clocks/ClocksDatabase.hpp"
#include "persistence/time/clocks/RealWorldClocks.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/log/Log.hpp"
#include "tests/time/support/TimeTestBed.hpp"

using BrannicGames::Clock::ClockInfo;
using BrannicGames::Clock::RealWorldClocks;
using BrannicGames::Database::DateTime;
using BrannicGames::Persistence::ClockMap;
using BrannicGames::Persistence::ClocksDatabase;
using Vantorel::Testing::TimeTestBed;
using namespace std::chrono_literals;

namespace {

constexpr int64_t kStart = 1714571100;  // 2024-05-01T13:45:00Z

// Turns Unix seconds into the date-time type of the clocks, so that expected values can be written
// relative to the start.
DateTime At(int64_t unixSeconds) { return DateTime(std::chrono::seconds(unixSeconds)); }

struct RealWorldClocksTest : ::testing::Test {
  TimeTestBed bed{kStart};
  Engine::ScopedLogCapture capture;
  BrannicGames::TimerListener* listener =
      Engine::GameObject::Create("Services")->AddComponent<BrannicGames::TimerListener>();
  // Initialised by calling Open, which uses the bed and the listener, so it must stay declared
  // after both.
  std::shared_ptr<RealWorldClocks> clocks = Open();

  std::shared_ptr<RealWorldClocks> Open() {
    return bed.Await(RealWorldClocks::Create(*listener, std::make_shared<ClocksDatabase>(bed.Database())));
  }
  // The service is released first, since it holds a database object built on the one the bed is
  // about to restart. The listener is kept and used again.
  void Restart() {
    clocks.reset();
    bed.Restart();
    clocks = Open();
  }
  // Moves only the device clock; no frame is stepped, so clock values must follow without an
  // update.
  void Later(int64_t seconds) { bed.DeviceClock().AdvanceSeconds(seconds); }

  // The rows as they are in the file, read with a connection of our own.
  std::vector<std::string> Rows() {
    sqlite3* db = nullptr;
    std::vector<std::string> rows;
    // Opened read-only so that looking can't change the file. If opening or preparing fails the
    // list stays empty, which a comparison with expected rows then reports.
    if (sqlite3_open_v2(bed.DbPath().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
      sqlite3_stmt* statement = nullptr;
      if (sqlite3_prepare_v2(db, "SELECT Id, StartTime, EndTime FROM ClocksDAO ORDER BY Id", -1, &statement, nullptr) ==
          SQLITE_OK) {
        while (sqlite3_step(statement) == SQLITE_ROW)
          rows.push_back(std::string(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))) + " " +
                         std::to_string(sqlite3_column_int64(statement, 1)) + " " +
                         std::to_string(sqlite3_column_int64(statement, 2)));
        // The statement must be finalized before the connection is closed; SQLite refuses to close
        // a connection that still has one.
        sqlite3_finalize(statement);
      }
    }
    sqlite3_close(db);
    return rows;
  }

  // Runs one statement on the file with a connection of our own, as an editor of the save would.
  void Edit(const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(bed.DbPath().c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    // SQLite allocates the message, so its own free function releases it; a null pointer, the case
    // without an error, does nothing.
    sqlite3_free(error);
    sqlite3_close(db);
  }
};

// Keeps what it is asked to save, and can fail its load.
class RecordingClocksDatabase : public BrannicGames::Persistence::IClocksDatabase {
 public:
  bool failLoad = false;
  int saves = 0;
  Engine::Task<ClockMap> Load() override {
    // The failure travels inside a completed task instead of being thrown from the call, so it
    // surfaces where the result is read.
    if (failLoad) return Engine::Tasks::FromException<ClockMap>(std::make_exception_ptr(std::runtime_error("no file")));
    return Engine::Tasks::FromResult(ClockMap{});
  }
  void SaveClocks(const ClockMap&) override { ++saves; }
  void DeleteClock(const std::string&) override {}
};

}  // namespace

// Progress and remaining time are not clamped, while the cycle values wrap. At 4000 s of a 3600 s
// clock, progress is about 1.11 and the remaining time -400 s, but the cycle is 400 s into its
// second round with 3200 s left.
TEST_F(RealWorldClocksTest, ProgressAndCyclesFollowTheDeviceClock) {
  ClockInfo clock = clocks->SetClock("chest", 3600.0);
  EXPECT_EQ(clock.CycleTime(), 3600s);

  Later(1800);
  EXPECT_NEAR(clock.Progress(), 0.5, 1e-9);
  EXPECT_EQ(clock.RemainingTime(), 1800s);

  Later(2200);  // 4000 s after the start
  EXPECT_NEAR(clock.Progress(), 4000.0 / 3600.0, 1e-9);
  EXPECT_EQ(clock.RemainingTime(), -400s);
  EXPECT_NEAR(clock.ElapsedCycleTimeInSeconds(), 400.0, 1e-9);
  EXPECT_NEAR(clock.RemainingCycleTimeInSeconds(), 3200.0, 1e-9);

  // The device's clock set back before the start.
  bed.DeviceClock().SetUnixSeconds(kStart - 100);
  EXPECT_EQ(clock.ElapsedTime(), -100s);
  EXPECT_LT(clock.Progress(), 0.0);
  EXPECT_GT(clock.RemainingTime(), clock.CycleTime());
  // At 100 s before the start, the end of the first cycle is 3600 + 100 = 3700 s away.
  EXPECT_NEAR(clock.RemainingCycleTimeInSeconds(), 3700.0, 1e-9);
}

// With equal start and end, dividing by the length is impossible, so progress jumps from 0 to 1
// when the moment is reached. Before it the remaining cycle time counts down to that moment;
// afterwards both cycle values stay 0.
TEST_F(RealWorldClocksTest, AClockWithoutLengthHasFiniteCycleValues) {
  ClockInfo clock = clocks->SetClock("instant", At(kStart + 10), At(kStart + 10));
  EXPECT_EQ(clock.Progress(), 0.0);
  EXPECT_EQ(clock.RemainingCycleTimeInSeconds(), 10.0);
  Later(10);
  EXPECT_EQ(clock.Progress(), 1.0);
  EXPECT_EQ(clock.ElapsedCycleTimeInSeconds(), 0.0);
  EXPECT_EQ(clock.RemainingCycleTimeInSeconds(), 0.0);
  Later(1000);
  EXPECT_EQ(clock.Progress(), 1.0);
  EXPECT_EQ(clock.ElapsedCycleTimeInSeconds(), 0.0);
  EXPECT_EQ(clock.RemainingCycleTimeInSeconds(), 0.0);
}

TEST_F(RealWorldClocksTest, ClocksAreSavedOnEveryChangeAndAReplacementSurvivesARestart) {
  clocks->SetClock("chest", At(kStart), At(kStart + 60));
  clocks->SetClock("daily", At(kStart), At(kStart + 86400));
  clocks->SetClock("chest", At(kStart + 5), At(kStart + 3605));
  Restart();

  auto chest = clocks->GetClock("chest");
  ASSERT_TRUE(chest);
  EXPECT_EQ(chest->StartTime(), At(kStart + 5));
  EXPECT_EQ(chest->EndTime(), At(kStart + 3605));
  ASSERT_TRUE(clocks->GetClock("daily"));
  // Date-times are stored as ticks since 0001-01-01.
  EXPECT_EQ(Rows(), (std::vector<std::string>{"chest 638501679050000000 638501715050000000",
                                              "daily 638501679000000000 638502543000000000"}));
}

TEST_F(RealWorldClocksTest, ARemovedClockDoesNotComeBackAfterARestart) {
  clocks->SetClock("chest", 60.0);
  clocks->SetClock("daily", 86400.0);
  clocks->RemoveClock("chest");
  EXPECT_FALSE(clocks->GetClock("chest"));
  Restart();
  EXPECT_FALSE(clocks->GetClock("chest"));
  EXPECT_TRUE(clocks->GetClock("daily"));
  EXPECT_EQ(Rows().size(), 1u);
}

// A time outside 0001 to 9999 cannot come from the game; converting -2^63 ticks would overflow.
// Such a clock is dropped with a line naming the row, and the others load as they were.
TEST_F(RealWorldClocksTest, AStoredTimeOutsideTheRangeOfDateTimesDropsThatClockWithAnError) {
  clocks->SetClock("chest", At(kStart), At(kStart + 60));
  clocks->SetClock("daily", At(kStart), At(kStart + 86400));
  clocks->SetClock("weekly", At(kStart), At(kStart + 604800));
  clocks.reset();
  bed.Restart();
  // The edits come after the bed has restarted and before the service opens, so that the load
  // meets them. The lowest value is written as a subtraction because SQLite reads its digits alone
  // as a number too large for an integer and turns them into a floating-point one.
  Edit("UPDATE ClocksDAO SET StartTime = -9223372036854775807 - 1 WHERE Id = 'chest'");
  Edit("UPDATE ClocksDAO SET EndTime = 9223372036854775807 WHERE Id = 'weekly'");
  clocks = Open();

  EXPECT_FALSE(clocks->GetClock("chest"));
  EXPECT_FALSE(clocks->GetClock("weekly"));
  ASSERT_TRUE(clocks->GetClock("daily"));
  EXPECT_EQ(clocks->GetClock("daily")->EndTime(), At(kStart + 86400));
  EXPECT_EQ(capture->Messages(Engine::LogType::Error),
            (std::vector<std::string>{
                "[Clocks] The row 'chest' of ClocksDAO has the StartTime -9223372036854775808, outside the range of "
                "date-times (0 to 3155378975999999999 ticks); the clock is dropped",
                "[Clocks] The row 'weekly' of ClocksDAO has the EndTime 9223372036854775807, outside the range of "
                "date-times (0 to 3155378975999999999 ticks); the clock is dropped"}));
  // A further restart shows that the dropped clocks are gone from the file too, not just skipped
  // while loading.
  Restart();
  EXPECT_EQ(Rows(), (std::vector<std::string>{"daily 638501679000000000 638502543000000000"})) << "the rows are deleted";
}

TEST_F(RealWorldClocksTest, UnknownIdsAreLoggedAndChangeNothing) {
  clocks->SetClock("daily", 60.0);
  EXPECT_FALSE(clocks->GetClock("nope"));
  clocks->RemoveClock("nope");
  EXPECT_EQ(capture->Messages(Engine::LogType::Log),
            (std::vector<std::string>{"Cant get unknown clock: nope", "Cant remove unknown clock: nope"}));
  EXPECT_TRUE(clocks->GetClock("daily"));
  // A length this large has no date-time for its end; the call throws and leaves no clock behind
  // under that id.
  EXPECT_THROW(clocks->SetClock("far", 1e300), std::out_of_range);
  EXPECT_FALSE(clocks->GetClock("far"));
}

// The second service shares the fixture's listener but saves to the recorder, so only its own
// saves are counted: one for the new clock and one when the listener is disposed.
TEST_F(RealWorldClocksTest, TheListenersShutdownSavesOnceMoreAndAFailedLoadFailsCreation) {
  auto recording = std::make_shared<RecordingClocksDatabase>();
  auto service = bed.Await(RealWorldClocks::Create(*listener, recording));
  service->SetClock("daily", 60.0);
  EXPECT_EQ(recording->saves, 1);
  listener->Dispose();
  EXPECT_EQ(recording->saves, 2);

  recording->failLoad = true;
  auto failing = RealWorldClocks::Create(*listener, recording);
  // Creation finishes at once because the recorder's tasks are already completed; the load's
  // exception is thrown only when the result is read.
  ASSERT_TRUE(failing.IsCompleted());
  EXPECT_THROW(failing.GetResult(), std::runtime_error);
}
