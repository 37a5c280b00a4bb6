#include "qa_tools/clickup/records/LenientJson.hpp"

#include <charconv>
#include <limits>

#include "qa_tools/clickup/CustomNetworkingException.hpp"

namespace QATools::ClickUp::LenientJson {
namespace {

const nlohmann::json* Member(const nlohmann::json& object, const char* key) {
  if (!object.is_object()) return nullptr;
  auto found = object.find(key);
  return found == object.end() ? nullptr : &*found;
}

template <class Integer>
Integer ReadInteger(const nlohmann::json& object, const char* key) {
  const nlohmann::json* value = Member(object, key);
  if (!value) return 0;
  if (value->is_number_integer()) {
    if (value->is_number_unsigned()) {
      auto number = value->get<uint64_t>();
      return number > static_cast<uint64_t>(std::numeric_limits<Integer>::max()) ? 0 : static_cast<Integer>(number);
    }
    auto number = value->get<int64_t>();
    if (number < std::numeric_limits<Integer>::min() || number > std::numeric_limits<Integer>::max()) return 0;
    return static_cast<Integer>(number);
  }
  if (value->is_string()) {
    const auto& text = value->get_ref<const std::string&>();
    Integer number = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error == std::errc() && end == text.data() + text.size()) return number;
  }
  return 0;
}

}  // namespace

std::string Text(const nlohmann::json& object, const char* key) {
  const nlohmann::json* value = Member(object, key);
  if (!value) return {};
  if (value->is_string()) return value->get<std::string>();
  if (value->is_number()) return value->dump();
  return {};
}

std::string Id(const nlohmann::json& object, const char* key, const char* record) {
  const nlohmann::json* value = Member(object, key);
  if (value && value->is_string() && !value->get_ref<const std::string&>().empty()) return value->get<std::string>();
  std::string found = "nothing";
  if (value) {
    found = value->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (found.size() > 40) found = found.substr(0, 40) + "...";
  }
  throw CustomNetworkingException(std::string("[ClickUp] The tracker's answer has a ") + record + " whose \"" + key +
                                  "\" is not a non-empty text but " + found);
}

int32_t Int(const nlohmann::json& object, const char* key) { return ReadInteger<int32_t>(object, key); }
int64_t Int64(const nlohmann::json& object, const char* key) { return ReadInteger<int64_t>(object, key); }

bool Bool(const nlohmann::json& object, const char* key) {
  const nlohmann::json* value = Member(object, key);
  return value && value->is_boolean() && value->get<bool>();
}

nlohmann::json Any(const nlohmann::json& object, const char* key) {
  const nlohmann::json* value = Member(object, key);
  return value ? *value : nlohmann::json();
}

std::vector<std::string> TextList(const nlohmann::json& object, const char* key) {
  std::vector<std::string> texts;
  const nlohmann::json* value = Member(object, key);
  if (!value || !value->is_array()) return texts;
  for (const auto& entry : *value) {
    if (entry.is_string()) texts.push_back(entry.get<std::string>());
    else if (entry.is_number()) texts.push_back(entry.dump());
  }
  return texts;
}

const nlohmann::json& Object(const nlohmann::json& object, const char* key) {
  static const nlohmann::json empty = nlohmann::json::object();
  const nlohmann::json* value = Member(object, key);
  return value && value->is_object() ? *value : empty;
}

}  // namespace QATools::ClickUp::LenientJson
