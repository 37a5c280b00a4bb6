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

MetaAutoPlayChoices::Cards SlotCards(const CardInventoryScreenView& panel) {
  MetaAutoPlayChoices::Cards cards;
  for (const auto& slot : panel.deckCards) {
    if (slot && slot->UnitCard()) cards.push_back(slot->UnitCard());
  }
  return cards;
}

Engine::Button* DeckSlotButton(const CardInventoryScreenView& panel, const std::shared_ptr<UnitCard>& card) {
  if (!card) return nullptr;
  for (const auto& slot : panel.deckCards) {
    if (slot && slot->UnitCard() && slot->UnitCard()->CardConfig()->ID() == card->CardConfig()->ID()) {
      return slot->selectCardButton.Get();
    }
  }
  return nullptr;
}

Engine::Button* EntryButton(const CardInventoryScreenView& panel, const std::shared_ptr<UnitCard>& card) {
  if (!card) return nullptr;
  auto entry = panel.inventoryOwnedCardsDictionary.find(card->CardConfig()->ID());
  return entry != panel.inventoryOwnedCardsDictionary.end() && entry->second ? entry->second->selectCardButton.Get() : nullptr;
}

// One step on the panel, as the slots show the deck (it is written to the card service only when
// the panel goes): in switch mode the slot of the card the chosen one replaces; else a rarer card
// to equip, else the deck card to upgrade. `step` names it; a step asked for twice in a row has
// changed nothing, and so does not count.
Engine::Button* NextStep(const CardInventoryScreenView& panel, std::string& step) {
  const MetaAutoPlayChoices::Cards deck = SlotCards(panel);
  if (!panel.isScreenOnInventoryMode) {
    const auto replaced = MetaAutoPlayChoices::CardToReplace(deck);
    step = replaced ? "replace " + MetaAutoPlayChoices::ProgressKey(*replaced) : std::string();
    return DeckSlotButton(panel, replaced);
  }
  if (const auto equip = MetaAutoPlayChoices::CardToEquip(deck)) {
    step = "equip " + MetaAutoPlayChoices::ProgressKey(*equip);
    return EntryButton(panel, equip);
  }
  const auto upgrade = MetaAutoPlayChoices::NextDeckCardToUpgrade(deck);
  step = upgrade ? "upgrade " + MetaAutoPlayChoices::ProgressKey(*upgrade) : std::string();
  return DeckSlotButton(panel, upgrade);
}

Engine::Task<void> PanelSteps(Engine::Ref<CardInventoryScreenView> panel, std::function<bool()> isCurrent) {
  std::string lastStep;
  while (true) {
    Engine::Task<void> paused = Pause();
    co_await paused;
    // The predicates are built apart from the awaits (GCC 12 miscompiles a capturing lambda
    // inside an awaited expression).
    std::function<bool()> over = [panel, isCurrent] {
      return !panel || !isCurrent() || !panel->gameObject().activeInHierarchy();
    };
    std::function<bool()> ready = [panel, over] {
      return over() || (panel->IsSetUp() && !panel->isCancellingCardSwitchMode && !panel->IsSwitchRunning() &&
                        HUB::HubAutoPlay::IsPanelSettled(HUB::HubSubScreenNames::CardInventory));
    };
    Engine::Task<void> settled = Engine::Async::WaitUntil(ready);
    co_await settled;
    if (over()) co_return;
    std::string step;
    Engine::Button* next = NextStep(*panel, step);
    if (!step.empty() && step != lastStep && Press(next)) {
      lastStep = step;
      continue;
    }
    // Nothing left to do, or a step that changed nothing: back to the hub's own panel (from
    // switch mode the back button first returns to the list), which leads on to the stages.
    if (!step.empty()) HUB::HubAutoPlay::GiveUpErrand(HUB::HubAutoPlay::Errand::ImproveDeck);
    const bool inSwitchMode = !panel->isScreenOnInventoryMode;
    Press(panel->bottomHubBackButton.Get());
    if (!inSwitchMode) co_return;
  }
}

Engine::Task<void> InfoSteps(Engine::Ref<CardInfoScreenView> screen) {
  std::function<bool()> ready = [screen] { return !screen || IsTopPopupSettled(CardInfoScreenView::ScreenName); };
  Engine::Task<void> paused = Pause();
  co_await paused;
  Engine::Task<void> settled = Engine::Async::WaitUntil(ready);
  co_await settled;
  if (!screen) co_return;
  // The panel opens a card outside the deck only to equip it; the equip button closes this
  // screen and leads the panel into switch mode.
  if (!CardInfoScreenView::cardIsInDeckStatic && Press(screen->confirmCardSelectionButton.Get())) co_return;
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
