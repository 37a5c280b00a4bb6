/*
 * Reads a manifest object into a kind, an id and two maps from part name to list of names, and
 * answers lookups in those maps. Both maps are filled by ReadParts, which turns a lone string into
 * a list of one, so callers handle a single shape.
 */
#include "platform/content/ContentUnitManifest.hpp"

#include <nlohmann/json.hpp>

#include "platform/content/FieldReader.hpp"

namespace Engine {
namespace {

// An object whose members are a string or a list of strings, each one not empty.
ContentUnitManifest::Parts ReadParts(const FieldReader& fields, std::string_view field) {
  ContentUnitManifest::Parts parts;
  const nlohmann::json* value = fields.Find(field);
  // An absent field gives no parts, whereas a null one is present and fails the object check.
  if (!value) return parts;
  const FieldScope scope = fields.Scope(field);
  if (!value->is_object()) scope.Fail("expected an object of parts, got " + Detail::DescribeJson(*value));
  for (const auto& [part, names] : value->items()) {
    const FieldScope partScope = scope.Child(", part '" + part + "'");
    std::vector<std::string> listed;
    if (names.is_string()) {
      listed.push_back(names.get<std::string>());
    } else if (names.is_array()) {
      ReadField(names, listed, partScope);
    } else {
      partScope.Fail("expected a name or a list of names, got " + Detail::DescribeJson(names));
    }
    for (const std::string& name : listed) {
      if (name.empty()) partScope.Fail("names an empty string");
    }
    parts[part] = std::move(listed);
  }
  return parts;
}

// The empty list is static so that a reference to it stays valid after the return; a found list
// belongs to the manifest and lives no longer than it.
const std::vector<std::string>& PartOf(const ContentUnitManifest::Parts& parts, const std::string& part) {
  static const std::vector<std::string> kNone;
  auto it = parts.find(part);
  return it == parts.end() ? kNone : it->second;
}

}  // namespace

const std::vector<std::string>& ContentUnitManifest::FilesOf(const std::string& part) const { return PartOf(files_, part); }

const std::vector<std::string>& ContentUnitManifest::KeysOf(const std::string& part) const { return PartOf(keys_, part); }

void ContentUnitManifest::Deserialize(const FieldReader& fields) {
  fields.Read("kind", kind_);
  fields.Read("id", id_);
  // Read leaves a member alone when its field is absent, so this test catches both a missing and
  // an empty value.
  if (kind_.empty()) fields.Scope("kind").Fail("a manifest names the kind of unit it lists");
  if (id_.empty()) fields.Scope("id").Fail("a manifest names the id of the unit it lists");
  files_ = ReadParts(fields, "files");
  keys_ = ReadParts(fields, "keys");
}

}  // namespace Engine
