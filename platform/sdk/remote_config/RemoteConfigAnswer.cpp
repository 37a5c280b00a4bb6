/*
 * Turns a server's JSON body into a flat map of texts, within the size and depth limits.
 */
#include "platform/sdk/remote_config/RemoteConfigAnswer.hpp"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/content/ContentException.hpp"
#include "platform/content/JsonReader.hpp"

namespace Engine::Sdk {

std::map<std::string, std::string> RemoteConfigAnswer::Parse(std::string_view body) {
  nlohmann::json json;
  try {
    json = JsonReader::Parse(body, JsonLimits{MaxBytes, MaxDepth});
  } catch (const ContentException& error) {
    // Converted because TakeAnswer catches std::invalid_argument to report a rejected answer.
    throw std::invalid_argument(error.what());
  }
  if (!json.is_object()) throw std::invalid_argument("the answer is not a JSON object of key to value");
  std::map<std::string, std::string> values;
  for (const auto& [key, value] : json.items()) {
    // For example, {"a":"x","b":12,"c":[1,2]} gives x, 12 and [1,2].
    values[key] = value.is_string() ? value.get<std::string>() : value.dump();
  }
  return values;
}

}  // namespace Engine::Sdk
