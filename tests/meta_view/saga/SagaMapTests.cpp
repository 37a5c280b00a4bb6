// The saga map on the hub's own panel, over the shipped slot templates: a slot per
// configuration, the map centred on and selecting the last unlocked chapter, the state of each
// chapter button (its look four frames later), and a completed chapter celebrated once.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "meta_view/hub/HubSubScreensController.hpp"
#include "meta_view/saga/ChapterSelectionPathView.hpp"
#include "meta_view/saga/ChapterSelectionSlotView.hpp"
#include "meta_view/saga/ChapterSelectionView.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/ui/RectTransform.hpp"
#include "stages/progression/SagaMapFeedbackHelper.hpp"
#include "tests/meta_view/saga/SagaFixture.hpp"

namespace Vantorel::Testing::MetaView {
namespace {

using View::HUB::ChapterSelectionButtonView;
using View::HUB::ChapterSelectionSlotView;
using View::HUB::ChapterSelectionView;
using View::HUB::HubSubScreensController;

class SagaMapTest : public SagaFixture {
 protected:
  SagaMapTest() {
    chapters->slots = {MakeChapter("Chapter_A", "1", {"A1"}, "Templates/SagaMap/ChapterSlot_01"), MakeTransition(),
                       MakeChapter("Chapter_B", "2", {"B1"}, "Templates/SagaMap/ChapterSlot_02"),
                       MakeChapter("Chapter_C", "3", {"C1"}, "Templates/SagaMap/ChapterSlot_03"),
                       MakeChapter("Chapter_D", "4", {"D1"}, "Templates/SagaMap/ChapterSlot_03")};
    chapters->chapterStates = {{"Chapter_A", State::Complete}, {"Chapter_B", State::Unlocked},
                               {"Chapter_C", State::Unlocked}, {"Chapter_D", State::Locked}};
    Start();
  }

  // Opens the hub and steps one frame at a time until its panel has built the map: the frame
  // the state events count from.
  void OpenHubUntilTheMapIsBuilt() {
    auto opened = ScreenFlowExtensions::SceneLoaderScreenFlow::OpenScreen("HubScreen", false);
    host.StepUntil([&] { return !All<ChapterSelectionSlotView>().empty(); }, 600);
    ASSERT_FALSE(All<ChapterSelectionSlotView>().empty()) << "no map was built";
    opened.Forget();
  }
  ChapterSelectionSlotView* Slot(const std::string& chapterId) {
    return Named<ChapterSelectionSlotView>("Chapter Button Slot [" + chapterId + "]");
  }
  Engine::Button* ButtonOf(const std::string& chapterId) { return Slot(chapterId)->GetButton()->GetButton(); }
  Engine::GameObject& ButtonObject(const std::string& chapterId) { return Slot(chapterId)->GetButton()->gameObject(); }
  // The names of the map's slots in map order.
  std::vector<std::string> SlotNames() {
    std::vector<std::string> names;
    Engine::Transform& content = *Slot("Chapter_A")->transform().parent();
    for (int i = 0; i < content.childCount(); ++i) names.push_back(content.GetChild(i)->gameObject().name());
    return names;
  }
  static float CentreY(Engine::GameObject& object) {
    Engine::Rect rect = object.GetComponent<Engine::RectTransform>()->ScreenRect();
    return rect.y + rect.height / 2;
  }
};

TEST_F(SagaMapTest, TheMapHasASlotPerConfigurationAndCentresOnAndSelectsTheLastUnlockedChapter) {
  OpenHubUntilTheMapIsBuilt();
  EXPECT_THAT(SlotNames(), ::testing::ElementsAre("Chapter Button Slot [Chapter_A]", "Chapter Button Slot [Transition]",
                                                  "Chapter Button Slot [Chapter_B]", "Chapter Button Slot [Chapter_C]",
                                                  "Chapter Button Slot [Chapter_D]"));
  EXPECT_EQ(ButtonObject("Chapter_B").name(), "Chapter Button [Chapter_B]");
  auto* map = All<ChapterSelectionView>().front();
  std::vector<std::string> mapOrder;
  for (const auto& [id, slot] : map->SlotViews()) mapOrder.push_back(id);
  EXPECT_THAT(mapOrder, ::testing::ElementsAre("Chapter_A", "Chapter_B", "Chapter_C", "Chapter_D"))
      << "the transition piece is laid out but is no chapter slot";

  ASSERT_NE(chapters->selectedChapter, nullptr);
  EXPECT_EQ(chapters->selectedChapter->Id(), "Chapter_C") << "the last unlocked chapter in map order";
  EXPECT_NEAR(CentreY(Slot("Chapter_C")->gameObject()), CentreY(map->gameObject()), 1.0f) << "centred on it";
  EXPECT_EQ(Slot("Chapter_C")->GetButton()->GetChapterConfig()->NotLocalizedChapterNumberText(), "3");
}

TEST_F(SagaMapTest, EachStateSetsTheButtonAtOnceAndItsLookFourFramesLater) {
  OpenHubUntilTheMapIsBuilt();
  struct Case {
    const char* chapter;
    bool interactable;
    const char* shownMark;
  };
  const std::vector<Case> cases = {{"Chapter_A", true, "CompletedMark"},
                                   {"Chapter_B", true, "CurrentMark"},
                                   {"Chapter_D", false, "LockedMark"}};
  for (const auto& c : cases) {
    EXPECT_EQ(ButtonOf(c.chapter)->interactable(), c.interactable) << c.chapter;
    EXPECT_FALSE(MarkOn(ButtonObject(c.chapter), c.shownMark)) << c.chapter << " before its event";
  }
  host.StepFrames(3);
  for (const auto& c : cases) EXPECT_FALSE(MarkOn(ButtonObject(c.chapter), c.shownMark)) << c.chapter << " 3 frames";
  host.StepFrames(1);
  for (const auto& c : cases) {
    EXPECT_TRUE(MarkOn(ButtonObject(c.chapter), c.shownMark)) << c.chapter << " 4 frames later";
    for (const char* other : {"CompletedMark", "CurrentMark", "LockedMark"}) {
      if (std::string(other) != c.shownMark) {
        EXPECT_FALSE(MarkOn(ButtonObject(c.chapter), other)) << c.chapter;
      }
    }
  }
}

TEST_F(SagaMapTest, AnOpenChapterButtonSelectsItsChapterAndShowsTheStageListALockedOneDoesNothing) {
  OpenHubUntilTheMapIsBuilt();
  Settle();
  Click(ButtonOf("Chapter_D"));
  Settle();
  EXPECT_EQ(chapters->selectedChapter->Id(), "Chapter_C");
  EXPECT_EQ(HubSubScreensController::GetCurrentScreen(), std::string("HubScreen"));

  Click(ButtonOf("Chapter_A"));
  Settle();
  EXPECT_EQ(chapters->selectedChapter->Id(), "Chapter_A");
  EXPECT_EQ(HubSubScreensController::GetCurrentScreen(), std::string("StageSelectScreen"));

  // Back on the hub's panel the map comes back to the current chapter and selects it again.
  Open("HubScreen");
  EXPECT_EQ(chapters->selectedChapter->Id(), "Chapter_C");
}

TEST_F(SagaMapTest, ACompletedChapterPlaysOnceFromTheStatesBeforeTheVictoryToTheNewOnes) {
  SagaMapFeedbackHelper::SetPendingFeedback("Chapter_B");
  chapters->chapterStates["Chapter_B"] = State::Complete;  // the victory already counted
  OpenHubUntilTheMapIsBuilt();
  EXPECT_FALSE(SagaMapFeedbackHelper::GetPendingFeedback()) << "cleared before it plays";

  // Priority 0: the states from before the victory.
  host.StepFrames(4);
  EXPECT_TRUE(MarkOn(ButtonObject("Chapter_B"), "CurrentMark"));
  EXPECT_TRUE(MarkOn(ButtonObject("Chapter_C"), "LockedMark"));
  EXPECT_FALSE(ButtonOf("Chapter_C")->interactable()) << "shown locked until the celebration ends";
  EXPECT_TRUE(MarkOn(ButtonObject("Chapter_D"), "LockedMark")) << "other slots show their own state";

  // The completing chapter's sequence: its button completes, then its path lights segment by
  // segment (four segments over two seconds).
  auto* path = Slot("Chapter_B")->gameObject().GetComponentInChildren<ChapterSelectionPathView>();
  ASSERT_NE(path, nullptr);
  auto litSegments = [&] {
    int lit = 0;
    for (auto* segment : path->gameObject().GetComponentsInChildren<Engine::Toggle>(true)) lit += segment->isOn() ? 1 : 0;
    return lit;
  };
  EXPECT_EQ(path->StepMilliseconds(), 500);
  host.StepUntil([&] { return MarkOn(ButtonObject("Chapter_B"), "CompletedMark"); }, 600);
  EXPECT_TRUE(MarkOn(ButtonObject("Chapter_B"), "CompletedMark")) << "completing";
  EXPECT_EQ(litSegments(), 0);
  host.StepUntil([&] { return litSegments() == 2; }, 600);
  EXPECT_EQ(litSegments(), 2) << "the path lights in steps";
  EXPECT_FALSE(ButtonOf("Chapter_C")->interactable());

  // Then the next chapter's lock falls away, and priority 300 shows the new states.
  host.StepUntil([&] { return ButtonOf("Chapter_C")->interactable(); }, 600);
  EXPECT_EQ(litSegments(), 4) << "the sequences ran before the new states";
  EXPECT_FALSE(MarkOn(ButtonObject("Chapter_C"), "LockedMark")) << "unlocking";
  host.StepFrames(4);
  EXPECT_TRUE(MarkOn(ButtonObject("Chapter_B"), "CompletedMark"));
  EXPECT_TRUE(MarkOn(ButtonObject("Chapter_C"), "CurrentMark"));
  EXPECT_FALSE(MarkOn(ButtonObject("Chapter_C"), "LockedMark"));
}

// The player starts a battle while the completed chapter still plays: the hub and its map go
// with the celebration's sequences waiting in their delays. Those end quietly; nothing of the
// map is touched again once it is gone (the Debug build checks for memory used after it was freed).
TEST_F(SagaMapTest, LeavingTheHubWhileACompletedChapterPlaysEndsItsSequencesQuietly) {
  SagaMapFeedbackHelper::SetPendingFeedback("Chapter_B");
  chapters->chapterStates["Chapter_B"] = State::Complete;
  OpenHubUntilTheMapIsBuilt();
  host.StepUntil([&] { return MarkOn(ButtonObject("Chapter_B"), "CompletedMark"); }, 600);
  ASSERT_TRUE(MarkOn(ButtonObject("Chapter_B"), "CompletedMark")) << "the completing sequence is under way";
  ASSERT_FALSE(ButtonOf("Chapter_C")->interactable()) << "and the unlocking one still to come";

  Await(flow->PushScreen("GameplayScreen"));
  EXPECT_TRUE(All<ChapterSelectionSlotView>().empty()) << "the map went with the hub";
  host.StepFrames(5 * 60);  // past every delay the sequences had left
  EXPECT_EQ(flow->GetCurrentScreenName(), "GameplayScreen");
}

TEST_F(SagaMapTest, BackFromABattleThatCompletedAChapterTheHubShowsItsPanelWhereTheMapPlaysIt) {
  SagaMapFeedbackHelper::SetPendingFeedback("Chapter_B");
  // The end-of-battle popup returns to the stage list; the hub's feedbacks then switch panels.
  Open("StageSelectScreen");
  host.StepUntil([&] { return HubSubScreensController::GetCurrentScreen() == std::optional<std::string>("HubScreen"); }, 600);
  EXPECT_EQ(HubSubScreensController::GetCurrentScreen(), std::string("HubScreen"));
  ASSERT_NE(Slot("Chapter_B"), nullptr) << "the map was built when the hub's panel first showed";
  EXPECT_FALSE(SagaMapFeedbackHelper::GetPendingFeedback());
  host.StepFrames(4);
  EXPECT_TRUE(MarkOn(ButtonObject("Chapter_C"), "LockedMark")) << "the celebration starts from the old states";
}

TEST_F(SagaMapTest, TheShippedChaptersEachHaveTheirSlotTemplate) {
  for (const char* address : {"Templates/SagaMap/ChapterSlot_01", "Templates/SagaMap/ChapterSlot_02",
                              "Templates/SagaMap/ChapterSlot_03", "Templates/SagaMap/Transition"}) {
    Engine::GameObject* slot = Make(address);
    ASSERT_NE(slot, nullptr) << address;
    EXPECT_NE(slot->GetComponent<ChapterSelectionSlotView>(), nullptr) << address;
  }
  auto order = Await(host.Content().LoadAssetAsync<ChapterProgressionOrderConfig>("ChapterProgressionOrderConfig"));
  ASSERT_NE(order, nullptr);
  for (const auto& slot : order->ChapterOrder()) {
    EXPECT_NE(host.Content().FindByAddress(slot->SagaMapSlotTemplate()), nullptr) << slot->name();
  }
}

}  // namespace
}  // namespace Vantorel::Testing::MetaView
