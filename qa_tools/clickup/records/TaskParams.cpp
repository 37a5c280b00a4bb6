#include "qa_tools/clickup/records/TaskParams.hpp"

#include <nlohmann/json.hpp>

namespace QATools::ClickUp {
namespace {

nlohmann::ordered_json TextOrNull(const std::optional<std::string>& text) {
  return text ? nlohmann::ordered_json(*text) : nlohmann::ordered_json(nullptr);
}

}  // namespace

std::string TaskParams::ToJsonText() const {
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  json["name"] = TextOrNull(name);
  json["description"] = TextOrNull(description);
  json["markdown_description"] = TextOrNull(markdown_description);
  json["tags"] = tags;
  json["status"] = TextOrNull(status);
  json["priority"] = priority;
  // Text the testers typed may hold broken UTF-8; it is replaced, never a reason to fail.
  return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace QATools::ClickUp
