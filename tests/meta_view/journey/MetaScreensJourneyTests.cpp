// The settings popup, the credit store, the card panel and the gacha panel of the shipped game,
// reached from the hub and pressed with a finger: their main controls answer, and what they show
// stays true after the player acts.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "battle/cards/ICardService.hpp"
#include "economy/credits/ICredits.hpp"
#include "meta_view/badges/CardNotificationIconView.hpp"
#include "meta_view/cards/CardInfoScreenView.hpp"
#include "meta_view/cards/CardInventoryScreenView.hpp"
#include "meta_view/store/CreditStoreCardView.hpp"
#include "platform/ui/ScrollSnap.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/Toggle.hpp"
#include "presentation/audio/SoundPlayerWrapper.hpp"
#include "qa_tools/screen/StoreScreenQATool.hpp"
#include "tests/meta_view/journey/MetaJourney.hpp"

namespace Vantorel::Testing::Journey {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

class ScreensJourney : public MetaJourney {
 protected:
  template <class T>
  T* FindOne() {
    const auto found = host().Scenes().FindObjectsOfType<T>(false);
    return found.size() == 1 ? found.front() : nullptr;
  }
  // Every text shown on the screen now.
  std::vector<std::string> ShownTexts() {
    std::vector<std::string> texts;
    for (auto* text : host().Scenes().FindObjectsOfType<Engine::Text>(false)) texts.push_back(text->text());
    return texts;
  }
  // Taps the card's entry, its info screen's equip button and then the deck slot, and waits for
  // the swap to end.
  void SwapIntoSlot(View::Inventory::CardInventoryScreenView& panel, const std::string& cardId, size_t slot) {
    auto entry = panel.inventoryOwnedCardsDictionary.find(cardId);
    ASSERT_NE(entry, panel.inventoryOwnedCardsDictionary.end()) << cardId << " has no owned entry";
    taps().Tap(entry->second->gameObject());
    Settle();
    auto* info = FindOne<View::Inventory::CardInfoScreenView>();
    ASSERT_NE(info, nullptr);
    taps().Tap(info->confirmCardSelectionButton->gameObject());
    Settle();
    ASSERT_FALSE(panel.isScreenOnInventoryMode);
    taps().Tap(panel.deckCards[slot]->gameObject());
    host().StepFrames(90);
    Settle();
    ASSERT_TRUE(panel.isScreenOnInventoryMode);
  }
  float AlphaOf(std::string_view path) {
    Engine::GameObject* object = taps().Find(path);
    auto* group = object ? object->GetComponent<Engine::CanvasGroup>() : nullptr;
    return group ? group->alpha() : 1.0f;
  }
};

TEST_F(ScreensJourney, TheSettingsControlsAnswerAndASwitchedOffGroupsSliderLooksOff) {
  ASSERT_TRUE(StartInHub());
  ASSERT_TRUE(Tap("TopBar/SettingsButton"));
  ASSERT_TRUE(TopPopupIs("SettingsPopup"));

  // Music off by its switch: the slider keeps its value but no longer looks lit; on again, it does.
  EXPECT_TRUE(LooksAvailable("Panel/Music Slider"));
  ASSERT_TRUE(Tap("Panel/Music Toggle"));
  EXPECT_FALSE(View::Audio::SoundPlayerWrapper::BGMSoundState());
  EXPECT_LT(AlphaOf("Panel/Music Slider"), 0.99f);
  EXPECT_EQ(AlphaOf("Panel/Sound effects Slider"), 1.0f);
  ASSERT_TRUE(Tap("Panel/Music Toggle"));
  EXPECT_TRUE(View::Audio::SoundPlayerWrapper::BGMSoundState());
  EXPECT_EQ(AlphaOf("Panel/Music Slider"), 1.0f);

  // The game has one language: there is nothing to switch to.
  EXPECT_TRUE(LooksUnavailable("Panel/Language"));

  // The legal links open their pages with the device's opener, the popup stays.
  ASSERT_TRUE(Tap("Panel/Privacy"));
  ASSERT_EQ(PagesOpened().size(), 1u);
  EXPECT_EQ(PagesOpened()[0].program, "xdg-open");
  ASSERT_EQ(PagesOpened()[0].arguments.size(), 1u);
  EXPECT_THAT(PagesOpened()[0].arguments[0], HasSubstr("privacy-policy"));
  ASSERT_TRUE(Tap("Panel/Terms"));
  ASSERT_EQ(PagesOpened().size(), 2u);
  EXPECT_THAT(PagesOpened()[1].arguments.at(0), HasSubstr("terms"));
  EXPECT_TRUE(TopPopupIs("SettingsPopup"));

  // The bug report opens the mail client.
  ASSERT_TRUE(Tap("Panel/Report"));
  ASSERT_TRUE(StepUntil([&] { return PagesOpened().size() == 3; }, 600));
  EXPECT_THAT(PagesOpened()[2].arguments.at(0), HasSubstr("mailto:"));

  // The privacy choices open the consent popup over the settings; an answer closes it.
  ASSERT_TRUE(Tap("Panel/Consent"));
  ASSERT_TRUE(StepUntil([] { return TopPopupIs("PrivacyPolicyGDPR"); }, 600));
  ASSERT_TRUE(Tap("PrivacyPolicyGDPR/Panel/RefuseButton"));
  ASSERT_TRUE(StepUntil([] { return Settled() && Flow()->GetTopPopupName() != "PrivacyPolicyGDPR"; }, 600));

  if (TopPopupIs("SettingsPopup")) {
    ASSERT_TRUE(Tap("Panel/Close"));
  }
  EXPECT_TRUE(OnScreenWithoutPopups("HubScreen"));
  EXPECT_EQ(log->Count(Engine::LogType::Exception), 0u) << ::testing::PrintToString(log->Messages(Engine::LogType::Exception));
}

TEST_F(ScreensJourney, TheStoreShowsPlayersNamesAndARefusalGoesOnceTheWalletChanges) {
  ASSERT_TRUE(StartInHub());
  // Nothing in the hub opens the store: the tester panel's button does.
  QATools::StoreScreenQATool::OpenStore();
  ASSERT_TRUE(StepUntil([] { return Settled() && Flow()->GetCurrentScreenName() == "StoreScreen"; }, 1200));
  Settle();
  const std::vector<std::string> texts = ShownTexts();
  for (const char* internal : {"Hard Currency", "Soft Currency", "sc_to_hc_1", "sc_to_hc_2", "hc_to_sc_1", "hc_to_sc_2"})
    EXPECT_THAT(texts, Not(Contains(internal)));
  EXPECT_THAT(texts, Contains("Gems"));
  EXPECT_THAT(texts, Contains("Coins"));

  std::map<std::string, View::Store::CreditStoreCardView*> cards;
  for (auto* card : host().Scenes().FindObjectsOfType<View::Store::CreditStoreCardView>(false)) cards[card->buyable()->Id()] = card;
  ASSERT_EQ(cards.size(), 4u);
  auto credits = GameServices::GetService<BrannicGames::ICredits>();
  ASSERT_LT(credits->GetCreditValue("SoftCurrency"), 1000) << "the first exchange is out of reach at the start";

  // 1000 coins for gems: refused, and the card says why.
  taps().Tap(cards.at("sc_to_hc_1")->gameObject());
  Settle();
  Engine::GameObject* refusal = taps().Find(cards.at("sc_to_hc_1")->gameObject().name() + "/Failure");
  ASSERT_NE(refusal, nullptr) << "the refusal is shown";
  EXPECT_EQ(refusal->GetComponent<Engine::Text>()->text(), "Not enough credits");
  // Gems for 800 coins: bought, and the first card no longer claims too few credits.
  const double softBefore = credits->GetCreditValue("SoftCurrency");
  taps().Tap(cards.at("hc_to_sc_1")->gameObject());
  Settle();
  EXPECT_EQ(credits->GetCreditValue("SoftCurrency"), softBefore + 800);
  EXPECT_EQ(taps().Find(cards.at("sc_to_hc_1")->gameObject().name() + "/Failure"), nullptr);

  ASSERT_TRUE(Tap("StoreCanvas/SecondaryBottomBar/BackToHubButton"));
  EXPECT_TRUE(StepUntil([] { return OnScreenWithoutPopups("HubScreen"); }, 600));
}

TEST_F(ScreensJourney, ACardSwappedIntoTheDeckBringsItsOwnUpgradeMarker) {
  ASSERT_TRUE(StartInHub());
  auto cards = GameServices::GetService<ICardService>();
  auto credits = GameServices::GetService<BrannicGames::ICredits>();
  // No coins: no card can level up. A spare card with copies enough for its next rank can.
  credits->SetCredits("SoftCurrency", 0, "QATools");
  cards->AddNewCard("010");
  cards->GiveCardCredits("010", 40, "QATools");
  // Another spare card, one level up: its next level costs more than the first level of the others.
  cards->AddNewCard("008");
  std::shared_ptr<UnitCard> spare;
  std::shared_ptr<UnitCardConfig> spareConfig;
  ASSERT_TRUE(cards->TryGetCachedUnitCardConfig("008", spareConfig));
  ASSERT_TRUE(cards->TryGetUnitCard(*spareConfig, spare));
  spare->DEBUG_ChangePlayerCardLevelByAmount(1);
  Settle();
  ASSERT_TRUE(Tap("BottomBar/CardsButton"));
  auto* panel = FindOne<View::Inventory::CardInventoryScreenView>();
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(StepUntil([&] { return panel->inventoryOwnedCardsDictionary.count("010") == 1; }, 120));
  Settle();
  auto* slot = panel->deckCards[0].Get();
  auto* slotBadge = slot->gameObject().GetComponentInChildren<View::HUB::CardNotificationIconView>(true);
  ASSERT_NE(slotBadge, nullptr);
  ASSERT_FALSE(slotBadge->gameObject().GetChild(0)->activeSelf()) << "the deck's first card has nothing to upgrade";

  SwapIntoSlot(*panel, "010", 0);
  ASSERT_EQ(slot->UnitCard()->CardConfig()->ID(), "010");
  EXPECT_TRUE(slotBadge->gameObject().GetChild(0)->activeSelf()) << "the swapped-in card can rank up, and its slot says so";

  // And the other way: coins for a first level-up only, which the second spare card is past.
  credits->SetCredits("SoftCurrency", 60, "QATools");
  Settle();
  auto* second = panel->deckCards[1].Get();
  Engine::GameObject* secondDot = second->gameObject().GetComponentInChildren<View::HUB::CardNotificationIconView>(true)->gameObject().GetChild(0);
  ASSERT_TRUE(secondDot->activeSelf()) << "the deck's second card can level up";
  SwapIntoSlot(*panel, "008", 1);
  ASSERT_EQ(second->UnitCard()->CardConfig()->ID(), "008");
  EXPECT_FALSE(secondDot->activeSelf()) << "the swapped-in card cannot upgrade, and its slot says so";
  ASSERT_TRUE(Tap("CardInventoryPanel/SecondaryBottomBar/BackToHubButton"));
  EXPECT_EQ(HubPanel(), "HubScreen");
}

TEST_F(ScreensJourney, EveryCardOfTheCardPanelShowsItsNameClearOfItsPicture) {
  ASSERT_TRUE(StartInHub());
  ASSERT_TRUE(Tap("BottomBar/CardsButton"));
  auto* panel = FindOne<View::Inventory::CardInventoryScreenView>();
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(StepUntil([&] { return !panel->inventoryOwnedCardsDictionary.empty(); }, 120));
  Settle();
  auto rectOf = [](Engine::GameObject& card, const char* child) -> std::optional<Engine::Rect> {
    for (int i = 0; i < card.childCount(); ++i) {
      Engine::GameObject* part = card.GetChild(i);
      if (part->name() == child) return part->GetComponent<Engine::RectTransform>()->ScreenRect();
    }
    return std::nullopt;
  };
  int cardsSeen = 0;
  for (auto* card : host().Scenes().FindObjectsOfType<View::Inventory::InventoryCardView>(false)) {
    const auto name = rectOf(card->gameObject(), "Name");
    ASSERT_TRUE(name.has_value()) << card->gameObject().name();
    for (const char* art : {"FactionBack", "Portrait"}) {
      const auto picture = rectOf(card->gameObject(), art);
      ASSERT_TRUE(picture.has_value()) << card->gameObject().name() << " " << art;
      EXPECT_LE(name->yMax(), picture->yMin() + 0.5f) << card->gameObject().name() << ": the name runs into its " << art;
    }
    ++cardsSeen;
  }
  EXPECT_GE(cardsSeen, 5 + 11);
}

TEST_F(ScreensJourney, TheGachaPanelsOpenButtonSpendsATokenAndShowsTheCardsWon) {
  ASSERT_TRUE(StartInHub());
  auto credits = GameServices::GetService<BrannicGames::ICredits>();
  const double tokens = credits->GetCreditValue("StandardGachaToken");
  ASSERT_GE(tokens, 1);
  ASSERT_TRUE(Tap("BottomBar/GachaButton"));
  ASSERT_EQ(HubPanel(), "UnitsGachaScreen");
  // The box's cards page by the arrows; an arrow with nowhere to go is faded and does nothing.
  auto* carousel = taps().Find("GachaContent/Carousel")->GetComponent<Engine::ScrollSnap>();
  ASSERT_NE(carousel, nullptr);
  ASSERT_TRUE(StepUntil([&] { return carousel->NumberOfPanels() > 1; }, 120));
  Settle();
  EXPECT_TRUE(LooksUnavailable("GachaContent/PreviousCard")) << "on the first card";
  TapAnyway("GachaContent/PreviousCard");
  EXPECT_EQ(carousel->CurrentPanel(), 0);
  ASSERT_TRUE(Tap("GachaContent/NextCard"));
  EXPECT_EQ(carousel->CurrentPanel(), 1);
  EXPECT_TRUE(LooksAvailable("GachaContent/PreviousCard"));
  while (carousel->CurrentPanel() + 1 < carousel->NumberOfPanels()) {
    ASSERT_TRUE(Tap("GachaContent/NextCard"));
  }
  EXPECT_TRUE(LooksUnavailable("GachaContent/NextCard")) << "on the last card";
  ASSERT_TRUE(Tap("GachaContent/PreviousCard"));
  EXPECT_EQ(carousel->CurrentPanel(), carousel->NumberOfPanels() - 2);

  ASSERT_TRUE(Tap("GachaContent/OpenButton"));
  EXPECT_TRUE(StepUntil([] { return Settled() && Flow()->GetCurrentScreenName() == "GachaRewardScreen"; }, 1200));
  EXPECT_EQ(credits->GetCreditValue("StandardGachaToken"), tokens - 1);
  EXPECT_EQ(log->Count(Engine::LogType::Exception), 0u) << ::testing::PrintToString(log->Messages(Engine::LogType::Exception));
}

}  // namespace
}  // namespace Vantorel::Testing::Journey
