/*
 * Checks the strip of room slots, its current-room marker and the room texts while a scripted run
 * moves on. Strip wires the view by hand and records two HUD moments in a list. The tests that win
 * a room on the strip keep a fixed order: roomIndex names the room won, RoomVictory is entered,
 * roomIndex moves on, and then the HUD's victory moment is raised. From there either the strip
 * scrolls under a centred marker or the marker walks to the next slot.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "battle_view/hud/CurrentRoomTextSetter.hpp"
#include "battle_view/hud/StageProgressionView.hpp"
#include "platform/content/FieldReader.hpp"
#include "platform/content/ObjectTemplate.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/ui/Text.hpp"
#include "tests/battle_view/hud/ScriptedStageRun.hpp"

namespace Vantorel::Testing::Hud {
namespace {

std::shared_ptr<Engine::ObjectTemplate> SlotTemplate() {
  // The $id values tie the slot's fields to its children: 2 is the Number child whose Text shows
  // the room number, 3 is the Check object.
  const nlohmann::json data = {
      {"root",
       {{"name", "Slot"},
        {"id", 1},
        {"components", {{{"$type", "StageProgressionSlotView"}, {"roomNumberText", {{"$id", 2}}}, {"encounterCompleteCheckObject", {{"$id", 3}}}}}},
        {"children",
         {{{"name", "Number"}, {"id", 2}, {"components", {{{"$type", "Text"}}}}}, {{"name", "Check"}, {"id", 3}}}}}}};
  auto slot = std::make_shared<Engine::ObjectTemplate>();
  slot->Deserialize(Engine::FieldReader(data, nullptr, "Slot"));
  return slot;
}

class StageProgressionTest : public ::testing::Test, public StageRunFixture {
 protected:
  StageProgressionView* Strip() {
    auto* root = Engine::GameObject::Create("Progression");
    auto* strip = root->AddComponent<StageProgressionView>();
    strip->hudEvents = root->AddComponent<StageProgressionHUDEvents>();
    strip->hudEvents->OnGameStart.listeners.Add([this] { moments.push_back("game start"); });
    strip->hudEvents->OnStageVictory.listeners.Add([this] { moments.push_back("stage victory"); });
    strip->scrollSnap = Engine::GameObject::Create("Slots", root)->AddComponent<Engine::ScrollSnap>();
    strip->slotViewTemplate = SlotTemplate();
    // The marker hangs beside the slots object, not inside it, so it has a position of its own
    // while the strip scrolls.
    auto* marker = Engine::GameObject::Create("Marker", root);
    strip->currRoomSlotView = marker->AddComponent<StageProgressionCurrRoomSlotView>();
    strip->currRoomSlotView->rectTransform = marker->AddComponent<Engine::RectTransform>();
    auto* counter = marker->AddComponent<RelativeCurrentRoomTextView>();
    counter->roomNumberText = marker->AddComponent<Engine::Text>();
    strip->currRoomSlotView->currentRoomTextView = counter;
    return strip;
  }
  static std::string Counter(StageProgressionView* strip) {
    return strip->currRoomSlotView->currentRoomTextView->roomNumberText->text();
  }
  static std::vector<bool> Past(StageProgressionView* strip) {
    std::vector<bool> past;
    for (auto& slot : strip->slots) past.push_back(slot->IsShownAsPast());
    return past;
  }
  // Counts 60 frames to the second, so 1.6 seconds make 96 frames. Rounding keeps a product just
  // below a whole number from losing one.
  void StepSeconds(double seconds) { host.StepFrames(static_cast<int>(std::lround(seconds * 60))); }

  std::vector<std::string> moments;
};

TEST_F(StageProgressionTest, BuildsOneNumberedSlotPerRoomOnceTheStageIsKnown) {
  auto* strip = Strip();
  host.StepFrames(3);
  EXPECT_TRUE(strip->slots.empty());  // no stage selected yet: it waits

  stage->SetStage(5);
  host.StepFrame();
  ASSERT_EQ(strip->slots.size(), 5u);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(strip->slots[i]->roomNumberText->text(), std::to_string(i + 1));
  EXPECT_EQ(Past(strip), std::vector<bool>(5, false));
  // Panels count from zero, so 2 is the middle one of five.
  EXPECT_EQ(strip->scrollSnap->startingPanel(), 2);
  StepSeconds(1.0);
  EXPECT_EQ(Counter(strip), "1/5");
}

// The stage service moves to the next room right after RoomVictory is entered; the screen's
// victory moment comes later. Slot, marker and counter must still show the won room.
TEST_F(StageProgressionTest, WinningRoomTwoMarksSlotTwoAndCountsOnToRoomThree) {
  stage->SetStage(5);
  auto* strip = Strip();
  host.StepFrame();
  stage->roomIndex = 1;
  SetState(GameStateNames::RoomVictory);
  stage->roomIndex = 2;
  host.StepFrame();

  const int panelBefore = strip->scrollSnap->CurrentPanel();
  strip->hudEvents->OnRoomVictoryState();
  // Index 1, the room current when RoomVictory was entered, is the only one past. Slot 0 stays
  // unmarked because this run never won room one: a mark comes from a win, not from comparing
  // slots with the room index.
  EXPECT_EQ(Past(strip), (std::vector<bool>{false, true, false, false, false}));
  // The marker is centred and the strip not at its end: the strip scrolls on under it.
  EXPECT_EQ(strip->panelToShowAtCenterIndex, 2);
  EXPECT_EQ(strip->scrollSnap->CurrentPanel(), panelBefore + 1);
  StepSeconds(1.0);
  EXPECT_EQ(Counter(strip), "3/5");
}

TEST_F(StageProgressionTest, AMarkerOffCentreWalksToTheNextSlotInsteadOfScrolling) {
  stage->SetStage(5);
  auto* strip = Strip();
  host.StepFrame();
  for (float x : {4.99f, -4.99f}) {
    strip->currRoomSlotView->SetAnchoredPosition({x, 0});
    EXPECT_TRUE(strip->currRoomSlotView->IsPositionedInMiddle()) << x;
  }
  // The tolerance excludes its end: 4.99 to either side still counts as the middle, 5 does not.
  // The marker is left at 5, which makes the win below move it instead of the strip.
  strip->currRoomSlotView->SetAnchoredPosition({5, 0});
  EXPECT_FALSE(strip->currRoomSlotView->IsPositionedInMiddle());
  EXPECT_TRUE(strip->ShouldMoveCurrentRoomSlot());

  // Gives the target slot a known place, so that the marker's arrival can be read as x = 40.
  strip->slots[4]->transform().SetPosition({40, 0, 0});
  stage->roomIndex = 3;
  SetState(GameStateNames::RoomVictory);
  stage->roomIndex = 4;
  const int panelBefore = strip->scrollSnap->CurrentPanel();
  strip->hudEvents->OnRoomVictoryState();
  EXPECT_EQ(strip->scrollSnap->CurrentPanel(), panelBefore);
  StepSeconds(1.0 + 0.5 + 0.1);
  EXPECT_FLOAT_EQ(strip->currRoomSlotView->transform().position().x, 40.0f);
  EXPECT_EQ(Counter(strip), "5/5");
}

TEST_F(StageProgressionTest, TheGameStartIsRaisedOnTheFirstRoomsSetUpOnlyAndTheStageVictoryOnIt) {
  stage->SetStage(3);
  Strip();
  host.StepFrame();
  SetState(GameStateNames::RoomSetup);
  // Entering RoomSetup for the second room must add no moment. StageVictory adds one although
  // roomIndex is not at the last room, so it follows the state and not the index.
  stage->roomIndex = 1;
  SetState(GameStateNames::RoomSetup);
  SetState(GameStateNames::StageVictory);
  EXPECT_EQ(moments, (std::vector<std::string>{"game start", "stage victory"}));
}

TEST_F(StageProgressionTest, ARoomTextShowsTheNextRoomAsSoonAsARoomIsWon) {
  stage->SetStage(3);
  auto* setter = Engine::GameObject::Create("RoomText")->AddComponent<CurrentRoomTextSetter>();
  setter->textComponent = setter->gameObject().AddComponent<Engine::Text>();
  setter->textTemplateToFill = "Room {0}";
  setter->updateWhenRoomChanged = true;
  host.StepFrame();
  EXPECT_EQ(setter->textComponent->text(), "Room 1");
  // roomIndex is still 0 here, so the 2 comes from the win itself: the text runs one ahead once
  // RoomVictory is entered, with no frame stepped in between.
  SetState(GameStateNames::RoomVictory);
  EXPECT_EQ(setter->textComponent->text(), "Room 2");
}

}  // namespace
}  // namespace Vantorel::Testing::Hud
