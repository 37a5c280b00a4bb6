/*
 * Checks how a number of seconds becomes display text, from the pattern language up to the two
 * formatters built on it. The pattern tests call the static formatter directly with seconds and a
 * pattern. The simple formatter applies one pattern, while the dynamic one first chooses a pattern
 * by comparing the span with a list of thresholds. The last test loads both formatters as assets,
 * which needs an engine host whose frames are stepped until the loads finish.
 */
#include <gtest/gtest.h>
#include "tests/support/TestPaths.hpp"

#include <cstdint>
#include <filesystem>
#include <limits>
#include <stdexcept>
#include <string>

#include "persistence/time/formatting/DurationPattern.hpp"
#include "persistence/time/formatting/TimeSpanDynamicDurationFormatter.hpp"
#include "persistence/time/formatting/TimeSpanSimpleFormatter.hpp"
#include "platform/text/FormatException.hpp"
#include "tests/support/EngineHost.hpp"

using BrannicGames::EpochTime::TimeFormatting::DurationPattern;
using BrannicGames::EpochTime::TimeFormatting::ThresholdFormat;
using BrannicGames::EpochTime::TimeFormatting::TimeSpanDynamicDurationFormatter;
using BrannicGames::EpochTime::TimeFormatting::TimeSpanSimpleFormatter;

// The hours are the part left after whole days, not the total: 90061 s is one day plus 3661 s and
// shows 1h 1m 1s, the day being lost. The sign is lost too, so -3723 reads like 3723.
TEST(DurationFormatting, TheDefaultSimpleFormatShowsHoursMinutesAndSecondsWithoutDays) {
  TimeSpanSimpleFormatter formatter;
  EXPECT_EQ(formatter.timeDisplayFormat, "h'h 'm'm 's's'");
  EXPECT_EQ(formatter.GetDisplayTime(3723), "1h 2m 3s");
  EXPECT_EQ(formatter.GetDisplayTime(90061), "1h 1m 1s");
  EXPECT_EQ(formatter.GetDisplayTime(0), "0h 0m 0s");
  EXPECT_EQ(formatter.GetDisplayTime(-3723), "1h 2m 3s");
}

TEST(DurationFormatting, PatternsFollowTheDurationSpecifiers) {
  struct Case {
    int64_t seconds;
    const char* pattern;
    const char* expected;
  };
  for (const Case& c : {
           // A custom pattern needs its separators escaped or quoted. A repeated letter sets the
           // minimum number of digits: 1234567 s holds 14 whole days, so four d's give 0014. The
           // percent sign makes a lone letter a custom specifier instead of a standard format.
           // Whole seconds have no fraction, so fff prints 000 and FFF prints nothing, while the
           // smallest int64 covers a value whose negation does not fit the type.
           Case{3723, "hh\\:mm\\:ss", "01:02:03"},
           Case{90061, "dd'd 'hh'h'", "01d 01h"},
           Case{90061, "d\\.h\\:m", "1.1:1"},
           Case{1234567, "dddd\" days\"", "0014 days"},
           Case{3723, "%s", "3"},
           Case{3723, "ss\\.fff", "03.000"},
           Case{3723, "ssFFF", "03"},
           Case{3723, "'it''s 'm", "its 2"},
           Case{3723, "'a\\'b 's", "a'b 3"},
           Case{-90061, "d'd'", "1d"},
           Case{std::numeric_limits<int64_t>::min(), "s's'", "8s"},
           // The standard one-letter formats.
           Case{90061, "c", "1.01:01:01"},
           Case{3723, "", "01:02:03"},
           Case{-3723, "g", "-1:02:03"},
           Case{3723, "G", "0:01:02:03.0000000"},
       }) {
    EXPECT_EQ(DurationPattern::Format(c.seconds, c.pattern), c.expected) << c.pattern;
  }
}

// The rejected patterns include an unescaped colon or space, too many repeats of a letter, an
// unknown letter, an open quote, and a backslash or percent sign with nothing usable after it.
TEST(DurationFormatting, AnInvalidPatternIsAFormatError) {
  for (const char* pattern : {"hh:mm", "hhh", "sss", "ddddddddd", "ffffffff", "x", "'unterminated", "s\\", "%", "%%",
                              "%x", "h h"}) {
    EXPECT_THROW(DurationPattern::Format(3723, pattern), Engine::FormatException) << pattern;
  }
  TimeSpanSimpleFormatter formatter;
  formatter.timeDisplayFormat = "hh:mm";
  EXPECT_THROW(formatter.GetDisplayTime(1), Engine::FormatException);
}

// The comparison is strict: 59 is below 60 and takes the first pattern, while 60 itself moves on
// to the second. The magnitude decides, so -59 is treated like 59.
TEST(DurationFormatting, TheDynamicFormatterPicksTheFirstThresholdAboveTheSpan) {
  TimeSpanDynamicDurationFormatter formatter;
  formatter.formats = {ThresholdFormat{60, "s's'"}, ThresholdFormat{3600, "m'm 's's'"}};
  EXPECT_EQ(formatter.GetDisplayTime(59), "59s");
  EXPECT_EQ(formatter.GetDisplayTime(60), "1m 0s");
  EXPECT_EQ(formatter.GetDisplayTime(3599), "59m 59s");
  EXPECT_EQ(formatter.GetDisplayTime(-59), "59s");
  // Past every threshold the number itself goes through the last pattern as a number pattern;
  // this one has no digit placeholder, so only its other characters are left.
  EXPECT_EQ(formatter.GetDisplayTime(3600), "mm ss");

  // 3000000000 lies above the largest int32, 2147483647, so even this last threshold is passed and
  // the number pattern groups its digits.
  formatter.formats = {ThresholdFormat{60, "s's'"}, ThresholdFormat{std::numeric_limits<int32_t>::max(), "#,##0's'"}};
  EXPECT_EQ(formatter.GetDisplayTime(int64_t{3000000000}), "3,000,000,000s");
}

// An empty list has no pattern to fall back on and throws. For 5 the first entry is chosen and its
// bare colon is an error, but 61 goes past that entry and formats its seconds part, 1, with the
// second.
TEST(DurationFormatting, TheDynamicFormatterFailsOnABadEntryOrAnEmptyList) {
  TimeSpanDynamicDurationFormatter formatter;
  EXPECT_THROW(formatter.GetDisplayTime(5), std::out_of_range);
  formatter.formats = {ThresholdFormat{60, "ss:"}, ThresholdFormat{3600, "s's'"}};
  EXPECT_THROW(formatter.GetDisplayTime(5), Engine::FormatException) << "the list is not tried further";
  EXPECT_EQ(formatter.GetDisplayTime(61), "1s");
}

TEST(DurationFormatting, TheFormattersLoadAsAuthoredAssets) {
  Vantorel::Testing::EngineHost host(Vantorel::Testing::TestDataDir("time") / "formatters");
  auto simple = host.Content().LoadAssetAsync<TimeSpanSimpleFormatter>("Formatters/Simple");
  auto dynamic = host.Content().LoadAssetAsync<TimeSpanDynamicDurationFormatter>("Formatters/Dynamic");
  ASSERT_GE(host.StepUntil([&] { return simple.IsCompleted() && dynamic.IsCompleted(); }, 10), 0);

  // The default pattern would give 1h 2m 3s here, so this text shows that the pattern came from
  // the asset.
  EXPECT_EQ(simple.GetResult()->GetDisplayTime(3723), "02m 03s");
  const auto& formatter = *dynamic.GetResult();
  ASSERT_EQ(formatter.formats.size(), 2u);
  EXPECT_EQ(formatter.formats[1].minEpoch, 3600);
  EXPECT_EQ(formatter.GetDisplayTime(59), "59s");
  EXPECT_EQ(formatter.GetDisplayTime(60), "1m 0s");
}
