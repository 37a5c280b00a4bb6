/*
 * Turns typed-in texts into the typed values a tester function takes. TryToConvertArgs checks the
 * count, then passes each text with its kind to Convert, which uses the number parsers or compares
 * words. A text that doesn't fit comes back as an empty optional, not an exception, and ends the
 * whole conversion.
 */
#include "qa_tools/tagging/TesterArgument.hpp"

#include <cctype>
#include <charconv>
#include <cmath>

#include "platform/log/Log.hpp"
#include "platform/text/EqualsIgnoreCase.hpp"

namespace QATools {
namespace {

std::string Trim(const std::string& text) {
  std::size_t start = 0, end = text.size();
  while (start < end && std::isspace(static_cast<unsigned char>(text[start]))) ++start;
  while (end > start && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
  return text.substr(start, end - start);
}

std::optional<int32_t> ToInt(const std::string& text) {
  std::string trimmed = Trim(text);
  // from_chars reads a minus sign but not a plus, so "+5" must lose its sign first.
  if (!trimmed.empty() && trimmed[0] == '+') trimmed.erase(0, 1);
  int32_t value = 0;
  auto [end, error] = std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), value);
  // The end check refuses trailing characters such as "12a", and the error covers values beyond 32
  // bits, such as 2147483648.
  if (trimmed.empty() || error != std::errc() || end != trimmed.data() + trimmed.size()) return std::nullopt;
  return value;
}

// Invariant number format: "." for the fraction, "," between groups of the whole part.
std::optional<double> ToDouble(const std::string& text) {
  std::string trimmed = Trim(text);
  std::string digits;
  bool inWholePart = true;
  for (char c : trimmed) {
    // Group sizes aren't checked: "1,234.5" gives 1234.5 and "1,2" gives 12. A comma after the
    // point or exponent is kept, so the character check below refuses it.
    if (c == ',' && inWholePart) continue;
    if (c == '.' || c == 'e' || c == 'E') inWholePart = false;
    digits += c;
  }
  if (!digits.empty() && digits[0] == '+') digits.erase(0, 1);
  // from_chars would also read "inf" and "nan"; the permitted characters keep such words out.
  if (digits.empty() || digits.find_first_not_of("0123456789.eE+-") != std::string::npos) return std::nullopt;
  double value = 0;
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (error != std::errc() || end != digits.data() + digits.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

const char* KindName(ArgTypes kind) {
  switch (kind) {
    case ArgTypes::Int: return "int";
    case ArgTypes::Float: return "float";
    case ArgTypes::Double: return "double";
    case ArgTypes::Bool: return "bool";
    case ArgTypes::String: return "string";
  }
  return "value";
}

std::optional<TesterArgument> Convert(ArgTypes kind, const std::string& text) {
  switch (kind) {
    case ArgTypes::Int:
      if (auto value = ToInt(text)) return TesterArgument(*value);
      return std::nullopt;
    case ArgTypes::Float:
      // Casting a double beyond float's range is undefined, so the size is checked first: 1e39
      // gives none.
      if (auto value = ToDouble(text); value && std::fabs(*value) <= 3.4028234663852886e38)
        return TesterArgument(static_cast<float>(*value));
      return std::nullopt;
    case ArgTypes::Double:
      if (auto value = ToDouble(text)) return TesterArgument(*value);
      return std::nullopt;
    // " TRUE " converts, while "1" and "yes" don't.
    case ArgTypes::Bool: {
      const std::string trimmed = Trim(text);
      if (Engine::EqualsIgnoreCase(trimmed, "true")) return TesterArgument(true);
      if (Engine::EqualsIgnoreCase(trimmed, "false")) return TesterArgument(false);
      return std::nullopt;
    }
    // Text is passed on untrimmed, so its spaces reach the function.
    case ArgTypes::String: return TesterArgument(text);
  }
  return std::nullopt;
}

}  // namespace

std::optional<TesterArguments> TryToConvertArgs(const std::string& functionName, const std::vector<ArgTypes>& kinds,
                                                const std::vector<std::string>& texts) {
  if (texts.size() != kinds.size()) {
    Engine::Log::Info("Invalid amount of args to execute the funcion " + functionName);
    return std::nullopt;
  }
  // All or nothing: for an int and a bool, "7" and "True" give both values, but "7" and "x" give
  // none, and the 7 is discarded.
  TesterArguments values;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    auto value = Convert(kinds[i], texts[i]);
    if (!value) {
      Engine::Log::Error("Could not convert " + texts[i] + " to " + KindName(kinds[i]));
      return std::nullopt;
    }
    values.push_back(std::move(*value));
  }
  return values;
}

}  // namespace QATools
