#pragma once

#include <string>

#include "platform/async/Task.hpp"

namespace BrannicGames::Currency {

class ICurrencyRateProvider {
 public:
  virtual ~ICurrencyRateProvider() = default;

  // The currency every rate is given in.
  virtual std::string StandardCurrencyCode() const = 0;
  virtual Engine::Task<void> UpdateCurrencyRates() = 0;
  // The value of one unit of the currency in the standard currency. Throws
  // CurrencyRatesNotInitializedException before any table, CurrencyRateNotFoundException for a
  // code the table lacks (codes compare exactly).
  virtual double operator[](const std::string& currencyCode) const = 0;
};

}  // namespace BrannicGames::Currency
