/*
 * Decides whether a set of remote values may be used, by checking each against the schema of its
 * key. Init fills the schema table, Rejections checks one value, and Validate gathers the messages
 * of all values into one verdict. Init has to run first: with an empty table each key counts as
 * having no schema, and everything passes.
 */
#include "services/remote_config/RemoteConfigValidator.hpp"

#include <stdexcept>

#include "platform/content/ContentException.hpp"
#include "platform/content/JsonReader.hpp"
#include "services/remote_config/RemoteConfigJsonResource.hpp"
#include "services/remote_config/SchemaException.hpp"
#include "services/remote_config/SchemaRequiredFixer.hpp"

namespace BrannicGames::Firebase {

RemoteConfigValidator::RemoteConfigValidator(std::shared_ptr<ILogger> logger) : logger(std::move(logger)) {}

void RemoteConfigValidator::Init() {
  std::map<std::string, Draft3Schema> schemas;
  for (const auto& resource : RemoteConfigJsonResource::LoadFolder("RemoteConfigSchema")) {
    // A copy, because the rewrite works in place and Json() only lends the resource's own value.
    nlohmann::json schema = resource->Json();
    try {
      SchemaRequiredFixer::FixRequiredElements(schema);
      // Subfolders are loaded too, so files of one name in two of them would meet here under the
      // same key.
      if (!schemas.emplace(resource->name(), Draft3Schema::Parse(schema)).second) {
        throw std::invalid_argument("An item with the same key has already been added. Key: " + resource->name());
      }
    } catch (const SchemaException& error) {
      // The inner message only knows the place within the schema, such as "#/properties/a", so the
      // resource's path is put in front.
      throw SchemaException(resource->path() + ": " + error.what());
    }
  }
  // Replaced only once every schema has loaded; an exception before this leaves the earlier table
  // as it was.
  jsonSchemaDictionary = std::move(schemas);
}

std::vector<std::string> RemoteConfigValidator::Rejections(const std::string& key, const std::string& text) const {
  auto schema = jsonSchemaDictionary.find(key);
  // Returns before parsing, so a text that is not JSON still passes when its key has no schema.
  if (schema == jsonSchemaDictionary.end()) return {};
  nlohmann::json value;
  try {
    value = Engine::JsonReader::Parse(text);
  } catch (const Engine::ContentException& error) {
    return {error.what()};
  }
  // The text 5 under the key "speed" is checked as {"speed": 5}.
  nlohmann::json wrapped = nlohmann::json::object();
  wrapped[key] = std::move(value);
  return schema->second.Validate(wrapped);
}

bool RemoteConfigValidator::Validate(const std::vector<std::pair<std::string, std::string>>& values) const {
  std::string rejected;
  for (const auto& [key, text] : values) {
    std::vector<std::string> messages = Rejections(key, text);
    if (messages.empty()) continue;
    rejected += "Remote value [" + key + "] rejected:\n";
    for (const auto& message : messages) rejected += message + "\n";
  }
  if (!rejected.empty()) {
    logger->LogWarning(PackageLogTags::RemoteConfig, "RemoteConfig Rejected with message:" + rejected);
    logger->Log(PackageLogTags::RemoteConfig, "RemoteConfig have been rejected, using default only");
    return false;
  }
  logger->Log(PackageLogTags::RemoteConfig, "RemoteConfig have passed validation");
  return true;
}

}  // namespace BrannicGames::Firebase
