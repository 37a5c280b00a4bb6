#include "meta_view/cards/CardsAutoPlay.hpp"

#include <functional>
#include <string>
#include <utility>

#include "app_core/build_setup/AutoPlay.hpp"
#include "app_core/service_locator/GameServices.hpp"
#include "meta_view/cards/CardInfoScreenView.hpp"
#include "meta_view/cards/CardInventoryScreenView.hpp"
#include "meta_view/cards/RankUpPopupView.hpp"
#include "meta_view/hub/HubAutoPlay.hpp"
#include "meta_view/hub/HubSubScreenNames.hpp"
#include "meta_view/hub/MetaAutoPlayChoices.hpp"
#include "platform/async/Async.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Ref.hpp"
#include "presentation/screen_flow/IScreenFlowController.hpp"
#include "presentation/views/common/AutoPlayPress.hpp"

namespace Vantorel::View::Inventory {
namespace {

using Common::AutoPlayPress;
using HUB::MetaAutoPlayChoices;

bool IsTopPopupSettled(const char* popup) {
  auto flow = ServiceLocator::GameServices::GetService<BrannicGames::ScreenFlow::IScreenFlowController>();
  return flow && !flow->IsInTransition() && flow->GetTopPopupName() == popup;
}

bool Press(Engine::Button* button) {
  if (!AutoPlayPress::IsPressable(button)) return false;
  button->onClick().Invoke();
  return true;
}

Engine::Task<void> Pause() {
  return Engine::Async::Delay(AutoPlayPress::DefaultDelayMilliseconds, Engine::TimeDomain::Unscaled);
}

Engine::Button* DeckSlotButton(const CardInventoryScreenView& panel, const std::string& cardId) {
  for (const auto& slot : panel.deckCards) {
    if (slot && slot->UnitCard() && slot->UnitCard()->CardConfig()->ID() == cardId) return slot->selectCardButton.Get();
  }
  return nullptr;
}

Engine::Task<void> PanelSteps(Engine::Ref<CardInventoryScreenView> panel, std::function<bool()> isCurrent) {
  std::string lastTried;
  while (true) {
    Engine::Task<void> paused = Pause();
    co_await paused;
    // The predicates are built apart from the awaits (GCC 12 miscompiles a capturing lambda
    // inside an awaited expression).
    std::function<bool()> over = [panel, isCurrent] { return !panel || !isCurrent() || !panel->gameObject().activeInHierarchy(); };
    std::function<bool()> ready = [panel, over] {
      return over() || (panel->IsSetUp() && panel->isScreenOnInventoryMode && !panel->IsSwitchRunning() &&
                        HUB::HubAutoPlay::IsPanelSettled(HUB::HubSubScreenNames::CardInventory));
    };
    Engine::Task<void> settled = Engine::Async::WaitUntil(ready);
    co_await settled;
    if (over()) co_return;
    const auto card = MetaAutoPlayChoices::NextDeckCardToUpgrade();
    const std::string key = card ? MetaAutoPlayChoices::ProgressKey(*card) : std::string();
    // Nothing left to upgrade, or the card last opened is as it was (its upgrade changed
    // nothing): back to the hub's own panel, which leads on to the stages.
    if (!card || key == lastTried || !Press(DeckSlotButton(*panel, card->CardConfig()->ID()))) {
      if (card) HUB::HubAutoPlay::GiveUpErrand(HUB::HubAutoPlay::Errand::UpgradeCards);
      Press(panel->bottomHubBackButton.Get());
      co_return;
    }
    lastTried = key;
  }
}

Engine::Task<void> InfoSteps(Engine::Ref<CardInfoScreenView> screen) {
  std::function<bool()> ready = [screen] { return !screen || IsTopPopupSettled(CardInfoScreenView::ScreenName); };
  Engine::Task<void> paused = Pause();
  co_await paused;
  Engine::Task<void> settled = Engine::Async::WaitUntil(ready);
  co_await settled;
  if (!screen) co_return;
  // A rank first: it needs only copies of the card, and it raises the level cap.
  if (Press(screen->rankUpButton.Get()) || Press(screen->levelUpButton.Get())) {
    Engine::Task<void> shown = Pause();
    co_await shown;
    // A rank-up screen opened over this one closes first.
    Engine::Task<void> back = Engine::Async::WaitUntil(ready);
    co_await back;
    if (!screen) co_return;
  }
  Press(screen->backButton.Get());
}

}  // namespace

void CardsAutoPlay::LeadCardPanel(CardInventoryScreenView& panel) {
  if (!AutoPlay::Enabled()) return;
  const int lead = ++panelLead_;
  PanelSteps(Engine::Ref<CardInventoryScreenView>(&panel), [lead] { return panelLead_ == lead; }).Forget();
}

void CardsAutoPlay::UpgradeShownCard(CardInfoScreenView& screen) {
  if (!AutoPlay::Enabled()) return;
  InfoSteps(Engine::Ref<CardInfoScreenView>(&screen)).Forget();
}

void CardsAutoPlay::CloseRankUpScreen(RankUpPopupView& screen) {
  AutoPlayPress::PressWhenReady(screen.closeButton.Get(), [] { return IsTopPopupSettled(RankUpPopupView::ScreenName); });
}

}  // namespace Vantorel::View::Inventory
