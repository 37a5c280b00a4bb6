#include "persistence/database/PersistentDataJson.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <vector>

#include "platform/log/Log.hpp"

namespace BrannicGames::PersistentDataJson {

nlohmann::json Parse(const std::string& text) {
  return nlohmann::json::parse(text, [](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
    if (depth > MaxDepth) throw std::out_of_range("the text nests deeper than " + std::to_string(MaxDepth) + " levels");
    return true;
  });
}

std::string TypeName(const std::type_info& type) {
  if (type == typeid(std::string)) return "std::string";
  int status = 0;
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string name = (status == 0 && demangled) ? demangled : type.name();
  std::free(demangled);
  return name;
}

void LogUnreadable(const std::string& error, const std::string& typeName, const std::string& text) {
  Engine::Log::Error(error + " Your serialized data cannot be read as " + typeName + ", your data is: \n" + text);
}

void ThrowOutOfRange(const nlohmann::json& json) {
  throw std::out_of_range("the number " + json.dump() + " is out of range");
}

void ThrowWrongType(const nlohmann::json& json, const std::string& expected) {
  throw nlohmann::json::type_error::create(302, "type must be " + expected + ", but is " + json.type_name(), &json);
}

namespace {

// Why Parse could not give the value back, or nothing. Walks without recursion, so that a value
// nested far too deep is refused rather than overflowing the stack. A value's depth is the number
// of arrays and objects around it, as Parse counts it.
std::optional<std::string> WhyUnreadable(const nlohmann::json& root) {
  std::vector<std::pair<const nlohmann::json*, int>> pending{{&root, 0}};
  while (!pending.empty()) {
    const auto [json, depth] = pending.back();
    pending.pop_back();
    if (depth > MaxDepth) return "it nests deeper than " + std::to_string(MaxDepth) + " levels";
    if (json->is_number_float() && !std::isfinite(json->get<double>()))
      return "it holds NaN or an infinity, which JSON has no number for";
    if (json->is_structured()) {
      for (const auto& item : *json) pending.emplace_back(&item, depth + 1);
    }
  }
  return std::nullopt;
}

void LogRefused(const std::string& valueKey, const std::string& reason) {
  Engine::Log::Error("The value for the key \"" + valueKey + "\" was not saved: " + reason +
                     ". The stored value is kept.");
}

}  // namespace

std::optional<std::string> Serialize(const std::string& valueKey, const nlohmann::json& json) {
  if (std::optional<std::string> reason = WhyUnreadable(json)) {
    LogRefused(valueKey, *reason);
    return std::nullopt;
  }
  try {
    return json.dump();
  } catch (const nlohmann::json::type_error& error) {
    // dump refuses text that is not UTF-8 (type_error 316).
    LogRefused(valueKey, std::string("it holds text that is not valid UTF-8 (") + error.what() + ")");
    return std::nullopt;
  }
}

}  // namespace BrannicGames::PersistentDataJson
