/*
 * Reads a table and entry name from JSON into a reference, reporting malformed values through the
 * scope.
 */
#pragma once

#include <nlohmann/json.hpp>

#include "platform/content/FieldReader.hpp"
#include "platform/localization/LocalizedReference.hpp"

namespace Engine {

// {"table": "General", "entry": "rarity_common"}; null or an empty object is an empty reference.
template <>
struct FieldCodec<TableEntryReference> {
  static void Read(const nlohmann::json& value, TableEntryReference& out, const FieldScope& scope) {
    // Clearing first means null, {} or an absent field leaves an empty name, not an earlier value.
    out = {};
    if (value.is_null()) return;
    if (!value.is_object()) scope.Fail("expected {\"table\": ..., \"entry\": ...}");
    // Both fields are checked before either is copied.
    for (const char* field : {"table", "entry"}) {
      if (value.contains(field) && !value[field].is_string()) scope.Fail(std::string("\"") + field + "\" is not a text");
    }
    if (value.contains("table")) out.tableCollectionName = value["table"].get<std::string>();
    if (value.contains("entry")) out.entryKey = value["entry"].get<std::string>();
  }
};

}  // namespace Engine
