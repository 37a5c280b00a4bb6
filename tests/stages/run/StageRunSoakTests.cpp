#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "stages/run/EncounterConfig.hpp"
#include "tests/stages/run/HeapInUse.hpp"
#include "tests/stages/run/StageRunWorld.hpp"

namespace Vantorel::Testing::Stages::Run {
namespace {

using Team = StageRunWorld::Team;

// Twenty stages in a row over one save, each in a freshly loaded gameplay scene and played by
// itself: after each, nothing is registered, nothing was logged as an error, what is left in the
// scenes and on the services' events (with the scene still loaded, and once it is gone) is what
// was there after the first few stages, and the heap in use does not keep growing.
TEST(StageRunSoak, TwentyAutoPlayedStagesLeaveNoErrorNoRegisteredUnitAndNoGrowth) {
  StageRunWorld world;
  auto stage = world.CopyStage(*world.LoadStage("stages/Stage_01"), 2);
  for (auto& room : stage->rooms) {
    room.roomCardPower = 0.3f;
    room.encounter->debugAutoPlay = true;
  }
  std::vector<size_t> live;
  std::vector<size_t> liveInScene;
  std::vector<size_t> heap;
  for (int run = 0; run < 20; ++run) {
    SCOPED_TRACE("stage " + std::to_string(run + 1));
    world.Select(stage);
    world.LoadGameplayScene();
    ASSERT_TRUE(world.AutoPlayUntilFinished());
    // Let the fallen units' ends (hiding and destroying) run out before counting.
    world.Host().StepFrames(180);
    liveInScene.push_back(world.LiveObjects());
    world.UnloadGameplayScene();
    world.stage->TryGivePreviousRunStageRewards();
    world.Host().StepFrames(30);
    EXPECT_FALSE(world.units->AreThereUnitsFromTeam(Team::Player));
    EXPECT_FALSE(world.units->AreThereUnitsFromTeam(Team::Enemies));
    EXPECT_EQ(world.units->GetTeamUnits(Team::Player, nullptr, false).size(), 0u) << "no fallen unit kept either";
    ASSERT_THAT(world.ErrorLines(), ::testing::ElementsAre());
    // The recorded lines and events are the test's own; they would grow with every stage.
    world.rewards.logger->Clear();
    world.rewards.bed.analytics->events.clear();
    world.engineLog->Clear();
    live.push_back(world.LiveObjects());
    heap.push_back(HeapInUse());
  }
  auto text = [](const std::vector<size_t>& values) {
    std::string joined;
    for (size_t value : values) joined += std::to_string(value) + " ";
    return joined;
  };
  RecordProperty("LiveObjectsInScene", text(liveInScene));
  RecordProperty("LiveObjectsAfterUnload", text(live));
  RecordProperty("HeapInUse", text(heap));
  EXPECT_EQ(world.stagesFinished, 20);
  for (size_t run = 4; run < live.size(); ++run) {
    EXPECT_LE(live[run], live[3]) << "after stage " << run + 1;
    EXPECT_LE(liveInScene[run], liveInScene[3]) << "in stage " << run + 1;
  }
  // The heap moves a little from run to run (the save's page cache, the credits it records); a
  // stage's units and rooms are tens of kilobytes, so a leak of any of them would pass this
  // bound within the last ten runs.
  EXPECT_LE(heap.back(), heap[9] + size_t{16} * 1024) << text(heap);
  EXPECT_EQ(world.rewards.Balance("HardCurrency"), 5) << "the chest is claimed once";
  EXPECT_EQ(world.rewards.Balance("SoftCurrency"), 20 * 5) << "each won run of two rooms: 10 x 0.5";
}

}  // namespace
}  // namespace Vantorel::Testing::Stages::Run
