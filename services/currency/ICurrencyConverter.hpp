/*
 * Offers conversion between two currency codes in double and float, so callers need not know where
 * the rates come from.
 */
#pragma once

#include <string>

namespace BrannicGames::Currency {

class ICurrencyConverter {
 public:
  virtual ~ICurrencyConverter() = default;

  virtual double ConvertCurrency(double value, const std::string& currencyCode, const std::string& toCurrencyCode) = 0;
  virtual float ConvertCurrency(float value, const std::string& currencyCode, const std::string& toCurrencyCode) = 0;
};

}  // namespace BrannicGames::Currency
