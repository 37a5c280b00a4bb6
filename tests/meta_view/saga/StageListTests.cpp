// The stage-list panel of the shipped hub: one button per stage of the selected chapter with its
// label, state, chest, energy cost and boss flag, the list's scroll position, the reward
// overview, and a click on an open stage that selects it and opens the battle screen.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "meta_view/hub/HubSubScreensController.hpp"
#include "meta_view/rewards/GenericRewardWithTooltipHolderView.hpp"
#include "meta_view/saga/StageSelectionButtonView.hpp"
#include "meta_view/saga/StageSelectionView.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/ui/ScrollRect.hpp"
#include "tests/meta_view/saga/SagaFixture.hpp"

namespace Vantorel::Testing::MetaView {
namespace {

using View::HUB::StageSelectionButtonView;
using View::HUB::StageSelectionView;

class StageListTest : public SagaFixture {
 protected:
  StageListTest() {
    five = MakeChapter("Chapter_Five", "5", {"S1", "S2", "S3", "S4", "S5"});
    chapters->slots = {five};
    chapters->chapterStates = {{"Chapter_Five", State::Unlocked}};
    chapters->stageStates = {{"S1", State::Complete}, {"S2", State::Complete}, {"S3", State::Unlocked},
                             {"S4", State::Locked}, {"S5", State::Locked}};
    for (const char* stageId : {"S1", "S2", "S3", "S4", "S5"}) {
      GiveRewards(stageId, {"SoftCurrency", "PlayerExperience"}, {"HardCurrency"});
    }
    GiveRewards("S5", {"SoftCurrency", "StandardGachaToken"}, {"HardCurrency", "StandardGachaToken"});
    Start();
  }

  // Shows the stage list of that chapter as its chapter button does, and lets it settle.
  void ShowStageList(const std::shared_ptr<ChapterConfig>& chapter) {
    chapters->SetLastSelectedChapterConfig(chapter);
    Open("StageSelectScreen");
  }
  StageSelectionView& Panel() { return *All<StageSelectionView>().front(); }
  Engine::ScrollRect& List() { return *Named<Engine::ScrollRect>("StageList"); }
  std::vector<StageSelectionButtonView*> Buttons() {
    std::vector<StageSelectionButtonView*> buttons;
    for (const auto& made : Panel().InstantiatedButtons()) {
      if (made) buttons.push_back(made->GetComponent<StageSelectionButtonView>());
    }
    return buttons;
  }
  static std::string TextOf(Engine::GameObject& root, const std::string& objectName) {
    for (auto* label : root.GetComponentsInChildren<Engine::Text>(true)) {
      if (label->name() == objectName) return label->text();
    }
    return "<no " + objectName + ">";
  }
  static Engine::GameObject& Child(Engine::GameObject& root, const std::string& objectName) {
    for (auto* transform : root.GetComponentsInChildren<Engine::Transform>(true)) {
      if (transform->name() == objectName) return transform->gameObject();
    }
    throw std::runtime_error("no " + objectName + " under " + root.name());
  }
  // The credits shown by the overview's row, in order.
  std::vector<std::string> OverviewRow(const std::string& rowName) {
    std::vector<std::string> credits;
    Engine::GameObject& icons = Child(Child(Named<Engine::Transform>("RewardOverview")->gameObject(), rowName), "Icons");
    for (int i = 0; i < icons.transform().childCount(); ++i) {
      Engine::GameObject& icon = icons.transform().GetChild(i)->gameObject();
      if (auto* sprite = icon.GetComponentInChildren<View::Credits::CreditSpriteView>(true)) credits.push_back(sprite->ViewObject);
    }
    return credits;
  }
  bool RowShown(const std::string& rowName) {
    return Child(Named<Engine::Transform>("RewardOverview")->gameObject(), rowName).activeSelf();
  }

  std::shared_ptr<ChapterConfig> five;
};

TEST_F(StageListTest, AFiveStageChapterShowsItsStatesChestsScrollBossFlagAndEnergyCost) {
  ShowStageList(five);
  auto buttons = Buttons();
  ASSERT_EQ(buttons.size(), 5u);
  struct Row {
    const char* label;
    State state;
    bool interactable;
    bool chestCollected;
    bool bossFlag;
  };
  const std::vector<Row> rows = {{"Stage 1", State::Complete, true, true, false},
                                 {"Stage 2", State::Complete, true, true, false},
                                 {"Stage 3", State::Unlocked, true, false, false},
                                 {"Stage 4", State::Locked, false, false, false},
                                 {"Stage 5", State::Locked, false, false, true}};
  for (size_t i = 0; i < rows.size(); ++i) {
    Engine::GameObject& button = buttons[i]->gameObject();
    SCOPED_TRACE(rows[i].label);
    EXPECT_EQ(button.name(), "StageButton - Stage " + std::string("S") + std::to_string(i + 1));
    EXPECT_EQ(TextOf(button, "Label"), rows[i].label);
    EXPECT_EQ(buttons[i]->CurrentState(), rows[i].state);
    EXPECT_EQ(buttons[i]->GetButton()->interactable(), rows[i].interactable);
    EXPECT_EQ(Child(button, "Collected").activeSelf(), rows[i].chestCollected);
    EXPECT_EQ(Child(button, "BossFlag").activeSelf(), rows[i].bossFlag);
    EXPECT_EQ(TextOf(button, "EnergyCost"), "<sprite=0>0");
  }
  EXPECT_EQ(buttons[4]->gameObject().GetComponentInChildren<View::GenericRewards::GenericRewardWithTooltipHolderView>()
                ->InstantiatedRewardCount(),
            2u)
      << "the boss chest's tooltip names its two credits";
  EXPECT_FLOAT_EQ(List().verticalNormalizedPosition(), 0.5f) << "1 - 2/4: the unlocked third stage";

  // The overview: the recurring credits of all stages once each, and the boss stage's chest.
  EXPECT_THAT(OverviewRow("StageRewards"), ::testing::ElementsAre("SoftCurrency", "PlayerExperience", "StandardGachaToken"));
  EXPECT_THAT(OverviewRow("BossRewards"), ::testing::ElementsAre("HardCurrency", "StandardGachaToken"));
  EXPECT_EQ(TextOf(Named<Engine::Transform>("Header")->gameObject(), "ChapterNumber"), "5");
  EXPECT_EQ(TextOf(Named<Engine::Transform>("Header")->gameObject(), "ChapterName"), "Name of Chapter_Five");
}

TEST_F(StageListTest, LeavingThePanelDestroysItsButtonsAndIconsAndReturningRebuildsThemFromCurrentStates) {
  ShowStageList(five);
  std::vector<Engine::Ref<Engine::GameObject>> made(Panel().InstantiatedButtons());
  made.insert(made.end(), Panel().InstantiatedRewards().begin(), Panel().InstantiatedRewards().end());
  ASSERT_EQ(made.size(), 5u + 5u);

  Open("HubScreen");
  host.StepFrames(1);
  for (const auto& object : made) EXPECT_FALSE(object) << "destroyed";
  EXPECT_TRUE(Panel().InstantiatedButtons().empty());
  EXPECT_TRUE(Panel().InstantiatedRewards().empty());

  chapters->stageStates["S3"] = State::Complete;
  chapters->stageStates["S4"] = State::Unlocked;
  ShowStageList(five);
  ASSERT_EQ(Buttons().size(), 5u);
  EXPECT_EQ(Buttons()[3]->CurrentState(), State::Unlocked);
  EXPECT_FLOAT_EQ(List().verticalNormalizedPosition(), 1.0f - 3.0f / 4.0f);
}

TEST_F(StageListTest, ChaptersTheListCouldNotShowBeforeFallBackSoundly) {
  auto single = MakeChapter("Chapter_One", "1", {"Solo"});
  auto bare = MakeChapter("Chapter_Bare", "", {"X1", "X2"});
  auto done = MakeChapter("Chapter_Done", "3", {"S1", "S2", "S3", "S4", "S5"});
  chapters->slots = {single, bare, five, done};
  chapters->chapterStates = {{"Chapter_One", State::Complete}, {"Chapter_Bare", State::Unlocked}};
  chapters->stageStates["Solo"] = State::Unlocked;
  chapters->stageStates["X1"] = State::Unlocked;

  // No chapter chosen yet: the current chapter (the first unlocked) is shown and selected, so a
  // stage played from it counts for it. Its texts fall back to its id; none of its stages has a
  // reward pack, so the overview shows neither row.
  Open("StageSelectScreen");
  ASSERT_NE(chapters->selectedChapter, nullptr);
  EXPECT_EQ(chapters->selectedChapter->Id(), "Chapter_Bare");
  EXPECT_EQ(TextOf(Named<Engine::Transform>("Header")->gameObject(), "ChapterNumber"), "Chapter_Bare");
  EXPECT_EQ(Buttons().size(), 2u);
  EXPECT_FALSE(RowShown("StageRewards"));
  EXPECT_FALSE(RowShown("BossRewards"));

  // A chapter with rewards shows both rows again.
  ShowStageList(five);
  EXPECT_TRUE(RowShown("StageRewards"));
  EXPECT_TRUE(RowShown("BossRewards"));

  // One stage has nowhere to scroll: the top, not 1 - 0/0.
  ShowStageList(single);
  EXPECT_FALSE(std::isnan(List().verticalNormalizedPosition()));
  EXPECT_EQ(Buttons().size(), 1u);
  struct Case {
    int unlockedIndex, stageCount;
    float position;
  };
  for (const Case& c : {Case{2, 5, 0.5f}, Case{0, 5, 1.0f}, Case{4, 5, 0.0f}, Case{0, 1, 1.0f}, Case{0, 0, 1.0f}}) {
    EXPECT_FLOAT_EQ(StageSelectionView::ScrollPositionFor(c.unlockedIndex, c.stageCount), c.position)
        << c.unlockedIndex << " of " << c.stageCount;
  }

  // Every stage complete: no unlocked stage, so the list stays at its top.
  for (const char* stageId : {"S1", "S2", "S3", "S4", "S5"}) chapters->stageStates[stageId] = State::Complete;
  ShowStageList(done);
  EXPECT_FLOAT_EQ(List().verticalNormalizedPosition(), 1.0f);
  EXPECT_EQ(Child(Buttons()[4]->gameObject(), "Collected").activeSelf(), true);
}

// The shipped battle screen opens; the stage run that then plays the selected stage is the
// stage run's own to test.
TEST_F(StageListTest, PressingAnOpenStageSelectsItThenOpensTheBattleScreenALockedOneDoesNothing) {
  ShowStageList(five);
  std::vector<std::string> seen;
  chapters->onStageSelected = [&](const ChapterStageReference& stage) { seen.push_back("selected " + stage.id); };
  auto pushed = flow->OnScreenPush().Add([&](const BrannicGames::ScreenFlow::ScreenConfigPtr& config) {
    seen.push_back("pushed " + config->ScreenName + " with " + (chapters->selectedStage ? chapters->selectedStage->id : "none"));
  });

  Click(Buttons()[3]->GetButton());
  Settle();
  EXPECT_TRUE(seen.empty()) << "a locked stage does nothing";

  Click(Buttons()[2]->GetButton());
  Settle();
  EXPECT_THAT(seen, ::testing::ElementsAre("selected S3", "pushed GameplayScreen with S3"));
  EXPECT_EQ(flow->GetCurrentScreenName(), "GameplayScreen");
  flow->OnScreenPush().Remove(pushed);
}

}  // namespace
}  // namespace Vantorel::Testing::MetaView
