/*
 * Checks how the end-of-game texts are derived from a stage name and the raw figures of a run.
 */
#include <gtest/gtest.h>

#include <string>

#include "stages/run/EndGameInfoViewText.hpp"

namespace {

using Vantorel::EndGameInfoViewText;

TEST(EndGameInfoViewText, TheStageIdentifierIsTheFirstRunOfDigitsOrMock) {
  // Leading zeros stay ("01"), and later digits are ignored: "Boss7Stage3" gives "7".
  const std::pair<const char*, const char*> table[] = {
      {"Stage_12_B", "12"}, {"Stage_01", "01"}, {"FTUEStageConfig", "MOCK"}, {"Boss7Stage3", "7"}, {"", "MOCK"}};
  for (const auto& [name, identifier] : table) {
    SCOPED_TRACE(name);
    EXPECT_EQ(EndGameInfoViewText::GetStageIdentifier(name), identifier);
  }
}

TEST(EndGameInfoViewText, TakesOneBasedRoomsAndTruncatedDamage) {
  // Room indices 1 and 2 become numbers 2 and 3; 56.99 damage gives 56, where rounding would give
  // 57.
  const auto text = EndGameInfoViewText::Take(1, 2, 1234.9f, 56.99f, false, "Stage_04");
  EXPECT_EQ(text.CurrentRoomNumber, 2);
  EXPECT_EQ(text.LastRoomNumber, 3);
  EXPECT_EQ(text.DamageDealtPlayer, 1234);
  EXPECT_EQ(text.DamageDealtEnemy, 56);
  EXPECT_FALSE(text.VictoryEndGame);
  EXPECT_EQ(text.CurrentStageIdentifier, "04");
}

}  // namespace
