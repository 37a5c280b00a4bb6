#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "battle/graph/GraphObjectMetadata.hpp"
#include "battle/graph/GraphVector.hpp"

namespace Vantorel {

// One designer-set field value of a graph task, as stored in a node's field list.
//
// Stored form (one JSON object):
//   { "name": "speed", "type": "float", "attributeDict": { "SearchableElement": "Speeds" },
//     "value": 2.5 }
//
// "type" is the field's declared type: one of float, int, string, Vector2, Vector3, Asset (or
// Asset:<kind>, an engine asset such as Asset:Sprite), any other name (kept as is), or a list of
// one of these written List<T> or T[]. The value is normalised by the declared type (for a list,
// by its element type):
//   - a JSON array becomes a float list (float, Vector2 and Vector3: vectors are stored as their
//     x, y[, z] floats, a list of vectors as all their floats in a row), an int list, a string
//     list, a list of GraphObjectMetadata (Asset) or a list of plain JSON values (other types);
//   - a JSON object is allowed only for an Asset type and becomes a GraphObjectMetadata
//     {"bundleName": ..., "assetPath": ...}; any other type raises "Type not implemented";
//   - a fractional number declared float is narrowed to a 32-bit float;
//   - anything else is kept as it is (null, bool, whole number, number, string).
// A number beyond the float range where a float is stored raises std::invalid_argument.
// GetValue<T>() turns the stored form back into T, and raises std::invalid_argument naming the
// field when the stored value cannot be read as T.
class ReflectionSerializationData {
 public:
  using ValueType = std::variant<std::monostate, bool, std::int64_t, float, double, std::string, std::vector<float>,
                                 std::vector<int>, std::vector<std::string>, GraphObjectMetadata,
                                 std::vector<GraphObjectMetadata>, std::vector<nlohmann::json>>;
  using AttributeDictionary = std::map<std::string, nlohmann::json>;

  ReflectionSerializationData() = default;
  // Normalises `value` by `type` as the stored form is; throws as FromJson does.
  ReflectionSerializationData(std::string name, std::string type, AttributeDictionary attributeDict,
                              const nlohmann::json& value);

  // Reads the stored object; a malformed one raises std::invalid_argument.
  static ReflectionSerializationData FromJson(const nlohmann::json& json);
  nlohmann::json ToJson() const;

  const std::string& Name() const { return name_; }
  const std::string& Type() const { return type_; }
  const AttributeDictionary& AttributeDict() const { return attributeDict_; }
  const ValueType& Value() const { return value_; }

  template <class T>
  T GetValue() const;

 private:
  template <class T>
  static constexpr const char* RequestedName() {
    if constexpr (std::is_same_v<T, bool>) return "bool";
    if constexpr (std::is_same_v<T, std::string>) return "string";
    if constexpr (std::is_same_v<T, std::vector<float>>) return "float list";
    if constexpr (std::is_same_v<T, std::vector<int>>) return "int list";
    if constexpr (std::is_same_v<T, std::vector<std::string>>) return "string list";
    if constexpr (std::is_same_v<T, GraphObjectMetadata>) return "asset reference";
    if constexpr (std::is_same_v<T, std::vector<GraphObjectMetadata>>) return "asset reference list";
    if constexpr (std::is_same_v<T, std::vector<nlohmann::json>>) return "list of plain values";
    return "null";
  }
  static nlohmann::json ValueToJson(const ValueType& value);
  [[noreturn]] void ThrowCannotRead(const char* requested) const;
  std::vector<float> FloatsForVectors(std::size_t perVector, const char* requested) const;

  std::string name_;
  std::string type_;
  AttributeDictionary attributeDict_;
  ValueType value_;
};

template <class T>
T ReflectionSerializationData::GetValue() const {
  if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
    if (auto* f = std::get_if<float>(&value_)) return static_cast<T>(*f);
    if (auto* d = std::get_if<double>(&value_)) {
      // A double beyond the float range has no float value.
      if (std::is_same_v<T, double> || std::abs(*d) <= std::numeric_limits<float>::max()) return static_cast<T>(*d);
    }
    if (auto* i = std::get_if<std::int64_t>(&value_)) return static_cast<T>(*i);
    ThrowCannotRead(std::is_same_v<T, float> ? "float" : "double");
  } else if constexpr (std::is_same_v<T, int> || std::is_same_v<T, std::int64_t>) {
    if (auto* i = std::get_if<std::int64_t>(&value_)) {
      if (std::in_range<T>(*i)) return static_cast<T>(*i);
    }
    ThrowCannotRead("int");
  } else if constexpr (std::is_same_v<T, GraphVector2> || std::is_same_v<T, GraphVector3>) {
    // A vector is stored as its floats; a 3D value read as 2D drops z, a 2D one read as 3D has z 0.
    if (auto* floats = std::get_if<std::vector<float>>(&value_)) {
      if (floats->size() == 2 || floats->size() == 3) {
        const float z = floats->size() == 3 ? (*floats)[2] : 0.0f;
        if constexpr (std::is_same_v<T, GraphVector2>) {
          return GraphVector2{(*floats)[0], (*floats)[1]};
        } else {
          return GraphVector3{(*floats)[0], (*floats)[1], z};
        }
      }
    }
    ThrowCannotRead(std::is_same_v<T, GraphVector2> ? "Vector2" : "Vector3");
  } else if constexpr (std::is_same_v<T, std::vector<GraphVector2>>) {
    std::vector<float> floats = FloatsForVectors(2, "Vector2 list");
    std::vector<GraphVector2> result;
    for (std::size_t i = 0; i < floats.size(); i += 2) result.push_back({floats[i], floats[i + 1]});
    return result;
  } else if constexpr (std::is_same_v<T, std::vector<GraphVector3>>) {
    std::vector<float> floats = FloatsForVectors(3, "Vector3 list");
    std::vector<GraphVector3> result;
    for (std::size_t i = 0; i < floats.size(); i += 3) result.push_back({floats[i], floats[i + 1], floats[i + 2]});
    return result;
  } else if constexpr (std::is_same_v<T, nlohmann::json>) {
    return ValueToJson(value_);
  } else {
    if (auto* stored = std::get_if<T>(&value_)) return *stored;
    ThrowCannotRead(RequestedName<T>());
  }
}

// The field values of one task, by field name, as a task's Init receives them.
using ReflectionDataDictionary = std::map<std::string, ReflectionSerializationData>;

}  // namespace Vantorel
