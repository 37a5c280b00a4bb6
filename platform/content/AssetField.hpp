#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/content/FieldReader.hpp"

namespace Engine {

// Reads a field naming an asset that the component needs at once (a renderer's sprite): the
// asset's address as a string, as an AssetReference is written, or {"$ref": address}; null or
// "" for none. The asset is loaded while the data is read. Absent, `out` keeps its value.
template <class T>
void ReadAssetField(const FieldReader& fields, std::string_view name, std::shared_ptr<T>& out) {
  const nlohmann::json* value = fields.Find(name);
  if (!value) return;
  if (value->is_string()) {
    if (value->get<std::string>().empty()) {
      out.reset();
      return;
    }
    ReadField(nlohmann::json{{"$ref", *value}}, out, fields.Scope(name));
    return;
  }
  ReadField(*value, out, fields.Scope(name));
}

}  // namespace Engine
