// The game playing by itself on the shipped summon popup chooses among the cards offered as a
// player building merges does: the card of a unit of the lowest tier already on the board, whose
// summon merges with it at once, over the first card of the row.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app_core/build_setup/AutoPlay.hpp"
#include "battle/cards/CardDeck.hpp"
#include "battle/cards/UnitCard.hpp"
#include "battle_view/hud/AutoPlaySummonChoice.hpp"
#include "battle_view/hud/ChooseSummonUnitView.hpp"
#include "battle_view/hud/SummonUnitCardView.hpp"
#include "tests/battle_view/stage_run/BattleScreenRun.hpp"

namespace Vantorel::Testing::StageRun {
namespace {

using Core::Units::BoardUnit;

class AutoPlaySummonChoiceTest : public ::testing::Test, public BattleScreenRun {
 protected:
  AutoPlaySummonChoiceTest() {
    // Kept as text: merged units are gone by the end.
    world.units->OnUnitRegistered().Add([this](BoardUnit* unit) {
      if (unit->team() == Core::Units::Teams::Teams::Player) {
        registered.push_back(unit->UnitCardConfig()->ID() + "/" + std::to_string(unit->Tier().ZeroBasedValue()));
      }
    });
  }
  ~AutoPlaySummonChoiceTest() override { AutoPlay::SetEnabled(false); }

  // Stage_01's first room granting two summons, opened up to its summon popup with the self-player
  // off; a unit of `onBoard` is summoned through the summon service, then the row offers `offered`.
  UnitPreparationPopupView* PopupWith(const std::string& onBoard, const std::vector<std::string>& offered) {
    auto stage = world.CopyStage(*world.LoadStage("stages/Stage_01"), 1);
    stage->rooms[0].encounter->baseMaxSummonCount = 2;
    world.Select(stage);
    world.cards->SetCurrentDeck(CardDeck(std::vector<std::string>{"003", "004", "006", "002", "013"}), false);
    UnitPreparationPopupView* popup = OpenUntilSummonPopup();
    if (!popup || !popup->chooseUnitsView) return nullptr;
    auto summoning = world.summons->TrySummonUnit(Card(onBoard));
    Host().StepUntil([&] { return summoning.IsCompleted(); }, 120);
    if (!summoning.IsCompletedSuccessfully() || !summoning.GetResult()) return nullptr;
    Host().StepFrames(2);
    // What a draw of these cards shows in the row.
    auto& faces = popup->chooseUnitsView->preInstantiatedUnitCardsArray;
    if (faces.size() < offered.size()) return nullptr;
    ChooseSummonUnitView* row = popup->chooseUnitsView.Get();
    for (size_t i = 0; i < offered.size(); ++i) faces[i]->Setup(Card(offered[i]), [row] { return row->ShouldAllowSummon(); });
    Host().StepFrames(1);
    return popup;
  }

  std::shared_ptr<UnitCard> Card(const std::string& id) {
    std::shared_ptr<UnitCardConfig> config;
    std::shared_ptr<UnitCard> card;
    if (world.cards->TryGetCachedUnitCardConfig(id, config)) world.cards->TryGetUnitCard(*config, card);
    return card;
  }

  Engine::Button* FaceButton(UnitPreparationPopupView& popup, size_t index) {
    return popup.chooseUnitsView->preInstantiatedUnitCardsArray[index]->summonButton->button.Get();
  }

  std::vector<std::string> registered;  // card id / zero-based tier of each player unit made
};

TEST_F(AutoPlaySummonChoiceTest, TheCardOfAUnitOfTheLowestTierOnTheBoardIsChosenOverTheFirstCard) {
  UnitPreparationPopupView* popup = PopupWith("006", {"003", "006", "004"});
  ASSERT_TRUE(popup);
  AutoPlay::SetEnabled(true);
  EXPECT_EQ(AutoPlaySummonChoice::Choose(popup->gameObject()), FaceButton(*popup, 1));

  // Through the popup's own frames: the tap summons a second unit of the card, the pair is
  // dragged together, and the fight starts with the merged unit (the room began before the
  // self-player was switched on, so its fight is told to start by itself here).
  world.stage->SetDebugAutoPlay(true);
  ASSERT_TRUE(world.StepUntilState(GameStateNames::Combat, 1800));
  EXPECT_EQ(registered, (std::vector<std::string>{"006/0", "006/0", "006/1"}));
}

TEST_F(AutoPlaySummonChoiceTest, WithoutAUnitToMergeWithTheFirstOfEqualCardsIsChosen) {
  // On the board a card that is not offered: nothing merges, and the offered cards (all Common,
  // none levelled) are equal.
  UnitPreparationPopupView* popup = PopupWith("002", {"003", "008", "010"});
  ASSERT_TRUE(popup);
  AutoPlay::SetEnabled(true);
  EXPECT_EQ(AutoPlaySummonChoice::Choose(popup->gameObject()), FaceButton(*popup, 0));
}

}  // namespace
}  // namespace Vantorel::Testing::StageRun
