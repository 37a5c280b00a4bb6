#include <gtest/gtest.h>

#include <memory>

#include "stages/run/RoomProfileConfig.hpp"
#include "tests/stages/support/CardsWorld.hpp"

namespace Vantorel::Testing::Stages::Run {
namespace {

using Vantorel::RoomProfileEnum;

// The card service keeps the last room profile it loaded: asking again for the same deck size
// and profile answers at once, without a load (content loads finish on a later frame).
TEST(RoomProfiles, TheLastProfileLoadedIsKeptForItsDeckSizeAndProfile) {
  Vantorel::Testing::Stages::CardsWorld world;
  auto& cards = *world.service;
  auto first = cards.GetRoomProfile(5, RoomProfileEnum::Profile03);
  EXPECT_FALSE(first.IsCompleted()) << "loaded from content";
  auto profile = world.bed.Await(first);
  ASSERT_TRUE(profile);
  EXPECT_EQ(profile->address(), Vantorel::RoomProfileAddress(5, RoomProfileEnum::Profile03));

  auto again = cards.GetRoomProfile(5, RoomProfileEnum::Profile03);
  ASSERT_TRUE(again.IsCompleted()) << "kept";
  EXPECT_EQ(again.GetResult(), profile);

  auto other = cards.GetRoomProfile(2, RoomProfileEnum::Profile01);
  EXPECT_FALSE(other.IsCompleted());
  EXPECT_EQ(world.bed.Await(other)->address(), Vantorel::RoomProfileAddress(2, RoomProfileEnum::Profile01));
  auto back = cards.GetRoomProfile(5, RoomProfileEnum::Profile03);
  EXPECT_FALSE(back.IsCompleted()) << "another pair in between: loaded again";
  EXPECT_EQ(world.bed.Await(back), profile);

  auto missing = cards.GetRoomProfile(5, RoomProfileEnum::Profile07);
  world.bed.Host().StepFrames(2);
  ASSERT_TRUE(missing.IsCompleted());
  EXPECT_TRUE(missing.IsFaulted()) << "a failed load reaches the caller";
  (void)missing.Exception();
}

}  // namespace
}  // namespace Vantorel::Testing::Stages::Run
