#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app_core/logger/Logger.hpp"
#include "app_core/service_locator/GameServices.hpp"
#include "battle_view/cards/UnitCardViewService.hpp"
#include "meta_view/cards/CardInfoScreenView.hpp"
#include "meta_view/cards/CardInventoryScreenView.hpp"
#include "meta_view/cards/RankUpPopupView.hpp"
#include "meta_view/credits/CreditsViewService.hpp"
#include "meta_view/hub/HubSubScreensControllerService.hpp"
#include "platform/localization/LocalizationConfig.hpp"
#include "platform/localization/LocalizationSettings.hpp"
#include "platform/log/Log.hpp"
#include "presentation/views/localization/LocalizationService.hpp"
#include "platform/ui/RectTransform.hpp"
#include "presentation/screen_flow/BackKeyService.hpp"
#include "presentation/screen_flow/BundleResourcesProvider.hpp"
#include "presentation/screen_flow/SceneLoaderScreenFlow.hpp"
#include "presentation/screen_flow/SceneStackManager.hpp"
#include "presentation/screen_flow/ScreenFlowController.hpp"
#include "stages/cards/EconomyCardCredits.hpp"
#include "tests/meta_view/support/FakeCredits.hpp"
#include "tests/meta_view/support/HubStandIns.hpp"
#include "tests/meta_view/support/MemoryPersistentData.hpp"
#include "tests/stages/support/CardsWorld.hpp"
#include "tests/support/TaskFailure.hpp"

namespace Vantorel::Testing::Cards {

using View::Inventory::CardInfoScreenView;
using View::Inventory::CardInventoryScreenView;
using View::Inventory::InventoryCardView;
using State = InventoryCardView::InventoryCardViewState;

// The hub of the shipped content over the real card service and its save file (the first run
// owns the initial deck "006,002,003,004,013"), with the real screen flow and the hub's switcher.
// Levels cost 100, 200, ... soft currency; rank r needs 2 + 2r copies and caps the level at 3 + r
// (one-based). Start-up counts as finished from the start.
class CardScreensTest : public ::testing::Test {
 public:
  static std::string IdOf(const InventoryCardView* view) {
    return view && view->UnitCard() ? view->UnitCard()->CardConfig()->ID() : std::string("-");
  }

 protected:
  CardScreensTest() {
    using ServiceLocator::GameServices;
    world.remote->values["GachaRemoteConfig"] = MetaView::kStandardBoxPrices;
    // The cards pay through the economy's credits, as in the game: the credit views and the
    // charges see the same balances. The service starts again over them.
    GameServices::RegisterService<BrannicGames::ICredits>(credits);
    GameServices::RegisterService<ICardCredits>(std::make_shared<EconomyCardCredits>(credits));
    world.StartService();
    GameServices::RegisterService<BrannicGames::IPersistentData>(data);
    GameServices::RegisterService<BrannicGames::ILogger>(logger);
    GameServices::RegisterService<BrannicGames::ScreenFlow::IScreenFlowController>(flow);
    GameServices::RegisterService<IHubSubScreensController>(std::make_shared<View::HUB::HubSubScreensControllerService>());
    GameServices::RegisterService<View::Credits::ICreditsViewService>(Await(View::Credits::CreditsViewService::Create()));
    // The shipped texts, as start-up loads them.
    auto config = Await(Host().Content().LoadAssetAsync<Engine::LocalizationConfig>("Localization/Settings"));
    localizationSettings = Engine::LocalizationSettings::Create(config, &Host().Content());
    auto localization = Await(BrannicGames::Localization::LocalizationService::Create(
        GameServices::GetService<BrannicGames::Database::IDatabaseProvider>(), logger, "General", {}, localizationSettings));
    GameServices::RegisterService<BrannicGames::Localization::ILocalization>(localization);
    localization->SetCurrentLanguage("en");
    GameServices::RegisterService<IUnitCardViewService>(Await(UnitCardViewService::Create(logger)));
    GameServices::SetInitialized();
  }

  Vantorel::Testing::EngineHost& Host() { return world.bed.Host(); }

  template <class T>
  T Await(Engine::Task<T> task) {
    Host().StepUntil([&] { return task.IsCompleted(); }, 600);
    EXPECT_TRUE(task.IsCompletedSuccessfully()) << FailureOf(task);
    if constexpr (!std::is_void_v<T>) return task.IsCompletedSuccessfully() ? task.GetResult() : T{};
  }
  // Until no screen transition has run for a few frames.
  void Settle() {
    int quietFrames = 0;
    Host().StepUntil([&] { return (quietFrames = flow->IsInTransition() ? 0 : quietFrames + 1) > 3; }, 600);
  }

  // The hub with its card panel shown and set up.
  CardInventoryScreenView* OpenCardPanel() {
    Await(ScreenFlowExtensions::SceneLoaderScreenFlow::OpenScreen("HubScreen", false));
    Settle();
    Await(ScreenFlowExtensions::SceneLoaderScreenFlow::OpenScreen("CardInventoryScreen", false));
    Settle();
    auto* panel = FindOne<CardInventoryScreenView>();
    EXPECT_NE(panel, nullptr);
    if (panel) Host().StepUntil([&] { return !panel->inventoryOwnedCardsDictionary.empty(); }, 60);
    return panel;
  }

  template <class T>
  T* FindOne() {
    const auto found = Host().Scenes().FindObjectsOfType<T>(true);
    return found.size() == 1 ? found.front() : nullptr;
  }

  // A press and release at the middle of the control, as a finger would, delivered in the next
  // frames.
  void Tap(const Engine::Component& control) {
    const Engine::Vector2 at = control.gameObject().GetComponent<Engine::RectTransform>()->ScreenRect().center();
    Host().Events().Press(0, at);
    Host().StepFrame();
    Host().Events().Release(0, at);
    Host().StepFrames(3);
  }

  // The ids the deck slots show, in slot order.
  static std::string SlotIds(const CardInventoryScreenView& panel) {
    std::string ids;
    for (const auto& slot : panel.deckCards) ids += (ids.empty() ? "" : ",") + IdOf(slot.Get());
    return ids;
  }
  // The stored deck as the next start of the app reads it.
  std::string StoredDeckAfterRestart() {
    world.Restart();
    return world.service->GetCurrentDeck().ToString();
  }

  Vantorel::Testing::Stages::CardsWorld world;
  Engine::ScopedLogCapture log;
  std::shared_ptr<Testing::MetaView::FakeCredits> credits = std::make_shared<Testing::MetaView::FakeCredits>();
  std::shared_ptr<Testing::MetaView::MemoryPersistentData> data = std::make_shared<Testing::MetaView::MemoryPersistentData>();
  std::shared_ptr<Engine::LocalizationSettings> localizationSettings;
  std::shared_ptr<BrannicGames::Logger> logger = std::make_shared<BrannicGames::Logger>(BrannicGames::LoggerConfig());
  BrannicGames::AssetBundleSimplified::BundleResourcesProvider bundles{Host().Content(), Host().Scenes()};
  std::shared_ptr<BrannicGames::ScreenFlow::SceneStackManager> stack =
      std::make_shared<BrannicGames::ScreenFlow::SceneStackManager>(bundles, Host().Scenes());
  std::shared_ptr<BrannicGames::ScreenFlow::ScreenFlowController> flow =
      std::make_shared<BrannicGames::ScreenFlow::ScreenFlowController>(stack, std::make_shared<BackKeyService>());
};

}  // namespace Vantorel::Testing::Cards
