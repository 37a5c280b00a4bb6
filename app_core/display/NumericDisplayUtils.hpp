#pragma once

#include <string>

namespace Vantorel::Core {

// Large numbers as short texts with a letter suffix: 1500 -> "1.50 K", 2000000 -> "2.00 M",
// then after T the two-letter suffixes "aa", "ab", ... ("aa" from 10^15).
class NumericDisplayUtils {
 public:
  static constexpr const char* DefaultFormat = "{0:F2} {1}";

  // Below 1000 the plain format gets the value and an empty suffix; from 1000 on the letter
  // format gets the leading digits and the suffix.
  static std::string Abbreviate(double value, const std::string& formatWithoutLetters,
                                const std::string& formatWithLetters);
  static std::string Abbreviate(double value, const std::string& format);
  // An empty format means DefaultFormat.
  static std::string AddLetterSuffix(double baseValue, int exp, const std::string& format);

  // The name of the number format the texts are written in.
  static std::string GetCultureProvider();
};

}  // namespace Vantorel::Core
