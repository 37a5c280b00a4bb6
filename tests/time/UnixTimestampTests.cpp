/*
 * Checks that date-times and Unix seconds convert both ways, that the current time comes from the
 * installed device clock, and that the debug offset is kept as text. Tests that need a current
 * time or a zone install a clock for their scope, because the calls under test take no clock
 * argument. Many cases share one instant, 1714571100, which is 2024-05-01 13:45 UTC.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <stdexcept>
#include <string>

#include "persistence/time/Epoch.hpp"
#include "persistence/time/OfflineUnixTimestampProvider.hpp"
#include "persistence/time/UnixTimestampConstants.hpp"
#include "persistence/time/UnixTimestampDebug.hpp"
#include "persistence/time/UnixTimestampExtension.hpp"
#include "platform/log/Log.hpp"
#include "platform/net/DeviceClock.hpp"
#include "platform/net/ManualDeviceClock.hpp"
#include "platform/net/SystemDeviceClock.hpp"
#include "platform/storage/Preferences.hpp"
#include "platform/storage/StoragePaths.hpp"
#include "tests/support/TempFolder.hpp"

using BrannicGames::Database::DateTime;
using BrannicGames::Database::DateTimeTicks;
using BrannicGames::EpochTime::LocalDateTime;
using BrannicGames::EpochTime::UnixTimestampExtension;
using namespace std::chrono;
using namespace std::chrono_literals;

namespace {

// Adds the time of day to the whole days since 1970, so it still counts forward on earlier dates:
// 1969-12-31 with 23:59:59 is -86400 + 86399, one second before the epoch.
DateTime Utc(year_month_day date, DateTimeTicks timeOfDay = DateTimeTicks(0)) {
  return DateTime(sys_days(date).time_since_epoch() + timeOfDay);
}

// The same sum on local_days, which carries no zone: the result is a wall-clock reading, and its
// instant depends on the device offset.
LocalDateTime Local(year_month_day date, DateTimeTicks timeOfDay = DateTimeTicks(0)) {
  return LocalDateTime(local_days(date).time_since_epoch() + timeOfDay);
}

// Sets the process's time zone for a scope (the system clock reads it through the C library).
class ScopedTimeZone {
 public:
  explicit ScopedTimeZone(const char* zone) {
    // Copied into a string, because the setenv below may invalidate the pointer getenv returned.
    if (const char* old = std::getenv("TZ")) previous_ = old;
    setenv("TZ", zone, 1);
    // Makes the C library read TZ again; without it, conversions could go on using the earlier
    // zone.
    tzset();
  }
  ~ScopedTimeZone() {
    // A TZ that was not set is removed again, since an empty value would be a different setting.
    if (previous_) {
      setenv("TZ", previous_->c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }

 private:
  std::optional<std::string> previous_;
};

}  // namespace

TEST(UnixTimestamp, ConversionsTruncateTowardZero) {
  struct Case {
    DateTime utc;
    int64_t expected;
  };
  // Times before the epoch tell truncation from flooring: 23:59:58.5 is -1.5 s and must give -1,
  // where flooring would give -2.
  for (const Case& c : {
           Case{Utc(2024y / 5 / 1, 13h + 45min), 1714571100},
           Case{Utc(1970y / 1 / 1, 999ms), 0},
           Case{Utc(1969y / 12 / 31, 23h + 59min + 59s + 500ms), 0},
           Case{Utc(1969y / 12 / 31, 23h + 59min + 58s + 500ms), -1},
           Case{Utc(1970y / 1 / 1), 0},
           Case{Utc(1y / 1 / 1), UnixTimestampExtension::MinUnixTimestamp},
       }) {
    EXPECT_EQ(UnixTimestampExtension::ToUnixTimestamp(c.utc), c.expected);
  }
  EXPECT_EQ(UnixTimestampExtension::ToDateTimeUtc(0), BrannicGames::EpochTime::UnixTimestampConstants::EpochUtcStart);
  EXPECT_EQ(UnixTimestampExtension::ToDateTimeUtc(1714571100), Utc(2024y / 5 / 1, 13h + 45min));
  EXPECT_EQ(UnixTimestampExtension::ToDateTimeUtc(-1), Utc(1969y / 12 / 31, 23h + 59min + 59s));
  // Seconds beyond what a date-time can hold are refused with an exception, not clamped.
  EXPECT_THROW(UnixTimestampExtension::ToDateTimeUtc(UnixTimestampExtension::MaxUnixTimestamp + 1), std::out_of_range);
  EXPECT_THROW(UnixTimestampExtension::ToDateTimeUtc(INT64_MIN), std::out_of_range);
}

TEST(UnixTimestamp, ALocalDateTimeGivesTheSameTimestampInAnyZone) {
  Engine::ManualDeviceClock clock;
  Engine::ScopedDeviceClock scoped(clock);
  struct Case {
    seconds offset;
    LocalDateTime wallClock;
  };
  // Less its offset, each reading is 13:45 UTC, as in 19:15 - 5:30. The 999 ms of the last one
  // must be cut off, not rounded up.
  for (const Case& c : {Case{0s, Local(2024y / 5 / 1, 13h + 45min)}, Case{2h, Local(2024y / 5 / 1, 15h + 45min)},
                        Case{-5h, Local(2024y / 5 / 1, 8h + 45min)},
                        Case{5h + 30min, Local(2024y / 5 / 1, 19h + 15min + 999ms)}}) {
    clock.SetLocalOffset(c.offset);
    EXPECT_EQ(UnixTimestampExtension::ToUnixTimestamp(c.wallClock), 1714571100) << c.offset.count();
  }
}

TEST(UnixTimestamp, TheSystemClockAppliesTheZoneAndItsDaylightSavingRules) {
  // POSIX reverses the sign, so CET-1 means UTC+1; summer time runs from the last Sunday of March
  // to the last Sunday of October.
  ScopedTimeZone zone("CET-1CEST,M3.5.0,M10.5.0/3");
  Engine::SystemDeviceClock system;
  Engine::ScopedDeviceClock scoped(system);
  // Summer time (UTC+2), then winter time (UTC+1).
  EXPECT_EQ(UnixTimestampExtension::ToUnixTimestamp(Local(2024y / 5 / 1, 15h + 45min)), 1714571100);
  EXPECT_EQ(UnixTimestampExtension::ToUniversalTime(Local(2024y / 1 / 15, 14h)), Utc(2024y / 1 / 15, 13h));
}

TEST(UnixTimestamp, TheOfflineProviderReadsTheDeviceClockAndNeverFails) {
  Engine::ManualDeviceClock clock(1714571100);
  Engine::ScopedDeviceClock scoped(clock);
  BrannicGames::EpochTime::OfflineUnixTimestampProvider provider;

  EXPECT_EQ(provider.Now(), 1714571100);
  auto now = provider.NowOrNull(0);
  // Stops the test if the task is still pending, so GetResult is not called on an unfinished one.
  ASSERT_TRUE(now.IsCompleted());
  EXPECT_EQ(now.GetResult(), 1714571100);

  clock.Advance(-3600s - 400ms);  // the player sets the clock back
  // 1714571100 - 3600.4 is 1714567499.6, and the fraction is dropped.
  EXPECT_EQ(provider.Now(), 1714567499);
  EXPECT_EQ(BrannicGames::EpochTime::Epoch::Now(), 1714567499);
}

TEST(UnixTimestamp, TheOldEpochHelpersMatchTheConversions) {
  using BrannicGames::EpochTime::Epoch;
  EXPECT_EQ(Epoch::Minute * 60, Epoch::Hour);
  EXPECT_EQ(Epoch::Week, 7 * Epoch::Day);
  EXPECT_EQ(Epoch::ToSpan(90061), 25h + 61s);
  EXPECT_EQ(Epoch::ToEpoch(Utc(2024y / 5 / 1, 13h + 45min)), 1714571100);
  EXPECT_EQ(Epoch::ToDateTimeUtc(1714571100), Utc(2024y / 5 / 1, 13h + 45min));
  // Overflow in a span raises overflow_error, unlike the out_of_range of the date conversion.
  EXPECT_THROW(Epoch::ToSpan(INT64_MAX), std::overflow_error);
}

TEST(UnixTimestamp, TheDebugOffsetIsStoredAsDecimalTextButNeverApplied) {
  using BrannicGames::EpochTime::UnixTimestampDebug;
  Vantorel::Testing::TempFolder folder;
  Engine::StoragePaths::SetPersistentDataPath(folder.Path());
  Engine::ScopedLogCapture capture;

  Engine::Preferences::SetString(UnixTimestampDebug::PersistKey, "-42");
  UnixTimestampDebug::LoadPersistDebug();
  EXPECT_EQ(UnixTimestampDebug::DebugOffset(), -42);

  UnixTimestampDebug::SetDebugOffset(1000);
  UnixTimestampDebug::AddDebugOffset(-1);
  EXPECT_EQ(UnixTimestampDebug::DebugOffset(), 999);
  EXPECT_EQ(Engine::Preferences::GetString(UnixTimestampDebug::PersistKey), "999");

  int64_t timestamp = 1714571100;
  UnixTimestampDebug::ApplyDebugOffsetIfCould(timestamp);
  EXPECT_EQ(timestamp, 1714571100);

  // A stored text that is no integer leaves the offset alone, with a warning.
  Engine::Preferences::SetString(UnixTimestampDebug::PersistKey, "12abc");
  UnixTimestampDebug::LoadPersistDebug();
  // Still 999 and not 12: leading digits alone are not accepted.
  EXPECT_EQ(UnixTimestampDebug::DebugOffset(), 999);
  // The capture has run since the start, so a count of one also shows that the steps above gave no
  // warning.
  EXPECT_EQ(capture->Count(Engine::LogType::Warning), 1u);

  // The offset is static and would carry over into later tests. It is zeroed before the data path
  // is reset, because setting it also writes the stored text.
  UnixTimestampDebug::SetDebugOffset(0);
  Engine::StoragePaths::ResetPersistentDataPath();
}
