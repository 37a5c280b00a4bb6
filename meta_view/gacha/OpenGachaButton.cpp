/*
 * Prices, draws and grants the openings of a gacha box behind a purchase button. Setup stores the
 * box, its prices and the number of openings; UpdateView derives both prices from them, refreshes
 * the texts and hands the transaction button two callbacks. On a tap the button runs
 * DrawAllOpenings as its pay condition, takes the price if that succeeds, and then calls OpenBox.
 * The two steps share drawnResults_, which carries the draws across the payment.
 */
#include "meta_view/gacha/OpenGachaButton.hpp"

#include <cmath>
#include <exception>

#include "app_core/constants/SystemConstants.hpp"
#include "app_core/logger/GameLogTags.hpp"
#include "economy/credits/ICredits.hpp"
#include "meta_view/gacha/GachaLog.hpp"
#include "platform/content/FieldReader.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/text/EnumNames.hpp"
#include "platform/text/Format.hpp"
#include "presentation/views/localization/ILocalization.hpp"
#include "services/analytics/IAnalytics.hpp"

namespace Meta::Gacha::View {

using BrannicGames::CreditAmount;
using BrannicGames::GameLogTags;
using ServiceLocator::GameServices;

namespace {

std::string GachaPlacement() { return Engine::EnumToString(Constants::SystemConstants::AnalyticsSourceType::Gacha); }

}  // namespace

void OpenGachaButton::Deserialize(const Engine::FieldReader& fields) {
  fields.Read("button", button_);
  fields.Read("openText", openText_);
  fields.Read("discountPercentageText", discountPercentageText_);
  fields.Read("openFailedText", openFailedText_);
}

// Stores all inputs before the first UpdateView, which reads them; isSetup_ also lets later
// SetBoxOpenable calls redraw the button.
void OpenGachaButton::Setup(std::shared_ptr<BrannicGames::Gacha::GachaBoxConfig> gachaBoxConfig,
                            GachaRemoteConfig remoteConfig, int timesToOpen, OnGachaOpen onGachaOpen) {
  currentBoxConfig_ = std::move(gachaBoxConfig);
  remoteConfig_ = std::move(remoteConfig);
  timesToOpen_ = timesToOpen;
  onGachaOpen_ = std::move(onGachaOpen);
  multipleOpenHcDiscountPercentage_ = remoteConfig_.MultipleOpenHcDiscountPercentage;
  isSetup_ = true;
  UpdateView();
}

// Before Setup this just records the flag, and the UpdateView in Setup applies it.
void OpenGachaButton::SetBoxOpenable(bool openable) {
  boxOpenable_ = openable;
  if (isSetup_) UpdateView();
}

// Recomputes everything shown and armed, so it can be called again whenever balances change. The
// prices come first, because the affordability check and the purchase below both use them.
void OpenGachaButton::UpdateView() {
  if (!isSetup_) LogGachaScreenError(GameLogTags::CARDS, "Gacha Button not setup to Recalc properly");
  SetDefaultPriceBasedOnTimesToOpen();
  SetAlternativePriceBasedOnTimesToOpen();
  SetDiscountTextIfAvailable();
  if (openText_) {
    auto localization = GameServices::GetService<BrannicGames::Localization::ILocalization>();
    const std::string times = Engine::FormatValue(timesToOpen_);
    openText_->SetText(localization ? localization->Get(OpenLocalizationKey, "General", {times}) : times);
  }
  auto credits = GameServices::GetService<BrannicGames::ICredits>();
  // Either price is enough to enable the button; which of the two is spent is left to the
  // transaction button.
  const bool affordable = credits && (credits->PlayerHasCredits(std::vector<CreditAmount>{defaultPriceCreditAmount_}) ||
                                      credits->PlayerHasCredits(std::vector<CreditAmount>{alternativePriceCreditAmount_}));
  if (!button_) return;
  button_->SetInteractivity(affordable && boxOpenable_);
  button_->SetupAsPurchase(
      defaultPriceCreditAmount_, GachaPlacement(), [this] { OpenBox(); }, alternativePriceCreditAmount_,
      [this] { return DrawAllOpenings(); });
}

void OpenGachaButton::SetDefaultPriceBasedOnTimesToOpen() {
  const CreditAmount& price = remoteConfig_.DefaultGachaPrice;
  // One opening costs the configured price; from two on it is multiplied without a discount, so a
  // price of 5 for 10 openings becomes 50.
  defaultPriceCreditAmount_ = timesToOpen_ < 2 ? price : CreditAmount(price.Name(), price.Amount() * timesToOpen_);
}

void OpenGachaButton::SetAlternativePriceBasedOnTimesToOpen() {
  // The discount applies from two openings on; a single one pays the full alternative price.
  alternativePriceCreditAmount_ = timesToOpen_ < 2 ? remoteConfig_.AlternativeGachaPrice : GetDiscountedAlternativePrice();
}

CreditAmount OpenGachaButton::GetDiscountedAlternativePrice() const {
  const CreditAmount& price = remoteConfig_.AlternativeGachaPrice;
  return CreditAmount(price.Name(), DiscountedAmount(price.Amount(), timesToOpen_, multipleOpenHcDiscountPercentage_));
}

// Rounds up to a whole amount: 50 for 3 openings at a discount of 0.25 is 112.5, so 113. The
// precision of the factor matters, since a tiny difference near a whole number can move the
// ceiling by one.
double OpenGachaButton::DiscountedAmount(double amount, int timesToOpen, float discount) {
  const float factor = 1.0f - discount;
  return std::ceil(amount * timesToOpen * static_cast<double>(factor));
}

void OpenGachaButton::SetDiscountTextIfAvailable() {
  if (!discountPercentageText_) return;
  // The discount is a fraction, so 0.25 is shown as 25 with a percent sign.
  discountPercentageText_->SetText(Engine::FormatValue(multipleOpenHcDiscountPercentage_ * 100.0f) + "%");
}

// The pay condition of the purchase: true lets the price be taken. Either all openings are drawn
// or none is kept.
bool OpenGachaButton::DrawAllOpenings() {
  // Drops draws left over from an earlier tap that did not reach OpenBox, which would otherwise be
  // granted along with the new ones.
  drawnResults_.clear();
  if (!currentBoxConfig_ || !boxOpenable_) {
    ShowOpenFailed(true);
    return false;
  }
  try {
    for (int i = 0; i < timesToOpen_; ++i) drawnResults_.push_back(currentBoxConfig_->DrawResultEntry(true));
  } catch (const std::exception& error) {
    // With 10 openings and a failure on the fourth, the three results already drawn are discarded
    // here.
    drawnResults_.clear();
    LogGachaScreenError(GameLogTags::GACHA, "The box '" + currentBoxConfig_->BoxName() +
                                                "' could not be drawn, so nothing was taken: " + error.what());
    ShowOpenFailed(true);
    return false;
  }
  ShowOpenFailed(false);
  return true;
}

void OpenGachaButton::ShowOpenFailed(bool shown) {
  if (openFailedText_) openFailedText_->gameObject().SetActive(shown);
}

void OpenGachaButton::OpenBox() {
  // The draws ran before the price was taken; the cards are granted in draw order.
  Results results = std::move(drawnResults_);
  // A moved-from vector has no guaranteed contents, so it is emptied explicitly; the same draws
  // cannot be granted twice.
  drawnResults_.clear();
  // Granted before the event and the callback, so the receiver of the results finds them already
  // executed.
  for (const auto& result : results) result.ExecuteResult();
  SendGachaOpened(currentBoxConfig_->BoxName());
  if (onGachaOpen_) onGachaOpen_(currentBoxConfig_, results);
}

void OpenGachaButton::SendGachaOpened(const std::string& name) {
  auto analytics = GameServices::GetService<BrannicGames::Analytics::IAnalytics>();
  if (!analytics) return;
  analytics->SendEvent("GachaOpened", BrannicGames::Analytics::AnalyticsParameterList{
                                          BrannicGames::Analytics::AnalyticsParameter("Name", name)});
}

}  // namespace Meta::Gacha::View
