/*
 * Builds analytics parameters and writes their values as text. Missing texts and flags become a
 * plain text or number on construction, so ValueText has just two cases to handle. Numbers go
 * through FormatAnalyticsNumber, which rewrites the exponent form that std::to_chars produces.
 */
#include "services/analytics/AnalyticsParameter.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <utility>

namespace BrannicGames::Analytics {

AnalyticsParameter::AnalyticsParameter(std::string key, std::optional<std::string> value)
    : parameterType(ParameterType::STRING),
      parameterKey(std::move(key)),
      parameterValue(value ? std::move(*value) : std::string("null")) {}

// Without this overload a string literal would convert to bool and be sent as 1. Null is caught
// before a std::string is built from it.
AnalyticsParameter::AnalyticsParameter(std::string key, const char* value)
    : AnalyticsParameter(std::move(key), value ? std::optional<std::string>(value) : std::nullopt) {}

AnalyticsParameter::AnalyticsParameter(std::string key, double value)
    : parameterType(ParameterType::DOUBLE), parameterKey(std::move(key)), parameterValue(value) {}

AnalyticsParameter::AnalyticsParameter(std::string key, bool value)
    : AnalyticsParameter(std::move(key), value ? 1.0 : 0.0) {}

std::string AnalyticsParameter::ValueText() const {
  // The alternative held by the variant decides here, not parameterType.
  if (const auto* text = std::get_if<std::string>(&parameterValue)) return *text;
  return FormatAnalyticsNumber(std::get<double>(parameterValue));
}

std::string AnalyticsParameter::ToString() const { return parameterKey + "=" + ValueText(); }

std::string FormatAnalyticsNumber(double value) {
  // Handled first, since std::to_chars would write "nan" and "inf".
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  std::array<char, 64> buffer{};
  const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  std::string text(buffer.data(), error == std::errc() ? end : buffer.data());
  const auto exponent = text.find('e');
  if (exponent == std::string::npos) return text;
  // 1e-7 arrives as "1e-07" and splits into "1", '-' and "07", which gives "1E-07".
  std::string mantissa = text.substr(0, exponent);
  std::string power = text.substr(exponent + 1);
  char sign = '+';
  if (!power.empty() && (power[0] == '+' || power[0] == '-')) {
    sign = power[0];
    power.erase(0, 1);
  }
  while (power.size() < 2) power.insert(power.begin(), '0');
  return mantissa + "E" + sign + power;
}

}  // namespace BrannicGames::Analytics
