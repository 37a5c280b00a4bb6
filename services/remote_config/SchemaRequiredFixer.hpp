#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

namespace BrannicGames::Firebase {

// Lets a schema resource write "required" as a list of property names, as later drafts do: the
// rewrite turns it into draft 3's flag "required": true on each named property, which is what
// the validator reads. It starts at the root and goes down through "properties" of objects and
// "items" of arrays (nothing else is visited). Throws SchemaException for a visited schema
// without "type", a required name that "properties" lacks, and a named property that already
// has "required".
class SchemaRequiredFixer {
 public:
  SchemaRequiredFixer() = delete;

  // The rewritten schema text; also throws SchemaException when the text is not JSON.
  static std::string FixRequiredElements(const std::string& baseSchema);
  static void FixRequiredElements(nlohmann::json& schema);
  static void FixObjectSchemaRequired(nlohmann::json& schema);
  static void FixArraySchemaRequired(nlohmann::json& schema);

 private:
  static void Fix(nlohmann::json& schema, const std::string& path);
  static void FixObject(nlohmann::json& schema, const std::string& path);
  static void FixArray(nlohmann::json& schema, const std::string& path);
};

}  // namespace BrannicGames::Firebase
