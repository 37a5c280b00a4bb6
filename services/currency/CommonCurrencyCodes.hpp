/*
 * Holds currency codes as text constants; CurrencyRateProvider returns USD as its standard code.
 */
#pragma once

namespace BrannicGames::Currency {

struct CommonCurrencyCodes {
  static constexpr const char* USD = "USD";
  static constexpr const char* EUR = "EUR";
  static constexpr const char* BRL = "BRL";
};

}  // namespace BrannicGames::Currency
