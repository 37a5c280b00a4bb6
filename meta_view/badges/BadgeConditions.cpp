/*
 * Works out the shared badge conditions from the credits, the remote configuration and the card
 * service, looked up at each call. Where a needed service is missing, the answer is false.
 */
#include "meta_view/badges/BadgeConditions.hpp"

#include <cmath>
#include <cstdint>

#include "battle/cards/ICardService.hpp"
#include "economy/credits/ICredits.hpp"
#include "economy/gacha/unit_card/GachaRemoteConfigs.hpp"
#include "services/remote_config/IRemoteConfig.hpp"

namespace Vantorel::View::HUB {

using ServiceLocator::GameServices;

namespace {

// Toward zero, as the badge's whole-number comparison asks; out-of-range values saturate.
int32_t Truncate(double value) {
  // Converting NaN or an out-of-range double to int32_t is undefined behaviour in C++, so these
  // cases are settled before the cast.
  if (std::isnan(value)) return 0;
  if (value >= 2147483647.0) return INT32_MAX;
  if (value <= -2147483648.0) return INT32_MIN;
  return static_cast<int32_t>(value);
}

}  // namespace

bool BadgeConditions::IsGachaAvailable() {
  auto credits = GameServices::GetService<BrannicGames::ICredits>();
  auto remoteConfig = GameServices::GetService<BrannicGames::Firebase::IRemoteConfig>();
  if (!credits || !remoteConfig) return false;
  // A balance of 0.9 truncates to 0 and does not count as a token.
  if (Truncate(credits->GetCreditValue(GachaKeyToken)) > 0) return true;
  auto configs = remoteConfig->GetValue<Meta::Gacha::GachaRemoteConfigs>(Meta::Gacha::GachaRemoteConfigs::RemoteConfigKey);
  if (!configs) return false;
  auto standard = configs->GachaNameToConfigDict.find(GachaKey);
  if (standard == configs->GachaNameToConfigDict.end()) return false;
  // With a price of 100.9, a balance of 100.0 is enough, as both become 100; a balance of 99.9
  // becomes 99 and is not.
  return Truncate(credits->GetCreditValue(HcKey)) >= Truncate(standard->second.AlternativeGachaPrice.Amount());
}

bool BadgeConditions::IsAnyCardProgressionAvailable() {
  auto cards = GameServices::GetService<ICardService>();
  return cards && cards->GetAnyProgressionNotification();
}

}  // namespace Vantorel::View::HUB
