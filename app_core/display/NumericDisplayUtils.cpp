#include "app_core/display/NumericDisplayUtils.hpp"

#include <cmath>

#include "platform/text/Format.hpp"

namespace Vantorel::Core {
namespace {

constexpr const char* realReachableValueHouses[] = {"K", "M", "B", "T"};
constexpr const char* alphabet = "abcdefghijklmnopqrstuvwxyz";

// floor(log10(value)) for the positive finite values callers pass. Zero, negative values and NaN
// have no exponent of their own: a negative value is read by its magnitude (so -1500 gives
// "-1.50 K"), and zero and NaN get no suffix.
int Exponent(double value) {
  const double magnitude = std::fabs(value);
  if (!(magnitude > 0.0) || !std::isfinite(magnitude)) return 0;
  return static_cast<int>(std::floor(std::log10(magnitude)));
}

}  // namespace

std::string NumericDisplayUtils::Abbreviate(double value, const std::string& formatWithoutLetters,
                                            const std::string& formatWithLetters) {
  if (!std::isfinite(value)) return Engine::FormatValue(value);
  const int exp = Exponent(value);
  if (exp > 2) return AddLetterSuffix(value / std::pow(10.0, exp), exp, formatWithLetters);
  GetCultureProvider();
  return Engine::Format(formatWithoutLetters, value, "");
}

std::string NumericDisplayUtils::Abbreviate(double value, const std::string& format) {
  if (!std::isfinite(value)) return Engine::FormatValue(value);
  const int exp = Exponent(value);
  if (exp > 2) value /= std::pow(10.0, exp);
  return AddLetterSuffix(value, exp, format);
}

std::string NumericDisplayUtils::AddLetterSuffix(double baseValue, int exp, const std::string& format) {
  const int k = exp / 3;
  std::string suffix;
  int shift = 0;
  if (exp >= 3 && exp <= 14) {
    suffix = realReachableValueHouses[k - 1];
    shift = exp % 3;
  } else if (exp > 14) {
    const int n = k - 5;
    suffix += alphabet[(n / 26) % 26];
    suffix += alphabet[n % 26];
    shift = exp % 3;
  }
  GetCultureProvider();
  const float scale = static_cast<float>(std::pow(10.0, shift));
  return Engine::Format(format.empty() ? std::string(DefaultFormat) : format, static_cast<double>(scale) * baseValue,
                        suffix);
}

std::string NumericDisplayUtils::GetCultureProvider() {
  // The engine writes numbers in one culture, English digits with "." for decimals and "," for
  // groups, whatever the device's language; it is chosen once so that every text of a run
  // agrees.
  static const std::string culture = "en";
  return culture;
}

}  // namespace Vantorel::Core
