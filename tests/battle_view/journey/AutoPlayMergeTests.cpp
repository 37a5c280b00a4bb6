// The game playing by itself on the shipped battle screen: between its summons it drags a unit
// onto an equal one, as a finger would (press, moves and release delivered by the event system),
// so equal units become one of the next tier before the fight, and summons when no pair is left.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app_core/build_setup/AutoPlay.hpp"
#include "battle/cards/CardDeck.hpp"
#include "battle/cards/UnitCard.hpp"
#include "battle_view/board/DraggableObject.hpp"
#include "battle_view/board/GridController.hpp"
#include "tests/battle_view/stage_run/BattleScreenRun.hpp"

namespace Vantorel::Testing::StageRun {
namespace {

using Core::Units::BoardUnit;
using Team = Core::Units::Teams::Teams;

class AutoPlayMerge : public ::testing::Test, public BattleScreenRun {
 protected:
  AutoPlayMerge() { AutoPlay::SetEnabled(true); }
  ~AutoPlayMerge() override { AutoPlay::SetEnabled(false); }

  // Stage_01 with its first room granting `summons`, every card drawn being `cardId`.
  void PlayFirstRoomWith(int summons, const std::string& cardId) {
    auto stage = world.CopyStage(*world.LoadStage("stages/Stage_01"), 1);
    stage->rooms[0].encounter->baseMaxSummonCount = summons;
    world.Select(stage);
    world.cards->SetCurrentDeck(CardDeck(std::vector<std::string>(5, cardId)), false);
  }
};

TEST_F(AutoPlayMerge, EqualUnitsAreDraggedTogetherBetweenSummonsAndAfterTheLastOneBeforeTheFight) {
  PlayFirstRoomWith(4, "003");
  std::vector<int> tiersAtRegistration;
  world.units->OnUnitRegistered().Add([&](BoardUnit* unit) {
    if (unit->team() == Team::Player) tiersAtRegistration.push_back(unit->Tier().ZeroBasedValue());
  });
  UnitPreparationPopupView* popup = OpenUntilSummonPopup();
  ASSERT_TRUE(popup);
  auto* grid = FindOne<GridController>();
  ASSERT_TRUE(grid);
  int drops = 0;
  grid->OnUnitDropped.Add([&](BoardUnit*) { ++drops; });

  ASSERT_TRUE(world.StepUntilState(GameStateNames::Combat, 1800)) << "the game starts the fight by itself";

  // Summon, summon (no pair before either), merge, summon, summon: the room's summons are spent
  // and the grid is prepared, where the last pair merges and the two units of tier 2 merge
  // again; only then does the fight start.
  EXPECT_EQ(tiersAtRegistration, (std::vector<int>{0, 0, 1, 0, 0, 1, 2}));
  EXPECT_EQ(drops, 3) << "each merge is a drop on the grid, as a player's drag ends";
  const std::vector<BoardUnit*> team = world.units->GetTeamUnits(Team::Player, nullptr, true);
  ASSERT_EQ(team.size(), 1u);
  EXPECT_EQ(team[0]->UnitCardConfig()->ID(), "003");
  EXPECT_EQ(team[0]->Tier().ZeroBasedValue(), 2);
  EXPECT_FALSE(DraggableObject::IsAnyDraggableBeingDragged()) << "the injected finger is lifted";
  EXPECT_FALSE(grid->IsAnyUnitBeingDragged);
}

TEST_F(AutoPlayMerge, WithoutAPairTheGameOnlySummonsAndFightsWithWhatItSummoned) {
  // One summon a room: never two units to merge.
  PlayFirstRoomWith(1, "003");
  UnitPreparationPopupView* popup = OpenUntilSummonPopup();
  ASSERT_TRUE(popup);
  auto* grid = FindOne<GridController>();
  ASSERT_TRUE(grid);
  int drops = 0;
  grid->OnUnitDropped.Add([&](BoardUnit*) { ++drops; });

  ASSERT_TRUE(world.StepUntilState(GameStateNames::Combat, 600));
  EXPECT_EQ(drops, 0);
  const std::vector<BoardUnit*> team = world.units->GetTeamUnits(Team::Player, nullptr, true);
  ASSERT_EQ(team.size(), 1u);
  EXPECT_EQ(team[0]->Tier().ZeroBasedValue(), 0);
}

}  // namespace
}  // namespace Vantorel::Testing::StageRun
