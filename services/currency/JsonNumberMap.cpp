#include "services/currency/JsonNumberMap.hpp"

#include <stdexcept>

#include <nlohmann/json.hpp>

namespace BrannicGames::Currency {
namespace {
constexpr int kMaxDepth = 64;
}  // namespace

std::optional<std::map<std::string, double>> ParseJsonNumberMap(const std::string& text) {
  bool tooDeep = false;
  nlohmann::json::parser_callback_t limitDepth = [&tooDeep](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
    if (depth > kMaxDepth) tooDeep = true;
    return !tooDeep;
  };
  nlohmann::json json;
  try {
    json = nlohmann::json::parse(text, limitDepth);
  } catch (const nlohmann::json::exception& error) {
    throw std::runtime_error(std::string("Rate table is not JSON: ") + error.what());
  }
  if (tooDeep) throw std::runtime_error("Rate table nests too deeply");
  if (json.is_null()) return std::nullopt;
  if (!json.is_object()) throw std::runtime_error("Rate table is not a JSON object");
  std::map<std::string, double> map;
  for (const auto& [key, value] : json.items()) {
    if (!value.is_number()) throw std::runtime_error("Rate table value of '" + key + "' is not a number");
    map.emplace(key, value.get<double>());
  }
  return map;
}

}  // namespace BrannicGames::Currency
