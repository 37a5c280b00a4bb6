/*
 * Moves each list of required names in a schema tree down onto the named properties, changing the
 * JSON in place. Fix checks one schema and hands it by its "type" to FixObject or FixArray, which
 * call Fix again for the schemas inside. The path that grows along the way, such as
 * "#/properties/a/items/0", serves only the error messages. An exception leaves the tree partly
 * rewritten.
 */
#include "services/remote_config/SchemaRequiredFixer.hpp"

#include <nlohmann/json.hpp>

#include "platform/content/ContentException.hpp"
#include "platform/content/JsonReader.hpp"
#include "services/remote_config/SchemaException.hpp"

namespace BrannicGames::Firebase {
namespace {
[[noreturn]] void Fail(const std::string& path, const std::string& message) {
  throw SchemaException("Schema " + path + ": " + message);
}
}  // namespace

std::string SchemaRequiredFixer::FixRequiredElements(const std::string& baseSchema) {
  nlohmann::json schema;
  try {
    schema = Engine::JsonReader::Parse(baseSchema);
  } catch (const Engine::ContentException& error) {
    throw SchemaException(std::string("Schema text is not JSON: ") + error.what());
  }
  FixRequiredElements(schema);
  // The dump is compact and sorts members by name, so the layout of the given text is not kept.
  return schema.dump();
}

void SchemaRequiredFixer::FixRequiredElements(nlohmann::json& schema) { Fix(schema, "#"); }
// This entry and the next start below Fix, so the root's own "type" is neither required nor looked
// at; schemas inside it are still checked.
void SchemaRequiredFixer::FixObjectSchemaRequired(nlohmann::json& schema) { FixObject(schema, "#"); }
void SchemaRequiredFixer::FixArraySchemaRequired(nlohmann::json& schema) { FixArray(schema, "#"); }

void SchemaRequiredFixer::Fix(nlohmann::json& schema, const std::string& path) {
  if (!schema.is_object()) Fail(path, "a schema must be a JSON object");
  auto type = schema.find("type");
  if (type == schema.end()) Fail(path, "a schema needs a \"type\"");
  // Other types pass unchanged, and so does a "type" written as a list, which equals neither text.
  if (*type == "object") {
    FixObject(schema, path);
  } else if (*type == "array") {
    FixArray(schema, path);
  }
}

void SchemaRequiredFixer::FixObject(nlohmann::json& schema, const std::string& path) {
  auto properties = schema.find("properties");
  if (properties != schema.end()) {
    if (!properties->is_object()) Fail(path, "\"properties\" must be an object of schemas");
    // The properties go first, so that a property's own "required" list is already gone when the
    // flag of the same name is set on it below. The other way round, the check for an existing
    // "required" would fail on that list.
    for (auto& [name, sub] : properties->items()) Fix(sub, path + "/properties/" + name);
  }
  auto required = schema.find("required");
  // A "required" that is not a list, such as the flag true, stays as it is.
  if (required == schema.end() || !required->is_array()) return;
  for (const auto& name : *required) {
    if (!name.is_string()) Fail(path, "\"required\" must list property names");
    const std::string property = name.get<std::string>();
    if (properties == schema.end() || !properties->contains(property))
      Fail(path, "\"required\" names \"" + property + "\", which \"properties\" lacks");
    nlohmann::json& sub = (*properties)[property];
    // This also stops a name listed twice: for ["a", "a"] the second round finds the flag that the
    // first one set.
    if (sub.contains("required"))
      Fail(path + "/properties/" + property, "it already has \"required\", and \"required\" of its parent names it");
    sub["required"] = true;
  }
  // Nothing is left for the list to say once each name in it has its flag; an empty list is simply
  // dropped.
  schema.erase("required");
}

void SchemaRequiredFixer::FixArray(nlohmann::json& schema, const std::string& path) {
  auto items = schema.find("items");
  if (items == schema.end()) return;
  // A list gives each position its own schema; an object is one schema for all items.
  if (items->is_array()) {
    for (size_t i = 0; i < items->size(); ++i) Fix((*items)[i], path + "/items/" + std::to_string(i));
  } else if (items->is_object()) {
    Fix(*items, path + "/items");
  }
}

}  // namespace BrannicGames::Firebase
