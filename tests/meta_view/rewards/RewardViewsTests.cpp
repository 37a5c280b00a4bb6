// Reward lists grouped by credit in first-appearance order, and the level-up popup with the
// levels and the reward of the level left behind, closed once by the back key.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "economy/rewards/UnlimitedCollectReward.hpp"
#include "meta_view/rewards/GenericRewardHolderView.hpp"
#include "meta_view/rewards/GenericRewardWithTooltipHolderView.hpp"
#include "meta_view/rewards/GenericRewardsPopupView.hpp"
#include "meta_view/rewards/PlayerLevelUpPopupView.hpp"
#include "meta_view/rewards/RewardsView.hpp"
#include "platform/ui/Image.hpp"
#include "tests/meta_view/support/FakeRewardsAndLevel.hpp"
#include "tests/meta_view/support/MetaViewFixture.hpp"

namespace Vantorel::Testing::MetaView {
namespace {

using BrannicGames::CreditAmount;
using View::GenericRewards::GenericRewardHolderView;
using View::GenericRewards::GroupedCredits;
using View::GenericRewards::RewardsView;

// Rewards made here share the same two strings, so tests can tell them apart by their credits
// alone.
std::shared_ptr<IReward> RewardOf(std::vector<CreditAmount> credits) {
  return std::make_shared<UnlimitedCollectReward>("reward", std::move(credits), "test");
}

class RewardViewsTest : public MetaViewFixture {
 protected:
  // The fake is registered before Start(), so whatever starts can already find it. Its default
  // initialiser has run by then, although the member is declared at the end of the class.
  RewardViewsTest() {
    ServiceLocator::GameServices::RegisterService<Mvp::PlayerLevel::IPlayerLevelService>(playerLevel);
    Start();
  }
  // Each live holder as its icon and amount text ("" when the amount is hidden).
  std::vector<std::string> Holders(Engine::Transform& parent) {
    // Reads the drawn objects rather than the view's data, in child order. Each live child must
    // have an "Icon" and a "Quantity" with an "Amount" under it, as the lookups are used directly.
    std::vector<std::string> holders;
    for (int index = 0; index < parent.childCount(); ++index) {
      Engine::GameObject& holder = parent.GetChild(index)->gameObject();
      // A holder that was destroyed can still be counted among the children, so it is left out
      // here.
      if (holder.IsDestroyed()) continue;
      std::string icon = holder.transform().Find("Icon")->gameObject().GetComponent<Engine::Image>()->sprite().image;
      Engine::GameObject& quantity = holder.transform().Find("Quantity")->gameObject();
      std::string amount = quantity.activeSelf()
                               ? quantity.transform().Find("Amount")->gameObject().GetComponent<Engine::Text>()->text()
                               : "";
      // The space is added even when the amount is hidden, which is why expectations for a bare
      // icon end in one, as in "Art/Icons/Gem.svg ".
      holders.push_back(icon + " " + amount);
    }
    return holders;
  }
  // The rewards view's own transform is taken as the parent of the holders; passing true lets the
  // search reach inactive objects too.
  Engine::Transform* ListOf(Engine::GameObject* popupRoot) {
    return &popupRoot->GetComponentInChildren<RewardsView>(true)->transform();
  }

  std::shared_ptr<FakePlayerLevelService> playerLevel = std::make_shared<FakePlayerLevelService>();
};

TEST_F(RewardViewsTest, RewardsAreSummedPerCreditInTheOrderEachCreditFirstAppears) {
  // SoftCurrency gives 100 + 50 = 150. HardCurrency gives 5 - 5 = 0 and still keeps its entry, in
  // second place because it first appears before PlayerExperience. The null reward is passed over.
  const GroupedCredits grouped = RewardsView::GroupRewardsByCredit(
      {RewardOf({{"SoftCurrency", 100}}), nullptr, RewardOf({{"SoftCurrency", 50}, {"HardCurrency", 5}}),
       RewardOf({{"PlayerExperience", 2.5}, {"HardCurrency", -5}})});
  EXPECT_THAT(grouped, ::testing::ElementsAre(std::pair<std::string, double>{"SoftCurrency", 150},
                                              std::pair<std::string, double>{"HardCurrency", 0},
                                              std::pair<std::string, double>{"PlayerExperience", 2.5}));

  // Drawn with the shipped holder: one per credit, a sum of 0 shows only the icon.
  Engine::GameObject* list = host.Scenes().CreateGameObject("Rewards");
  auto* view = list->AddComponent<RewardsView>();
  // The list object is both the view's owner and the parent given for its holders, so Holders()
  // can read the result straight from its children.
  view->Configure(&list->transform(), Await(host.Content().LoadAssetAsync<Engine::ObjectTemplate>("Templates/GenericRewardHolder")));
  Await(view->SetupAndUpdate({RewardOf({{"SoftCurrency", 100}}), RewardOf({{"SoftCurrency", 50}, {"HardCurrency", 5}})}));
  host.StepFrame();
  EXPECT_THAT(Holders(list->transform()), ::testing::ElementsAre("Art/Icons/Coin.svg 150", "Art/Icons/Gem.svg 5"));

  // A second set-up on the same view replaces the first: the coin of the earlier call must be
  // gone. The fraction in 2.5 is kept in the text, and the credit of 0 hides its quantity.
  Await(view->SetupAndUpdate({RewardOf({{"PlayerExperience", 2.5}, {"HardCurrency", 0}})}));
  host.StepFrame();
  EXPECT_THAT(Holders(list->transform()), ::testing::ElementsAre("Art/Icons/Star.svg 2.5", "Art/Icons/Gem.svg "));
  // An empty list is valid input and clears what was drawn before.
  Await(view->SetupAndUpdate({}));
  host.StepFrame();
  EXPECT_TRUE(Holders(list->transform()).empty());
}

TEST_F(RewardViewsTest, AChestHolderListsEveryCreditItHoldsAsIconsAndMarksACollectedChest) {
  Engine::GameObject* chest = Make("Templates/GenericRewardWithTooltipHolder");
  ASSERT_NE(chest, nullptr);
  auto* holder = chest->GetComponent<View::GenericRewards::GenericRewardWithTooltipHolderView>();
  Engine::GameObject& collected = chest->transform().Find("Collected")->gameObject();
  Engine::Transform& tooltip = *chest->transform().Find("Tooltip");
  // Switched off first, so that the active check below proves the set-up itself turned the chest
  // on.
  chest->SetActive(false);

  // As the stage list sets it up: no icon or amount of its own, only the tooltip's icons.
  holder->SetupWithTooltip({"SoftCurrency", "HardCurrency"}, /*alreadyCollected=*/false, "", 0);
  host.StepFrame();
  EXPECT_TRUE(chest->activeSelf());
  EXPECT_FALSE(collected.activeSelf());
  EXPECT_FALSE(chest->transform().Find("Quantity")->gameObject().activeSelf());
  EXPECT_THAT(Holders(tooltip), ::testing::ElementsAre("Art/Icons/Coin.svg ", "Art/Icons/Gem.svg "));

  // The earlier two icons stay and one is added, 2 + 1 = 3, unlike RewardsView, which starts
  // afresh on each set-up.
  holder->SetupWithTooltip({"StandardGachaToken"}, /*alreadyCollected=*/true, "", 0);
  host.StepFrame();
  EXPECT_TRUE(collected.activeSelf());
  EXPECT_EQ(holder->InstantiatedRewardCount(), 3u) << "each set-up adds to the icons made";
  EXPECT_EQ(Holders(tooltip).size(), 3u);

  Engine::Object::Destroy(chest);
  host.StepFrame();
  // The search includes inactive objects, so an icon left behind in a hidden tooltip would be
  // found as well.
  EXPECT_TRUE(host.Scenes().FindObjectsOfType<GenericRewardHolderView>(true).empty()) << "its icons go with it";
}

TEST_F(RewardViewsTest, TheLevelUpPopupShowsBothLevelsAndTheLeftLevelsRewardAndClosesOnceByTheBackKey) {
  playerLevel->level = 3;  // zero-based: up from 2
  // The popup must show the reward of level 2, the one left. The 999 stored under level 3 is there
  // to show up in the list if the wrong level were read. HardCurrency comes first in the reward,
  // so its gem is expected before the coin.
  playerLevel->levelRewards[2] = RewardOf({{"HardCurrency", 20}, {"SoftCurrency", 300}});
  playerLevel->levelRewards[3] = RewardOf({{"SoftCurrency", 999}});
  Await(flow->PushScreen("HubScreen"));
  Settle();

  int closed = 0;
  bool goneWhenCalled = false;
  View::PlayerLevelUpPopupView::Open([&] {
    ++closed;
    // The view counts as gone when it is no longer found or when the one found is already marked
    // destroyed, since its removal may still be pending at the time of the callback.
    goneWhenCalled = host.Scenes().FindObjectsOfType<View::PlayerLevelUpPopupView>().empty() ||
                     host.Scenes().FindObjectsOfType<View::PlayerLevelUpPopupView>().front()->IsDestroyed();
  });
  Settle();
  ASSERT_EQ(flow->GetTopPopupName(), std::optional<std::string>("PlayerLevelUpPopup"));
  auto* popup = host.Scenes().FindObjectsOfType<View::PlayerLevelUpPopupView>().at(0);
  // Searches the texts of all scenes by object name; "missing" makes a failed comparison say that
  // the object was absent rather than its text wrong.
  auto textOf = [&](const char* objectName) {
    for (auto* text : host.Scenes().FindObjectsOfType<Engine::Text>()) {
      if (text->name() == objectName) return text->text();
    }
    return std::string("missing");
  };
  // The texts are one-based: stored levels 2 and 3 read "3" and "4".
  EXPECT_EQ(textOf("PreviousLevel"), "3");
  EXPECT_EQ(textOf("CurrentLevel"), "4");
  EXPECT_THAT(Holders(*ListOf(&popup->gameObject())), ::testing::ElementsAre("Art/Icons/Gem.svg 20", "Art/Icons/Coin.svg 300"));

  flow->CallBackKeyAction();
  // Pressed again with no frame in between, so the second press arrives before the first close has
  // settled; the callback must still run just once.
  flow->CallBackKeyAction();
  Settle();
  EXPECT_EQ(closed, 1);
  EXPECT_TRUE(goneWhenCalled) << "the popup asked for its end before the callback";
  EXPECT_EQ(flow->GetPopupCount(), 0);

  // From a level without a reward: the two levels and no holder.
  playerLevel->level = 5;
  // Opened with an empty callback. Stored level 5 means level 4 was left, and only levels 2 and 3
  // were given rewards, so the list has to stay empty.
  View::PlayerLevelUpPopupView::Open({});
  Settle();
  EXPECT_EQ(textOf("PreviousLevel"), "5");
  EXPECT_EQ(textOf("CurrentLevel"), "6");
  // Looked up again because the earlier pointer belongs to the popup that was closed.
  popup = host.Scenes().FindObjectsOfType<View::PlayerLevelUpPopupView>().at(0);
  EXPECT_TRUE(Holders(*ListOf(&popup->gameObject())).empty());
}

TEST_F(RewardViewsTest, TheRewardsPopupOpensOnlyAfterTheRunningTransitionAndShowsWhatWasGranted) {
  // The push is deliberately not awaited: the popup has to be requested while this transition is
  // still running.
  auto pushing = flow->PushScreen("HubScreen");
  host.StepFrame();
  ASSERT_TRUE(flow->IsInTransition());
  View::GenericRewards::GenericRewardsPopupView::Open({RewardOf({{"StandardGachaToken", 2}})}, {});
  int framesToPopup = 0;
  bool pushedDuringTransition = false;
  host.StepUntil([&] {
    ++framesToPopup;
    // Checked each time the condition is evaluated, so a popup that appears while the screen push
    // is unfinished is noticed even if the transition ends later.
    if (flow->IsInTransition() && flow->GetPopupCount() > 0 && pushing.IsCompleted() == false) pushedDuringTransition = true;
    return flow->GetPopupCount() > 0;
  }, 600);
  EXPECT_FALSE(pushedDuringTransition);
  Settle();
  auto* popup = host.Scenes().FindObjectsOfType<View::GenericRewards::GenericRewardsPopupView>().at(0);
  EXPECT_THAT(Holders(*ListOf(&popup->gameObject())), ::testing::ElementsAre("Art/Icons/GachaToken.svg 2"));
}

}  // namespace
}  // namespace Vantorel::Testing::MetaView
