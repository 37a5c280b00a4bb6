// The battle screen's room strip over a real stage of four rooms, played as a player plays it:
// card faces and the fight button are tapped through the event system, and the room states do
// the rest through the shipped HUD's own wiring. After each won room the strip marks that room
// done, the marker walks on to the next room and counts it, and the room text names it.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "battle_view/hud/CurrentRoomTextSetter.hpp"
#include "battle_view/hud/RelativeCurrentRoomTextView.hpp"
#include "battle_view/hud/StageProgressionCurrRoomSlotView.hpp"
#include "battle_view/hud/StageProgressionSlotView.hpp"
#include "battle_view/hud/StageProgressionView.hpp"
#include "battle_view/hud/SummonUnitButton.hpp"
#include "battle_view/hud/SummonUnitCardView.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"
#include "stages/run/StageConfig.hpp"
#include "tests/battle_view/stage_run/BattleScreenRun.hpp"

namespace Vantorel::Testing::StageRun {
namespace {

constexpr int kRooms = 4;

class RoomStripJourney : public ::testing::Test, public BattleScreenRun {
 protected:
  RoomStripJourney() { world.Select(world.LoadStage("stages/Stage_02"), "Stage_02"); }

  // Taps the first offered card (or the single summon button) until the room's summons are
  // spent, then the fight button; false when the fight does not start.
  bool SummonAndStartTheFight() {
    for (int guard = 0; guard < 20 && world.summons->HasSummonsLeft(); ++guard) {
      auto* popup = FindOne<UnitPreparationPopupView>();
      if (!popup) return false;
      Engine::Button* button = nullptr;
      if (popup->chooseUnitsView->gameObject().activeInHierarchy()) {
        button = popup->chooseUnitsView->preInstantiatedUnitCardsArray[0]->summonButton->button.Get();
      } else if (popup->randomUnitView->gameObject().activeInHierarchy()) {
        button = popup->randomUnitView->summonUnitButton->button.Get();
      }
      if (!button) return false;
      Tap(*button);
      Host().StepUntil([&] { return !world.summons->IsTryingToSummonUnit(); }, 240);
      Host().StepFrames(30);
    }
    if (!world.StepUntilState(GameStateNames::PlayerGridPreparation)) return false;
    Host().StepFrames(5);
    auto* popup = FindOne<UnitPreparationPopupView>();
    if (!popup || !popup->fightReadyScreen->activeInHierarchy()) return false;
    Tap(*popup->startFightButton);
    return world.StepUntilState(GameStateNames::Combat, 60);
  }

  static bool Done(const StageProgressionSlotView& slot) {
    return slot.encounterCompleteCheckObject->activeSelf() &&
           slot.encounterBackgroundImage->sprite().image == slot.pastEncounterSprite.image;
  }
  std::string DoneRooms(const StageProgressionView& strip) const {
    std::string done;
    for (const auto& slot : strip.slots) done += Done(*slot) ? 'x' : '.';
    return done;
  }
  // The slot the marker stands on, by the middle of its rectangle on the screen; -1: none.
  int MarkedSlot(const StageProgressionView& strip) {
    const Engine::Rect marker = FindOne<StageProgressionCurrRoomSlotView>()->rectTransform->ScreenRect();
    const Engine::Vector2 middle{marker.x + marker.width / 2, marker.y + marker.height / 2};
    for (size_t i = 0; i < strip.slots.size(); ++i) {
      const Engine::Rect slot = strip.slots[i]->GetComponent<Engine::RectTransform>()->ScreenRect();
      if (middle.x >= slot.x && middle.x <= slot.x + slot.width && middle.y >= slot.y && middle.y <= slot.y + slot.height) {
        return static_cast<int>(i);
      }
    }
    return -1;
  }
  std::string Marker() { return FindOne<RelativeCurrentRoomTextView>()->roomNumberText->text(); }
  std::string RoomText() { return FindOne<CurrentRoomTextSetter>()->textComponent->text(); }
};

TEST_F(RoomStripJourney, EachWonRoomIsMarkedDoneAndTheMarkerAndRoomTextMoveOn) {
  ASSERT_TRUE(OpenUntilSummonPopup()) << "the summon popup opens with the first room";
  ASSERT_EQ(static_cast<int>(world.stage->CurrentStageConfig()->Rooms().size()), kRooms);
  auto* strip = FindOne<StageProgressionView>();
  ASSERT_TRUE(strip);
  ASSERT_EQ(static_cast<int>(strip->slots.size()), kRooms);
  Host().StepFrames(70);  // the marker shows its count a second after the strip is built
  EXPECT_EQ(DoneRooms(*strip), "....");
  EXPECT_EQ(Marker(), "1/4");
  EXPECT_EQ(MarkedSlot(*strip), 0) << "the marker stands on the first room";
  EXPECT_EQ(RoomText(), "Room 1");

  const std::string doneAfter[] = {"x...", "xx..", "xxx."};
  for (int room = 0; room < kRooms - 1; ++room) {
    SCOPED_TRACE("room " + std::to_string(room + 1));
    ASSERT_TRUE(SummonAndStartTheFight());
    const size_t statesBefore = world.stateSequence.size();
    ASSERT_TRUE(Host().StepUntil([&] { return world.states->CurrentState() != GameStateNames::Combat; }, 20000) >= 0);
    ASSERT_GT(world.stateSequence.size(), statesBefore);
    ASSERT_EQ(world.stateSequence[statesBefore], static_cast<int>(GameStateNames::RoomVictory)) << "the room is won";
    // The next room's summons begin once the won room has been shown as done.
    ASSERT_TRUE(world.StepUntilState(GameStateNames::PlayerSummonPreparation, 1200));
    Host().StepFrames(90);  // the marker counts on a second after the victory
    EXPECT_EQ(DoneRooms(*strip), doneAfter[room]);
    EXPECT_EQ(Marker(), std::to_string(room + 2) + "/4");
    EXPECT_EQ(MarkedSlot(*strip), room + 1) << "the marker has walked on to the next room";
    EXPECT_EQ(RoomText(), "Room " + std::to_string(room + 2));
  }
}

}  // namespace
}  // namespace Vantorel::Testing::StageRun
