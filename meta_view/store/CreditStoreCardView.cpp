/*
 * Fills one store card from a buyable and carries a tap through to the shop and back to the card.
 * Setup must run first: it stores the buyable and the shop, hooks up the button and subscribes to
 * wallet changes. A tap then starts a coroutine that waits for the shop's result, and the result
 * shows or hides the failure text. The wallet callback hides that text too, until OnDestroy ends
 * the subscription.
 */
#include "meta_view/store/CreditStoreCardView.hpp"

#include <stdexcept>

#include "app_core/logger/ILogger.hpp"
#include "app_core/service_locator/GameServices.hpp"
#include "platform/content/FieldReader.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/text/Format.hpp"
#include "economy/credits/ICredits.hpp"
#include "meta_view/store/StoreText.hpp"

namespace Vantorel::View::Store {

using BrannicGames::Shop::BuyResult;
using ServiceLocator::GameServices;

void CreditStoreCardView::Deserialize(const Engine::FieldReader& fields) {
  fields.Read("buyableName", buyableName_);
  fields.Read("buyableIcon", buyableIcon_);
  fields.Read("priceIcon", priceIcon_);
  fields.Read("priceText", priceText_);
  fields.Read("button", button_);
  fields.Read("alertObject", alertObject_);
  fields.Read("bestDealObject", bestDealObject_);
  fields.Read("amountText", amountText_);
  fields.Read("failureText", failureText_);
  fields.Read("buyableSpriteView", buyableSpriteView_);
  fields.Read("priceSpriteView", priceSpriteView_);
}

void CreditStoreCardView::Setup(std::shared_ptr<BrannicGames::Shop::ICreditBuyable> buyable, bool alert, bool bestDeal) {
  // Checked before any field changes, since price() takes the first entry of the list and an empty
  // list has none.
  if (!buyable || buyable->Price().empty()) throw std::invalid_argument("A store card needs a buyable with a price");
  buyable_ = std::move(buyable);
  shop_ = GameServices::GetService<BrannicGames::Shop::IShop>();
  if (button_) button_->onClick().AddListener(this, &CreditStoreCardView::Buy);
  // An id "gems_1" is looked up as "store_item_gems_1"; without such a text the card shows
  // "gems_1" itself.
  if (buyableName_) buyableName_->SetText(StoreText(NameKeyPrefix + buyable_->Id(), buyable_->Id()));
  if (priceText_) priceText_->SetText(Engine::FormatValue(price().Amount()));
  // A buyable that gives no credits leaves the amount and its icon as the template has them.
  const auto& given = buyable_->CreditsToAdd();
  if (amountText_ && !given.empty()) amountText_->SetText(Engine::FormatValue(given.front().Amount()));
  if (buyableSpriteView_ && !given.empty()) buyableSpriteView_->SetupAndUpdate(given.front().Name()).Forget();
  if (priceSpriteView_) priceSpriteView_->SetupAndUpdate(price().Name()).Forget();
  if (failureText_) failureText_->gameObject().SetActive(false);
  // A refusal speaks of the balances it met: once they change (another exchange, a reward), it
  // no longer holds, so it goes.
  if (auto credits = GameServices::GetService<BrannicGames::ICredits>(); credits && !walletSubscription_) {
    // Setting the card up again keeps the first subscription. The callback holds a Ref and tests
    // it before use, and it ignores which credit changed.
    walletSubscription_ = credits->SubscribeCreditChanged([self = Engine::Ref<CreditStoreCardView>(this)](const std::string&) {
      if (self && self->failureText_) self->failureText_->gameObject().SetActive(false);
    });
  }
  SetAlertActive(alert);
  if (bestDealObject_) bestDealObject_->SetActive(bestDeal);
}

void CreditStoreCardView::OnDestroy() {
  auto credits = GameServices::GetService<BrannicGames::ICredits>();
  if (credits && walletSubscription_) credits->UnsubscribeCreditChanged(*walletSubscription_);
  walletSubscription_.reset();
}

void CreditStoreCardView::SetAlertActive(bool active) {
  if (alertObject_) alertObject_->SetActive(active);
}

void CreditStoreCardView::Buy() {
  // A tap before Setup has nothing to buy and does nothing.
  if (!buyable_) return;
  BuySteps(this, shop_, buyable_).Forget();
}

// The shop and the buyable come by value, so the purchase keeps its own hold on both while it
// waits, whatever the card's fields become.
Engine::Task<void> CreditStoreCardView::BuySteps(Engine::OwnerRef<CreditStoreCardView> self,
                                                 std::shared_ptr<BrannicGames::Shop::IShop> shop,
                                                 std::shared_ptr<BrannicGames::Shop::ICreditBuyable> buyable) {
  // Setup stores the shop without testing it, so a missing one first shows at a tap.
  if (!shop) throw std::logic_error("The credit store needs the shop");
  Engine::Task<BuyResult> bought = shop->Buy(std::shared_ptr<BrannicGames::Shop::IBuyable>(buyable));
  BuyResult result = co_await bought;
  self->ShowResult(result);
}

void CreditStoreCardView::ShowResult(const BuyResult& result) {
  if (result.Success()) {
    if (failureText_) failureText_->gameObject().SetActive(false);
    return;
  }
  const std::string& reason = *result.FailureReason();
  // Logged before the text field is tested, so a card without one still leaves a trace of the
  // refusal.
  if (auto logger = GameServices::GetService<BrannicGames::ILogger>())
    logger->LogWarning(LogTag, "Could not buy " + buyable_->Id() + ": " + reason);
  if (!failureText_) return;
  // Just the lack of credits has a translated text, with the raw reason as fallback; other reasons
  // are shown as the shop gave them.
  failureText_->SetText(reason == BuyResult::NotEnoughCredits ? StoreText(NotEnoughCreditsKey, reason) : reason);
  failureText_->gameObject().SetActive(true);
}

}  // namespace Vantorel::View::Store
