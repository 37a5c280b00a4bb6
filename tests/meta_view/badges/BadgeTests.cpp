// Notification badges: the gacha condition on truncated balances and price, the card badges'
// own switches and which change refreshes which badge, and the combined badge that changes can
// only switch on.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "meta_view/badges/AnyNotificationIconView.hpp"
#include "meta_view/badges/CardNotificationIconView.hpp"
#include "meta_view/badges/GachaNotificationIconView.hpp"
#include "tests/meta_view/support/MetaViewFixture.hpp"
#include "tests/support/cards/EmptyCardService.hpp"
#include "tests/support/remote_config/FakeRemoteConfig.hpp"

namespace Vantorel::Testing::MetaView {
namespace {

using ServiceLocator::GameServices;

// Availabilities the test sets; a change is announced as the card service does.
class BadgeCardService final : public EmptyCardService {
 public:
  // Keyed by card id. In the initialisers of the tests the first flag is rank-up and the second
  // level-up.
  std::map<std::string, CardNotificationAvailability> availability;

  // An id without an entry returns false and leaves the output untouched, which is how the tests
  // stand for a card that is not owned.
  bool TryGetCardProgressionNotification(const std::string& cardId, CardNotificationAvailability& out) const override {
    auto found = availability.find(cardId);
    if (found == availability.end()) return false;
    out = found->second;
    return true;
  }
  bool GetAnyProgressionNotification() const override {
    for (const auto& [id, entry] : availability) {
      if (entry.IsLevelUpAvailable || entry.IsRankUpAvailable) return true;
    }
    return false;
  }
};

// Builds the remote price entry for the Standard box: one token, or the given amount of hard
// currency. std::to_string writes six decimals, so 100.9 arrives as 100.900000 with its fraction
// intact. The closing braces match the four objects still open.
std::string GachaPrices(double alternativePrice) {
  return R"({"GachaNameToConfigDict": {"Standard": {"DefaultGachaPrice": {"Name": "StandardGachaToken", "Amount": 1},
    "AlternativeGachaPrice": {"Name": "HardCurrency", "Amount": )" +
         std::to_string(alternativePrice) + "}}}}";
}

class BadgeTest : public MetaViewFixture {
 protected:
  // The fakes and a hard-currency price of 100 go in before Start. Tests that set no price of
  // their own rely on that 100.
  BadgeTest() {
    GameServices::RegisterService<ICardService>(cards);
    GameServices::RegisterService<BrannicGames::Firebase::IRemoteConfig>(remoteConfig);
    remoteConfig->values["GachaRemoteConfig"] = GachaPrices(100);
    Start();
  }
  // A badge on its own object with its mark as a child.
  template <class TBadge>
  TBadge* MakeBadge(const std::string& name, Engine::GameObject*& mark) {
    Engine::GameObject* object = host.Scenes().CreateGameObject(name);
    // The object is inactive before the badge is added, so a test can hand over the mark and the
    // card first and switch the badge on later with Enable.
    object->SetActive(false);
    mark = host.Scenes().CreateGameObject(name + " mark");
    mark->transform().SetParent(&object->transform());
    auto* badge = object->AddComponent<TBadge>();
    return badge;
  }
  void Enable(Engine::GameObject& badgeObject) {
    badgeObject.SetActive(true);
    // The frame lets the newly active badge run before its mark is checked.
    host.StepFrame();
  }

  std::shared_ptr<BadgeCardService> cards = std::make_shared<BadgeCardService>();
  std::shared_ptr<Vantorel::Testing::Gacha::FakeRemoteConfig> remoteConfig = std::make_shared<Vantorel::Testing::Gacha::FakeRemoteConfig>();
};

TEST_F(BadgeTest, TheGachaBadgeComparesWholeTokensAndWholeHardCurrencyWithTheWholePrice) {
  struct Case {
    double tokens, hardCurrency, price;
    bool shown;
  };
  // Both sides are cut to whole numbers before they are compared: 0.5 tokens count as 0 and miss
  // the price of 1, 99.9 becomes 99 and misses 100, while 100.2 against 100.9 is 100 against 100
  // and shows the mark. With a price of 0 an empty balance is enough.
  for (const Case& c : {Case{0.5, 0, 100, false}, Case{1, 0, 100, true}, Case{0, 99.9, 100, false},
                        Case{0, 100, 100, true}, Case{0, 100.2, 100.9, true}, Case{0, 0, 0, true}}) {
    SCOPED_TRACE(testing::Message() << c.tokens << " tokens, " << c.hardCurrency << " HC, price " << c.price);
    credits->balances = {{"StandardGachaToken", c.tokens}, {"HardCurrency", c.hardCurrency}};
    remoteConfig->values["GachaRemoteConfig"] = GachaPrices(c.price);
    Engine::GameObject* mark = nullptr;
    auto* badge = MakeBadge<View::HUB::GachaNotificationIconView>("Gacha", mark);
    badge->SetNotification(mark);
    Enable(badge->gameObject());
    EXPECT_EQ(mark->activeSelf(), c.shown);
  }
  // Without the standard box in the remote prices there is no badge, and the screen goes on.
  remoteConfig->values["GachaRemoteConfig"] = R"({"GachaNameToConfigDict": {}})";
  // This balance would cover the usual price of 100, so only the missing Standard entry can keep
  // the mark off.
  credits->balances = {{"HardCurrency", 1000}};
  Engine::GameObject* mark = nullptr;
  auto* badge = MakeBadge<View::HUB::GachaNotificationIconView>("Gacha", mark);
  badge->SetNotification(mark);
  Enable(badge->gameObject());
  EXPECT_FALSE(mark->activeSelf());
}

TEST_F(BadgeTest, TheGachaBadgeFollowsTokenAndHardCurrencyChangesBothWays) {
  Engine::GameObject* mark = nullptr;
  auto* badge = MakeBadge<View::HUB::GachaNotificationIconView>("Gacha", mark);
  badge->SetNotification(mark);
  Enable(badge->gameObject());
  EXPECT_FALSE(mark->activeSelf());
  credits->AddCredits("StandardGachaToken", 1, "test");
  EXPECT_TRUE(mark->activeSelf());
  credits->AddCredits("StandardGachaToken", -1, "test");
  EXPECT_FALSE(mark->activeSelf());
  // The tokens are back at 0, so this change alone turns the mark on, by reaching the price of 100
  // exactly.
  credits->AddCredits("HardCurrency", 100, "test");
  EXPECT_TRUE(mark->activeSelf());
}

TEST_F(BadgeTest, CardBadgesShowTheirOwnKindOfProgressAndRefreshOnTheirCardOrOnSoftCurrency) {
  struct Made {
    View::HUB::CardNotificationIconView* badge;
    Engine::GameObject* mark;
  };
  // Configure takes the level-up switch before the rank-up one, the reverse of the flags in the
  // availability entries.
  auto make = [&](const std::string& cardId, bool levelUp, bool rankUp) {
    Engine::GameObject* mark = nullptr;
    auto* badge = MakeBadge<View::HUB::CardNotificationIconView>("Card " + cardId, mark);
    badge->Configure(mark, levelUp, rankUp);
    badge->SetCardId(cardId);
    Enable(badge->gameObject());
    return Made{badge, mark};
  };
  // Card 002 can only level up, 003 can do neither, and 404 has no entry at all.
  cards->availability = {{"002", {false, true}}, {"003", {false, false}}};
  Made rankOnly = make("002", false, true);
  Made levelOnly = make("002", true, false);
  Made other = make("003", true, true);
  Made notOwned = make("404", true, true);
  EXPECT_FALSE(rankOnly.mark->activeSelf()) << "only a level-up is possible";
  EXPECT_TRUE(levelOnly.mark->activeSelf());
  EXPECT_FALSE(other.mark->activeSelf());
  EXPECT_FALSE(notOwned.mark->activeSelf());

  // A change of one card's copies refreshes only that card's badges.
  cards->availability = {{"002", {true, false}}, {"003", {true, true}}};
  // Both cards have changed in the map but only 002 is announced, so the mark of 003 has to stay
  // as it was.
  cards->notificationChanged.Invoke("002");
  EXPECT_TRUE(rankOnly.mark->activeSelf());
  EXPECT_FALSE(levelOnly.mark->activeSelf()) << "off again when its condition no longer holds";
  EXPECT_FALSE(other.mark->activeSelf()) << "not its card";
  // A soft-currency change (the empty id) refreshes every card badge.
  cards->notificationChanged.Invoke("");
  EXPECT_TRUE(other.mark->activeSelf());
  EXPECT_FALSE(notOwned.mark->activeSelf());
}

TEST_F(BadgeTest, ACardBadgeGivenAnotherCardShowsThatCardsStateNeverTheOneBefore) {
  // A deck slot's badge when another card is swapped in: on to off, off to on, and off for a card
  // the service knows nothing about or for no card at all.
  Engine::GameObject* mark = nullptr;
  auto* badge = MakeBadge<View::HUB::CardNotificationIconView>("Slot", mark);
  badge->Configure(mark, true, true);
  cards->availability = {{"002", {true, false}}, {"003", {false, false}}};
  badge->SetCardId("002");
  Enable(badge->gameObject());
  ASSERT_TRUE(mark->activeSelf());
  // No event and no frame come between the new id and the check, so SetCardId has to refresh the
  // mark itself.
  badge->SetCardId("003");
  EXPECT_FALSE(mark->activeSelf());
  badge->SetCardId("002");
  EXPECT_TRUE(mark->activeSelf());
  badge->SetCardId("404");
  EXPECT_FALSE(mark->activeSelf()) << "nothing known about the new card";
  // Returning to 002 turns the mark on again, so that the empty id has something to switch off.
  badge->SetCardId("002");
  badge->SetCardId("");
  EXPECT_FALSE(mark->activeSelf()) << "no card";
}

TEST_F(BadgeTest, TheCombinedBadgeStaysOnAfterTheLastTokenIsSpentUntilItIsEnabledAgain) {
  credits->balances = {{"StandardGachaToken", 1}};
  Engine::GameObject* mark = nullptr;
  auto* badge = MakeBadge<View::HUB::AnyNotificationIconView>("Any", mark);
  badge->SetNotification(mark);
  Enable(badge->gameObject());
  EXPECT_TRUE(mark->activeSelf());

  // Spending the token takes away the only reason for the mark, and the empty id then announces a
  // change for the cards; neither may turn it off.
  credits->AddCredits("StandardGachaToken", -1, "gacha");
  cards->notificationChanged.Invoke("");
  EXPECT_TRUE(mark->activeSelf()) << "changes only switch it on";

  // Enabling works out the state afresh: with no tokens and no card entries, the mark goes off.
  badge->gameObject().SetActive(false);
  Enable(badge->gameObject());
  EXPECT_FALSE(mark->activeSelf());

  // A rank-up for a single card is reason enough to switch the mark on again.
  cards->availability = {{"005", {true, false}}};
  cards->notificationChanged.Invoke("005");
  EXPECT_TRUE(mark->activeSelf());
}

}  // namespace
}  // namespace Vantorel::Testing::MetaView
