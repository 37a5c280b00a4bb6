#pragma once

#include <optional>
#include <string>
#include <variant>

#include "services/analytics/ParameterType.hpp"

namespace BrannicGames::Analytics {

// One named value of an analytics event: a text or a number. Flags travel as the numbers 1 and 0
// because the back-ends only know texts and numbers.
struct AnalyticsParameter {
  ParameterType parameterType = ParameterType::STRING;
  std::string parameterKey;
  std::variant<std::string, double> parameterValue = std::string();

  AnalyticsParameter() = default;
  // A missing text is sent as "null", so the back-ends always see a value.
  AnalyticsParameter(std::string key, std::optional<std::string> value);
  AnalyticsParameter(std::string key, const char* value);
  AnalyticsParameter(std::string key, double value);
  AnalyticsParameter(std::string key, bool value);
  // Integers are numbers too; without these an int would pick the flag constructor.
  AnalyticsParameter(std::string key, int value) : AnalyticsParameter(std::move(key), static_cast<double>(value)) {}
  AnalyticsParameter(std::string key, long long value)
      : AnalyticsParameter(std::move(key), static_cast<double>(value)) {}

  // The value as the back-ends and the log write it: the text itself, or the number in its
  // shortest round-trip form ("2", "1.5", "1E+20"), independent of the device's region.
  std::string ValueText() const;
  // "key=value".
  std::string ToString() const;

  const std::string& TextValue() const { return std::get<std::string>(parameterValue); }
  double DoubleValue() const { return std::get<double>(parameterValue); }
};

// The shortest text that reads back as the same double, written as the analytics log writes
// numbers: no trailing ".0", upper-case exponent with its sign ("1E+20", "1E-07").
std::string FormatAnalyticsNumber(double value);

}  // namespace BrannicGames::Analytics
