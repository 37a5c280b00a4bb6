#pragma once

#include <memory>
#include <string>

#include "services/currency/ICurrencyConverter.hpp"
#include "services/currency/ICurrencyRateProvider.hpp"

namespace BrannicGames::Currency {

// Converts amounts through one rate provider. Equal codes convert without reading a rate, so
// an amount already in the target currency needs no table; rate failures reach the caller.
class CurrencyConverter : public ICurrencyConverter {
 public:
  explicit CurrencyConverter(std::shared_ptr<ICurrencyRateProvider> provider);

  double ConvertCurrency(double value, const std::string& currencyCode, const std::string& toCurrencyCode) override;
  float ConvertCurrency(float value, const std::string& currencyCode, const std::string& toCurrencyCode) override;

 private:
  std::shared_ptr<ICurrencyRateProvider> provider;
};

}  // namespace BrannicGames::Currency
