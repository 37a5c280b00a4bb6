#pragma once

#include <memory>
#include <optional>
#include <string>

#include "economy/credits/CreditAmount.hpp"
#include "economy/shop/BuyResult.hpp"
#include "economy/shop/IBuyable.hpp"
#include "economy/shop/IShop.hpp"
#include "meta_view/credits/CreditSpriteView.hpp"
#include "platform/async/Task.hpp"
#include "platform/core/Behaviour.hpp"
#include "platform/core/OwnedRoutine.hpp"
#include "platform/core/Ref.hpp"
#include "platform/events/Event.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"

namespace Vantorel::View::Store {

// One buyable of the credit store: its id, what it gives, its price, and a tap that buys it
// through the shop. A refused buy shows why in failureText (and logs it); a later success hides
// that again. The icons follow the first credit given and the first credit paid when their
// credit views are set.
//   {"$type": "CreditStoreCardView", "buyableName": {"$id": 3}, "priceText": {"$id": 4},
//    "button": {"$id": 5}, "alertObject": {"$id": 6}, "bestDealObject": {"$id": 7},
//    "amountText": {"$id": 8}, "failureText": {"$id": 9}, "buyableSpriteView": {"$id": 10},
//    "priceSpriteView": {"$id": 11}}
class CreditStoreCardView : public Engine::Behaviour {
 public:
  static constexpr const char* LogTag = "Store";
  static constexpr const char* NotEnoughCreditsKey = "store_not_enough_credits";
  // The name players read for a buyable: this prefix and its id, in the table "General".
  static constexpr const char* NameKeyPrefix = "store_item_";

  // The buyable must have a price (the section leaves out those without).
  void Setup(std::shared_ptr<BrannicGames::Shop::ICreditBuyable> buyable, bool alert, bool bestDeal);
  void SetAlertActive(bool active);
  // Started by the tap; each tap buys on its own.
  void Buy();

  const BrannicGames::CreditAmount& price() const { return buyable_->Price().front(); }
  const std::shared_ptr<BrannicGames::Shop::ICreditBuyable>& buyable() const { return buyable_; }

  void Deserialize(const Engine::FieldReader& fields) override;

 protected:
  void OnDestroy() override;

 private:
  static Engine::Task<void> BuySteps(Engine::OwnerRef<CreditStoreCardView> self,
                                     std::shared_ptr<BrannicGames::Shop::IShop> shop,
                                     std::shared_ptr<BrannicGames::Shop::ICreditBuyable> buyable);
  void ShowResult(const BrannicGames::Shop::BuyResult& result);

  Engine::Ref<Engine::Text> buyableName_;
  Engine::Ref<Engine::Image> buyableIcon_;
  Engine::Ref<Engine::Image> priceIcon_;
  Engine::Ref<Engine::Text> priceText_;
  Engine::Ref<Engine::Button> button_;
  Engine::Ref<Engine::GameObject> alertObject_;
  Engine::Ref<Engine::GameObject> bestDealObject_;
  Engine::Ref<Engine::Text> amountText_;
  Engine::Ref<Engine::Text> failureText_;
  Engine::Ref<Credits::CreditSpriteView> buyableSpriteView_;
  Engine::Ref<Credits::CreditSpriteView> priceSpriteView_;
  std::shared_ptr<BrannicGames::Shop::ICreditBuyable> buyable_;
  std::shared_ptr<BrannicGames::Shop::IShop> shop_;
  // While the card shows a refusal: any change of the wallet makes it stale.
  std::optional<Engine::Subscription> walletSubscription_;
};

}  // namespace Vantorel::View::Store
