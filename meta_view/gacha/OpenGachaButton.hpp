#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "economy/credits/CreditAmount.hpp"
#include "economy/gacha/GachaBoxConfig.hpp"
#include "economy/gacha/GachaResult.hpp"
#include "economy/gacha/unit_card/GachaRemoteConfigs.hpp"
#include "meta_view/credits/CreditsTransactionButtonView.hpp"
#include "platform/core/Behaviour.hpp"
#include "platform/core/Ref.hpp"
#include "platform/ui/Text.hpp"

namespace Meta::Gacha::View {

// The button that opens a box a number of times for its price: the token price, or the
// hard-currency price when the tokens do not suffice (discounted for several openings). A tap
// draws every opening first and pays only when all draws succeeded; then it grants the cards,
// reports "GachaOpened" and hands the results on. A draw that fails takes nothing, logs why and
// shows openFailedText.
//   {"$type": "OpenGachaButton", "button": {"$id": 3}, "openText": {"$id": 4},
//    "discountPercentageText": {"$id": 5}, "openFailedText": {"$id": 6}}
class OpenGachaButton : public Engine::Behaviour {
 public:
  using Results = std::vector<BrannicGames::Gacha::GachaResult>;
  using OnGachaOpen = std::function<void(const std::shared_ptr<BrannicGames::Gacha::GachaBoxConfig>&, const Results&)>;

  static constexpr const char* OpenLocalizationKey = "gacha_open";

  void Setup(std::shared_ptr<BrannicGames::Gacha::GachaBoxConfig> gachaBoxConfig, GachaRemoteConfig remoteConfig,
             int timesToOpen, OnGachaOpen onGachaOpen);
  // A box that cannot be drawn from keeps the button off whatever the balances.
  void SetBoxOpenable(bool openable);
  void UpdateView();

  void SetDefaultPriceBasedOnTimesToOpen();
  void SetAlternativePriceBasedOnTimesToOpen();
  void SetDiscountTextIfAvailable();
  BrannicGames::CreditAmount GetDiscountedAlternativePrice() const;
  // The ceiling of amount × times × (1 − discount), the factor taken in single precision.
  static double DiscountedAmount(double amount, int timesToOpen, float discount);

  // Grants what the tap drew, reports the opening and hands the results on; runs after paying.
  void OpenBox();
  void SendGachaOpened(const std::string& name);

  const BrannicGames::CreditAmount& defaultPriceCreditAmount() const { return defaultPriceCreditAmount_; }
  const BrannicGames::CreditAmount& alternativePriceCreditAmount() const { return alternativePriceCreditAmount_; }
  Vantorel::View::Credits::CreditsTransactionButtonView* transactionButton() const { return button_.Get(); }

  void Deserialize(const Engine::FieldReader& fields) override;

 private:
  // Every opening's draw, before the price is taken; false (and nothing kept) when one fails.
  bool DrawAllOpenings();
  void ShowOpenFailed(bool shown);

  Engine::Ref<Vantorel::View::Credits::CreditsTransactionButtonView> button_;
  Engine::Ref<Engine::Text> openText_;
  Engine::Ref<Engine::Text> discountPercentageText_;
  Engine::Ref<Engine::Text> openFailedText_;

  std::shared_ptr<BrannicGames::Gacha::GachaBoxConfig> currentBoxConfig_;
  GachaRemoteConfig remoteConfig_;
  float multipleOpenHcDiscountPercentage_ = 0.0f;
  int timesToOpen_ = 1;
  OnGachaOpen onGachaOpen_;
  bool isSetup_ = false;
  bool boxOpenable_ = true;
  BrannicGames::CreditAmount defaultPriceCreditAmount_;
  BrannicGames::CreditAmount alternativePriceCreditAmount_;
  Results drawnResults_;
};

}  // namespace Meta::Gacha::View
