#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app_core/logger/ILogger.hpp"
#include "services/remote_config/Draft3Schema.hpp"

namespace BrannicGames::Firebase {

// The remote values' schemas, one per key, from the resources of the folder
// "RemoteConfigSchema" (each named after its key). A schema describes not the value alone but
// the object {"<key>": value}. Remote values are used all or none: Validate passes only when
// every key with a schema passes.
class RemoteConfigValidator {
 public:
  explicit RemoteConfigValidator(std::shared_ptr<ILogger> logger);

  // Loads the schemas, each through SchemaRequiredFixer. Throws Engine::ContentException for a
  // resource that cannot be loaded, SchemaException for a schema that cannot be rewritten or
  // parsed, std::invalid_argument for two schemas with one name.
  void Init();

  // Validates the values (key, text), in their order; keys without a schema pass. Logs the
  // outcome: the rejection warning naming every failed key with its messages, then
  // "RemoteConfig have been rejected, using default only", or "RemoteConfig have passed
  // validation".
  bool Validate(const std::vector<std::pair<std::string, std::string>>& values) const;

  bool HasSchema(const std::string& key) const { return jsonSchemaDictionary.contains(key); }
  // Why the text fails the key's schema; empty when it passes or the key has no schema.
  std::vector<std::string> Rejections(const std::string& key, const std::string& text) const;

 private:
  std::map<std::string, Draft3Schema> jsonSchemaDictionary;
  std::shared_ptr<ILogger> logger;
};

}  // namespace BrannicGames::Firebase
