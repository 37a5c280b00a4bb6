// The gacha panel, its reward screen and the credit store as a player sees them: drawn
// offscreen by the SDL back-end (as the executable's --screenshot does), saved as PNG files in
// the test's working folder, and checked by regions.

#include <gtest/gtest.h>

#include "platform/BuildFeatures.hpp"

#if VANTOREL_HAS_SDL

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "meta_view/gacha/GachaRewardScreenView.hpp"
#include "platform/random/Random.hpp"
#include "tests/economy/support/TestBuyables.hpp"
#include "tests/meta_view/gacha/GachaPanelBed.hpp"
#include "tests/meta_view/store/CatalogueShop.hpp"
#include "tests/meta_view/support/OffscreenScreenshot.hpp"

namespace Vantorel::Testing::MetaView {
namespace {

// Draws the panel, the reward screen and the store offscreen and counts the pixels near known
// colours inside fixed rectangles. Each Shoot captures what the frames stepped before it have left
// on screen, and the CountNear calls after it read that picture, so the order of stepping,
// shooting and counting matters. Rectangles are given as left, top, right and bottom. The
// thresholds lie well below the full area, leaving room for labels, icons and rounded edges.
const Rgb kGold{0xf2, 0xb8, 0x4b};
const Rgb kCardFrame{0xf2, 0xe6, 0xc8};

class GachaScreenshotTest : public GachaPanelBed {
 protected:
  // The shipped English texts, as a player reads them.
  GachaScreenshotTest() {
    // A missing or malformed table makes parse throw, so the test fails here instead of drawing
    // raw keys.
    std::ifstream table(Engine::StoragePaths::DefaultStreamingAssetsPath() / "Localization" / "General_en.json");
    const nlohmann::json shipped = nlohmann::json::parse(table);
    for (const auto& [key, value] : shipped.at("entries").items())
      localization->texts[key] = value.get<std::string>();
  }

  // Built after the base fixture and before the constructor's body, so the host it refers to
  // already exists.
  OffscreenScreenshot shot{host};
};

TEST_F(GachaScreenshotTest, ThePanelTheRewardScreenAndItsCardsAreDrawn) {
  ASSERT_TRUE(shot.Ready());
  credits->balances = {{"StandardGachaToken", 3}, {"HardCurrency", 250}};
  OpenPanel();
  host.StepFrames(10);
  shot.Shoot(std::filesystem::current_path() / "gacha_panel.png");
  // The rectangle is 290 by 80, or 23200 pixels, so a little under half of it has to be gold.
  EXPECT_GT(shot.CountNear(125, 730, 415, 810, kGold), 10000) << "the open button";
  EXPECT_GT(shot.CountNear(170, 310, 370, 600, kCardFrame), 10000) << "the carousel's first card";

  // Fixes the draw, so repeated runs picture the same card.
  Engine::Random::InitState(3);
  TapOpen();
  Settle();
  // Lets the chest's animation run on before it is pictured.
  host.StepFrames(60);
  shot.Shoot(std::filesystem::current_path() / "gacha_reward_chest.png");
  EXPECT_EQ(flow->GetCurrentScreenName(), "GachaRewardScreen");

  auto* screen = host.Scenes().FindObjectsOfType<Meta::Gacha::View::GachaRewardScreenView>(true).front();
  // Called directly instead of tapping the chest: the timeline is put at its end first, so the
  // cards' picture does not depend on how far the animation had come.
  screen->GoToTimelineEnd();
  screen->GachaFeedbackButtonCallback();
  host.StepFrames(10);
  shot.Shoot(std::filesystem::current_path() / "gacha_reward_cards.png");
  EXPECT_GT(shot.CountNear(170, 300, 370, 600, kCardFrame), 10000) << "the card won";
  EXPECT_GT(shot.CountNear(140, 780, 400, 850, kGold), 10000) << "the next button";
}

TEST_F(GachaScreenshotTest, TheStoreShowsBothSectionsWithTheirCards) {
  ASSERT_TRUE(shot.Ready());
  using BrannicGames::CreditAmount;
  auto shop = std::make_shared<CatalogueShop>();
  // Makes an exchange with exactly one price and one credit given in return.
  auto exchange = [](std::string id, CreditAmount price, CreditAmount given) {
    return std::make_shared<Vantorel::Testing::Economy::TestCreditBuyable>(std::move(id), std::vector<CreditAmount>{price},
                                                             std::vector<CreditAmount>{given},
                                                             BrannicGames::Shop::BuyableType::Consumable);
  };
  // The shipped exchanges.
  shop->catalogue = {exchange("sc_to_hc_1", {"SoftCurrency", 1000}, {"HardCurrency", 10}),
                 exchange("sc_to_hc_2", {"SoftCurrency", 4500}, {"HardCurrency", 50}),
                 exchange("hc_to_sc_1", {"HardCurrency", 10}, {"SoftCurrency", 800}),
                 exchange("hc_to_sc_2", {"HardCurrency", 50}, {"SoftCurrency", 4500})};
  // Registered before Start and before the store is pushed, so the screen finds this catalogue
  // when it is built.
  ServiceLocator::GameServices::RegisterService<BrannicGames::Shop::IShop>(shop);
  credits->balances = {{"SoftCurrency", 12345}, {"HardCurrency", 250}};
  Start();
  Await(flow->PushScreen("StoreScreen"));
  Settle();
  host.StepFrames(10);
  shot.Shoot(std::filesystem::current_path() / "store_screen.png");
  EXPECT_EQ(flow->GetCurrentScreenName(), "StoreScreen");
  // Each section's two price bars.
  for (int y : {410, 690}) {
    // Here y is the bar's middle: 410 covers 390 to 430. Each rectangle holds 200 by 40, or 8000
    // pixels, of which more than 3000 must be gold.
    EXPECT_GT(shot.CountNear(60, y - 20, 260, y + 20, kGold), 3000) << "left price bar at " << y;
    EXPECT_GT(shot.CountNear(280, y - 20, 480, y + 20, kGold), 3000) << "right price bar at " << y;
  }
}

}  // namespace
}  // namespace Vantorel::Testing::MetaView

#endif
