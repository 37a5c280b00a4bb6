/*
 * Pins the values and texts that game constants produce, and the rounding of seconds to
 * milliseconds. The constants are computed in float, so exact comparisons here depend on
 * single-precision results.
 */
#include <gtest/gtest.h>

#include "app_core/constants/GameConstants.hpp"
#include "app_core/constants/Sorting.hpp"
#include "app_core/utilities/TimeUtils.hpp"
#include "platform/text/Format.hpp"

using Constants::GameConstants;

TEST(GameConstants, ComputedValuesFollowSinglePrecision) {
  EXPECT_FLOAT_EQ(GameConstants::Conversion::DecimalToPercentage(0.25f), 25.0f);
  // The tick in seconds is the float product, not 0.01f.
  EXPECT_EQ(GameConstants::Gameplay::DefaultSecondsTick, 10 * 0.001f);
  EXPECT_NE(GameConstants::Gameplay::DefaultSecondsTick, 0.01f);
  // The text form exposes the rounding error that 0.01f would not show.
  EXPECT_EQ(Engine::FormatValue(GameConstants::Gameplay::DefaultSecondsTick), "0.010000001");
  EXPECT_EQ(GameConstants::Colors::InvalidValueColor, Vantorel::RgbaColor::FromBytes(239, 75, 73));
  // The size comes first and the profile second; swapped arguments would still give a well-formed
  // name, but another asset's.
  EXPECT_EQ(Engine::Format(GameConstants::Gameplay::RoomProfileAssetNameFormat, 3, 2), "Size3-Profile2-RoomProfileConfig");
  EXPECT_EQ(Engine::Format(GameConstants::Gameplay::RoomProfileAssetFullPathFormat(), 4, 1),
            "RoomProfiles/Size4-Profile1-RoomProfileConfig.json");
  EXPECT_EQ(Engine::EnumToString(Constants::Sorting::Confirmation), "Confirmation");
}

TEST(TimeUtils, ToMillisecondsTruncatesTowardZero) {
  EXPECT_EQ(Vantorel::TimeUtils::ToMilliseconds(1.5f), 1500);
  EXPECT_EQ(Vantorel::TimeUtils::ToMilliseconds(0.0015f), 1);
  // The product is about -1.5; rounding down would give -2.
  EXPECT_EQ(Vantorel::TimeUtils::ToMilliseconds(-0.0015f), -1);
  EXPECT_EQ(Vantorel::TimeUtils::ToMilliseconds(0.0f), 0);
  // Beyond the int range the result saturates instead of being undefined.
  EXPECT_EQ(Vantorel::TimeUtils::ToMilliseconds(1e10f), 2147483647);
}
