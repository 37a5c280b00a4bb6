/*
 * Turns single JSON values into a record's fields: each reader checks kind and range first, and a
 * misfit leaves through Refuse as a RecordFieldError.
 */
#include "services/remote_config/RecordFields.hpp"

#include <cmath>

namespace BrannicGames::Firebase::RecordFields {

std::string Shown(const nlohmann::json& value) {
  // With the replace handler, invalid UTF-8 in a string cannot make dump throw and hide the real
  // misfit.
  std::string text = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  constexpr std::size_t kLongest = 60;
  if (text.size() > kLongest) text = text.substr(0, kLongest) + "...";
  return text;
}

void Refuse(std::string_view field, const nlohmann::json& value, const std::string& why) {
  throw RecordFieldError(std::string(field) + " " + Shown(value) + " " + why);
}

namespace {

std::string Bound(double value) {
  nlohmann::json number = value;
  return number.dump();
}

}  // namespace

double Number(const nlohmann::json& value, std::string_view field, double lowest, double highest) {
  if (!value.is_number()) Refuse(field, value, "is not a number");
  const double number = value.get<double>();
  // Needed before the range test: NaN compares false with both bounds and would pass it.
  if (!std::isfinite(number)) Refuse(field, value, "is not a finite number");
  if (number < lowest || number > highest) Refuse(field, value, "is outside " + Bound(lowest) + " to " + Bound(highest));
  return number;
}

float Float(const nlohmann::json& value, std::string_view field, float lowest, float highest) {
  // The bounds widen to double exactly, so 1e300 is refused before the narrowing cast.
  return static_cast<float>(Number(value, field, lowest, highest));
}

std::string Text(const nlohmann::json& value, std::string_view field) {
  if (!value.is_string()) Refuse(field, value, "is not a text");
  return value.get<std::string>();
}

}  // namespace BrannicGames::Firebase::RecordFields
