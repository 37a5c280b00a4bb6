#pragma once

#include <stdexcept>
#include <string>

namespace BrannicGames::Currency {

// A currency the exchange-rate table has no rate for.
class CurrencyRateNotFoundException : public std::runtime_error {
 public:
  explicit CurrencyRateNotFoundException(std::string currencyCode)
      : std::runtime_error("Currency rate not found for currency [" + currencyCode + "]."),
        CurrencyCode(std::move(currencyCode)) {}

  const std::string CurrencyCode;
};

// A rate asked for before any table has arrived. Unlike a missing currency, a later table may
// well answer it, which is why revenue keeps the amount instead of dropping it.
class CurrencyRatesNotInitializedException : public std::runtime_error {
 public:
  CurrencyRatesNotInitializedException() : std::runtime_error("Currency rates are not initialized.") {}
};

}  // namespace BrannicGames::Currency
