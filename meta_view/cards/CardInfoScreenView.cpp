/*
 * Runs the screen for one unit card, where it can be confirmed for the deck, levelled up or ranked
 * up. Open stores the card, the deck flag and the callback in static fields and then opens the
 * screen by name; Awake of the new view reads them from there and wires the buttons and texts. A
 * successful level-up refreshes the view at once, while a rank-up first waits for the popup's
 * task. A refused upgrade changes nothing on the screen and is only logged.
 */
#include "meta_view/cards/CardInfoScreenView.hpp"

#include <stdexcept>

#include "app_core/constants/GameConstants.hpp"
#include "app_core/logger/ILogger.hpp"
#include "app_core/service_locator/GameServices.hpp"
#include "battle/cards/ICardService.hpp"
#include "economy/credits/ICredits.hpp"
#include "meta_view/cards/ButtonInteractivityLook.hpp"
#include "meta_view/cards/CardsAutoPlay.hpp"
#include "meta_view/cards/RankUpPopupView.hpp"
#include "platform/async/Async.hpp"
#include "platform/content/FieldReader.hpp"
#include "presentation/screen_flow/SceneLoaderScreenFlow.hpp"
#include "presentation/views/common/UIButtonWrapperCreator.hpp"

namespace Vantorel::View::Inventory {

using Constants::GameConstants;
using ScreenFlowExtensions::SceneLoaderScreenFlow;
using ServiceLocator::GameServices;

// These fields carry the arguments of Open to the view, which is created by the screen flow and
// not by the caller. They keep their values until the next Open, and one set is shared by all
// instances.
std::shared_ptr<::Vantorel::UnitCard> CardInfoScreenView::selectedCardStatic;
bool CardInfoScreenView::cardIsInDeckStatic = false;
CardInfoScreenView::ConfirmCallback CardInfoScreenView::OnCardSelectionConfirmedCallbackStatic;

void CardInfoScreenView::Deserialize(const Engine::FieldReader& fields) {
  fields.Read("infoCardView", infoCardView);
  fields.Read("rankUpWalletTextHolder", rankUpWalletTextHolder);
  fields.Read("rankUpWalletTextView", rankUpWalletTextView);
  fields.Read("rankUpCostTextView", rankUpCostTextView);
  fields.Read("levelUpWalletTextHolder", levelUpWalletTextHolder);
  fields.Read("levelUpWalletTextView", levelUpWalletTextView);
  fields.Read("levelUpCostTextView", levelUpCostTextView);
  fields.Read("confirmCardSelectionButton", confirmCardSelectionButton);
  fields.Read("backButton", backButton);
  fields.Read("rankUpButton", rankUpButton);
  fields.Read("levelUpButton", levelUpButton);
  fields.Read("levelUpTooltipButton", levelUpTooltipButton);
  fields.Read("levelUpNotificationIconView", levelUpNotificationIconView);
  fields.Read("rankUpNotificationIconView", rankUpNotificationIconView);
}

void CardInfoScreenView::Open(std::shared_ptr<::Vantorel::UnitCard> selectedCard, bool cardIsInDeck,
                              ConfirmCallback onCardSelectionConfirmedCallback, Callback afterScreenOpenCallback) {
  // The three fields must be filled before OpenScreen is called, because Awake throws when it
  // finds no card.
  selectedCardStatic = std::move(selectedCard);
  cardIsInDeckStatic = cardIsInDeck;
  OnCardSelectionConfirmedCallbackStatic = std::move(onCardSelectionConfirmedCallback);
  SceneLoaderScreenFlow::OpenScreen(ScreenName, false).Forget();
  // The delay is counted from the request to open, not from its completion, because the opening
  // task is not awaited.
  if (afterScreenOpenCallback) RunAfterDelay(std::move(afterScreenOpenCallback)).Forget();
}

// The callback is taken by value so that the coroutine owns it across the wait; a reference could
// outlive the caller's object.
Engine::Task<void> CardInfoScreenView::RunAfterDelay(Callback callback) {
  Engine::Task<void> waited = Engine::Async::Delay(AfterOpenCallbackDelayMilliseconds);
  co_await waited;
  callback();
}

// Only asks the card and changes nothing; without a card the answer is false.
bool CardInfoScreenView::CanLevelUp() const {
  return selectedCardStatic && selectedCardStatic->CanIncreaseLevel() == IncreaseStatus::Successful;
}

bool CardInfoScreenView::CanRankUp() const {
  return selectedCardStatic && selectedCardStatic->CanIncreaseRank() == IncreaseStatus::Successful;
}

void CardInfoScreenView::Awake() {
  // The setup steps below use the card without testing it, so a missing card has to stop here.
  if (!selectedCardStatic) throw std::logic_error("The card info screen was opened without a card");
  SetupCardSelectionButton();
  if (backButton) wrappers_.push_back(Common::UIButtonWrapperCreator::SetupCloseSceneButton(backButton.Get()));
  if (infoCardView) infoCardView->Setup(selectedCardStatic);
  SetupRankUpButton();
  SetupLevelUpButton();
  // Comes last, so that the buttons already have their listeners and their state when it receives
  // the view.
  CardsAutoPlay::UpgradeShownCard(*this);
}

void CardInfoScreenView::OnDestroy() {
  // The listeners refer to this view, so they are taken off the buttons before it is gone.
  if (rankUpButton) rankUpButton->onClick().RemoveListener(this, &CardInfoScreenView::TryRankUpCard);
  if (levelUpButton) levelUpButton->onClick().RemoveListener(this, &CardInfoScreenView::TryLevelUpCard);
}

void CardInfoScreenView::SetupCardSelectionButton() {
  if (!confirmCardSelectionButton) return;
  // A card already in the deck cannot be chosen again: the button is faded and gets no action at
  // all.
  if (cardIsInDeckStatic) {
    SetButtonInteractivity(confirmCardSelectionButton.Get(), false);
    return;
  }
  wrappers_.push_back(Common::UIButtonWrapperCreator::SetupCloseSceneButton(confirmCardSelectionButton.Get(), {},
                                                                             &CardInfoScreenView::OnCardSelectionConfirmed));
}

void CardInfoScreenView::OnCardSelectionConfirmed() {
  // Uses only the static fields, and a caller that passed no callback is simply not told.
  if (OnCardSelectionConfirmedCallbackStatic) OnCardSelectionConfirmedCallbackStatic(selectedCardStatic);
}

void CardInfoScreenView::SetupRankUpButton() {
  if (rankUpButton) rankUpButton->onClick().AddListener(this, &CardInfoScreenView::TryRankUpCard);
  UpdateRankUpButton();
  // The lambdas below hold their own shared pointer, so the texts stay with this card even if a
  // later Open replaces the static one.
  const std::shared_ptr<::Vantorel::UnitCard> card = selectedCardStatic;
  const std::string creditName = ICardService::GetUnitCardCreditId(card->CardConfig()->ID());
  if (rankUpWalletTextView) {
    rankUpWalletTextView->Setup(
        creditName,
        [creditName] {
          // The balance is looked up each time the function is called, so it follows spending;
          // without the credits service it reads as 0.
          auto credits = GameServices::GetService<BrannicGames::ICredits>();
          return credits ? credits->GetCreditValue(creditName) : 0.0;
        },
        {});
  }
  if (rankUpCostTextView) {
    // The cost is also read on demand, so after a rank-up the function returns the requirement of
    // the new rank.
    rankUpCostTextView->Setup(creditName, [card] { return static_cast<double>(card->CurrentRankConfig().RankCardsRequired); },
                              {});
  }
  if (rankUpNotificationIconView) rankUpNotificationIconView->SetCardId(card->CardConfig()->ID());
}

void CardInfoScreenView::SetupLevelUpButton() {
  if (levelUpButton) levelUpButton->onClick().AddListener(this, &CardInfoScreenView::TryLevelUpCard);
  UpdateLevelUpButton();
  const std::shared_ptr<::Vantorel::UnitCard> card = selectedCardStatic;
  if (levelUpCostTextView) {
    levelUpCostTextView->Setup(::Vantorel::UnitCard::LevelUpCostCreditName,
                               [card] { return static_cast<double>(card->CurrentLevelConfig().UpgradeSCCost); }, {});
  }
  if (levelUpNotificationIconView) levelUpNotificationIconView->SetCardId(card->CardConfig()->ID());
}

void CardInfoScreenView::UpdateLevelUpButton() {
  const bool canLevelUp = CanLevelUp();
  if (levelUpWalletTextView) {
    levelUpWalletTextView->SetTextColor(canLevelUp ? GameConstants::Colors::ValidValueColor
                                                   : GameConstants::Colors::InvalidValueColor);
  }
  SetLevelUpButtonInteractivity(canLevelUp);
  if (levelUpTooltipButton) {
    // The tooltip button stands in only for a level that is already complete. Successful gives an
    // active button and no tooltip, NotMetRules (such as too little currency) a faded button and
    // no tooltip, and AlreadyCompleted a faded button with the tooltip.
    levelUpTooltipButton->SetActive(!canLevelUp && selectedCardStatic &&
                                    selectedCardStatic->CanIncreaseLevel() == IncreaseStatus::AlreadyCompleted);
  }
  // Our layout groups lay out every frame: nothing to rebuild by hand.
}

void CardInfoScreenView::UpdateRankUpButton() {
  // This method only ever switches the rank button off. While another rank is possible, it leaves
  // the button and the wallet colour as they are.
  if (CanRankUp()) return;
  if (rankUpWalletTextView) rankUpWalletTextView->SetTextColor(GameConstants::Colors::InvalidValueColor);
  SetRankUpButtonInteractivity(false);
}

void CardInfoScreenView::SetRankUpButtonInteractivity(bool isInteractive) {
  SetButtonInteractivity(rankUpButton.Get(), isInteractive);
}

void CardInfoScreenView::SetLevelUpButtonInteractivity(bool isInteractive) {
  SetButtonInteractivity(levelUpButton.Get(), isInteractive);
}

void CardInfoScreenView::LogRefusal(IncreaseStatus status, const char* alreadyCompleted, const char* notMetRules) {
  const char* message = nullptr;
  switch (status) {
    case IncreaseStatus::AlreadyCompleted:
      message = alreadyCompleted;
      break;
    case IncreaseStatus::NotMetRules:
      message = notMetRules;
      break;
    default:
      // A successful status also lands here, so callers must handle success before asking for a
      // refusal to be logged.
      throw std::out_of_range("status");
  }
  if (auto logger = GameServices::GetService<BrannicGames::ILogger>()) logger->LogWarning(LogTag, message);
}

void CardInfoScreenView::TryLevelUpCard() {
  // The attempt itself decides, whatever the button showed, and its status tells a finished level
  // from unmet rules.
  const IncreaseStatus status = selectedCardStatic->TryIncreaseLevel();
  if (status == IncreaseStatus::Successful) {
    UpdateLevelView();
    UpdateStatsView();
    // The level has just changed, so the next one may be out of reach; the button has to be judged
    // again after the increase.
    UpdateLevelUpButton();
    return;
  }
  LogRefusal(status, "Didn't LEVEL up, could be: level cap for this rank or max level",
             "Didn't LEVEL up, could be: not enough currency");
}

void CardInfoScreenView::TryRankUpCard() {
  const IncreaseStatus status = selectedCardStatic->TryIncreaseRank();
  if (status == IncreaseStatus::Successful) {
    // The card already has its new rank at this point; the task only presents it and refreshes the
    // view.
    HandleCardRankUp(Engine::Ref<CardInfoScreenView>(this)).Forget();
    return;
  }
  LogRefusal(status, "Didn't RANK up, could be: max rank", "Didn't RANK up, could be: not enough currency");
}

Engine::Task<void> CardInfoScreenView::HandleCardRankUp(Engine::OwnerRef<CardInfoScreenView> self) {
  Engine::Task<void> opened = RankUpPopupView::Open(selectedCardStatic);
  // The rank and stats behind the popup keep their old look until this task completes.
  co_await opened;
  self->UpdateRankView();
  self->UpdateStatsView();
  self->UpdateRankUpButton();
  // The level button is refreshed too, because the level cap depends on the rank: a card stopped
  // at its cap may be able to level up again.
  self->UpdateLevelUpButton();
}

void CardInfoScreenView::UpdateStatsView() {
  if (infoCardView) infoCardView->UpdateStats();
}

void CardInfoScreenView::UpdateRankView() {
  // Started without waiting, so the stats and buttons are updated without regard to when this
  // finishes.
  if (infoCardView) infoCardView->UpdateRank().Forget();
}

void CardInfoScreenView::UpdateLevelView() {
  if (infoCardView) infoCardView->UpdateLevel().Forget();
}

}  // namespace Vantorel::View::Inventory
