/*
 * Converts an amount by going through the provider's standard currency, reading up to two rates.
 */
#include "services/currency/CurrencyConverter.hpp"

namespace BrannicGames::Currency {

CurrencyConverter::CurrencyConverter(std::shared_ptr<ICurrencyRateProvider> provider) : provider(std::move(provider)) {}

double CurrencyConverter::ConvertCurrency(double value, const std::string& currencyCode,
                                          const std::string& toCurrencyCode) {
  if (currencyCode == toCurrencyCode) return value;
  const double rate = (*provider)[currencyCode];
  // The amount is already in the standard currency here, so no rate for the target is needed.
  if (toCurrencyCode == provider->StandardCurrencyCode()) return rate * value;
  // With EUR at 1.10 and BRL at 0.20, 10 EUR gives 11 / 0.20 = 55 BRL.
  return rate * value / (*provider)[toCurrencyCode];
}

float CurrencyConverter::ConvertCurrency(float value, const std::string& currencyCode,
                                         const std::string& toCurrencyCode) {
  // The cast selects the double overload; a float argument would call this method again.
  return static_cast<float>(ConvertCurrency(static_cast<double>(value), currencyCode, toCurrencyCode));
}

}  // namespace BrannicGames::Currency
