/*
 * Checks that converting ticks to a date-time and back clamps values beyond either end, and that
 * ticks inside the range survive unchanged.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "persistence/database/DateTime.hpp"

TEST(DateTimeTicks, AValueOutsideTheRangeIsHeldToItsNearestEnd) {
  using namespace BrannicGames::Database;
  EXPECT_EQ(ToTicks(FromTicks(INT64_MIN)), MinTicks);
  EXPECT_EQ(ToTicks(FromTicks(INT64_MAX)), MaxTicks);
  EXPECT_EQ(ToTicks(FromTicks(637'134'336'000'000'000)), 637'134'336'000'000'000);
  EXPECT_FALSE(IsValidTicks(-1));
  EXPECT_TRUE(IsValidTicks(MaxTicks));
}
