#pragma once

#include <memory>

#include "app_core/service_locator/GameServices.hpp"
#include "tests/support/cards/EmptyCardService.hpp"
#include "tests/support/remote_config/FakeRemoteConfig.hpp"

namespace Vantorel::Testing::MetaView {

// The remote prices of the standard gacha box, as the shipped defaults give them: the gacha
// panel and the badges price the box from these.
inline constexpr const char* kStandardBoxPrices = R"({"GachaNameToConfigDict": {"Standard": {
      "DefaultGachaPrice": {"Name": "StandardGachaToken", "Amount": 1},
      "AlternativeGachaPrice": {"Name": "HardCurrency", "Amount": 100}}}})";

// What the shipped hub asks of the services beyond the meta-view fixture: a card service (with
// no cards) and the remote configuration with the standard box's prices.
inline void RegisterHubStandIns() {
  ServiceLocator::GameServices::RegisterService<ICardService>(std::make_shared<EmptyCardService>());
  auto prices = std::make_shared<Vantorel::Testing::Gacha::FakeRemoteConfig>();
  prices->values["GachaRemoteConfig"] = kStandardBoxPrices;
  ServiceLocator::GameServices::RegisterService<BrannicGames::Firebase::IRemoteConfig>(prices);
}

}  // namespace Vantorel::Testing::MetaView
