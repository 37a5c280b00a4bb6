// The summon popup over the real battle screen with the stage controller: the player taps card
// faces through the event system, as a finger would, and the summoned units land on the
// player's side of the room's grid until the fight is ready.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "battle/cards/UnitCard.hpp"
#include "battle/stage_link/IGridController.hpp"
#include "battle_view/hud/ChooseSummonUnitView.hpp"
#include "battle_view/hud/CurrentRoomTextSetter.hpp"
#include "battle_view/hud/StageProgressionView.hpp"
#include "battle_view/hud/SummonUnitCardView.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Toggle.hpp"
#include "stages/grid/IGridService.hpp"
#include "stages/run/StageController.hpp"
#include "tests/battle_view/stage_run/BattleScreenRun.hpp"

namespace Vantorel::Testing::StageRun {
namespace {

// Google Test builds a new fixture for each test, so the screen, world and summoned list start
// fresh. The list fills from the registration callback of the base class, in the order the units
// arrive.
class SummonInGameplayScene : public ::testing::Test, public BattleScreenRun {
 protected:
  // Counts the toggles that are switched on, not the toggles that exist, so spent summons lower
  // the number even while their pips stay in the list.
  static int PipsOn(UnitPreparationPopupView& popup) {
    const auto& pips = popup.chooseUnitsView->summonQuantityInstances;
    return static_cast<int>(std::count_if(pips.begin(), pips.end(), [](const auto& pip) { return pip->isOn(); }));
  }
  // The cell is worked out from where the unit's transform is now, and the grid must then name
  // this same unit as the one standing there. A unit still walking can map to a cell it does not
  // hold, so call this after it has had time to arrive.
  bool OnAPlayerCell(Core::Units::BoardUnit* unit) const {
    auto grid = world.grids->GridController();
    const Engine::Vector2Int cell = grid->FromWorldPositionToCellIndex(unit->transform().position());
    Core::Units::BoardUnit* standing = nullptr;
    // The placement template gives the player the rows below the middle line.
    return grid->TryToGetFromPosition(cell, standing) && standing == unit && cell.y < 0;
  }
};

TEST_F(SummonInGameplayScene, TappedCardsSummonOntoPlayerCellsUntilTheFightIsReadyAndTheStartButtonBeginsCombat) {
  UnitPreparationPopupView* popup = OpenUntilSummonPopup();
  ASSERT_TRUE(popup) << "the summon popup opens with the summon preparation";
  EXPECT_TRUE(FindOne<StageController>()) << "the gameplay scene's stage controller";
  EXPECT_TRUE(FindOne<StageProgressionView>()) << "the HUD's stage strip is part of the screen";
  EXPECT_TRUE(FindOne<CurrentRoomTextSetter>()) << "and its room counter";
  // Read before the first tap, because the loop length and the pip counts below are measured from
  // this starting number.
  const int summons = world.summons->RemainingSummonsCount();
  ASSERT_GE(summons, 2) << "the first room grants a few summons";
  ASSERT_EQ(world.summons->GetSummonDrawSizeForCurrentRoom(), 3);

  const auto deck = world.cards->GetCurrentDeck().Cards();
  const auto& faces = popup->chooseUnitsView->preInstantiatedUnitCardsArray;
  ASSERT_EQ(faces.size(), 3u);
  for (const auto& face : faces) {
    ASSERT_TRUE(face->gameObject().activeInHierarchy());
    ASSERT_TRUE(face->UnitCard());
    EXPECT_NE(std::find(deck.begin(), deck.end(), face->UnitCard()), deck.end()) << "a card of the player's deck";
  }
  EXPECT_EQ(PipsOn(*popup), summons);
  EXPECT_FALSE(popup->fightReadyScreen->activeSelf());

  for (int done = 1; done <= summons; ++done) {
    SCOPED_TRACE(done);
    // The card is taken before the tap, so the comparison holds to what the player saw even if the
    // face shows another card afterwards.
    const auto tapped = faces[0]->UnitCard();
    Tap(*faces[0]->summonButton->button);
    // The result of the wait is not checked here. A summon that never finishes shows up in the
    // size assertion that follows.
    Host().StepUntil([&] { return !world.summons->IsTryingToSummonUnit(); }, 120);
    ASSERT_EQ(static_cast<int>(summoned.size()), done);
    EXPECT_EQ(summoned.back()->UnitCardConfig(), tapped->CardConfig()) << "the tapped card's unit";
    Host().StepFrames(120);  // the unit walks to its cell
    EXPECT_TRUE(OnAPlayerCell(summoned.back()));
    // With 3 summons granted, 2 pips stay on after the first tap and none after the third.
    EXPECT_EQ(PipsOn(*popup), summons - done);
  }

  ASSERT_TRUE(world.StepUntilState(GameStateNames::PlayerGridPreparation));
  Host().StepFrames(5);
  EXPECT_FALSE(popup->chooseUnitsView->gameObject().activeSelf());
  ASSERT_TRUE(popup->fightReadyScreen->activeInHierarchy());
  Tap(*popup->startFightButton);
  EXPECT_TRUE(world.StepUntilState(GameStateNames::Combat, 60));
}

}  // namespace
}  // namespace Vantorel::Testing::StageRun
