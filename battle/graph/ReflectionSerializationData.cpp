/*
 * Converts one task field between its stored JSON object and a typed variant. FromJson checks the
 * outer object and hands its parts to the constructor, where Normalise parses the declared type
 * and then picks the variant alternative from that type and the kind of JSON value. ToJson goes
 * the other way and writes the type text unchanged, so reading it again selects the same element
 * type. Bad content raises std::invalid_argument, except an object under a non-asset type, which
 * raises NotImplementedException, so callers have to handle both.
 */
#include "battle/graph/ReflectionSerializationData.hpp"

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "battle/graph/NotImplementedException.hpp"

namespace Vantorel {
namespace {

enum class FieldKind { Float, Int, String, Vector2, Vector3, Asset, Other };

struct DeclaredType {
  FieldKind element = FieldKind::Other;
  bool isList = false;
};

// Returns a view into the caller's text, not a copy, so that text must outlive the result. Blank
// input gives an empty view.
std::string_view Trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

// Strips one level of list syntax and matches the rest exactly, including case. A nested list such
// as "List<int[]>" leaves "int[]" as its element, which matches no known name and stays Other.
DeclaredType ParseDeclaredType(std::string_view type) {
  DeclaredType result;
  std::string_view element = Trim(type);
  if (element.size() > 2 && element.ends_with("[]")) {
    result.isList = true;
    element = Trim(element.substr(0, element.size() - 2));
  } else if (element.starts_with("List<") && element.ends_with(">")) {
    result.isList = true;
    // "List<" and ">" take 6 characters: for "List<int>", of size 9, this takes 3 characters from
    // index 5, "int". Text that passes both tests has at least 6 characters, so the subtraction
    // cannot wrap.
    element = Trim(element.substr(5, element.size() - 6));
  }
  if (element == "float") {
    result.element = FieldKind::Float;
  } else if (element == "int") {
    result.element = FieldKind::Int;
  } else if (element == "string") {
    result.element = FieldKind::String;
  } else if (element == "Vector2") {
    result.element = FieldKind::Vector2;
  } else if (element == "Vector3") {
    result.element = FieldKind::Vector3;
  } else if (element == "Asset" || element.starts_with("Asset:")) {
    result.element = FieldKind::Asset;
  }
  return result;
}

[[noreturn]] void ThrowBadField(const std::string& name, const std::string& problem) {
  throw std::invalid_argument("Task field '" + name + "': " + problem);
}

// A number read as a float. One beyond the float range has no float value (converting it would be
// undefined behaviour), so it is refused rather than turned into whatever the machine gives.
float NarrowToFloat(const std::string& name, const nlohmann::json& number) {
  const double value = number.get<double>();
  // Written as a negated <= so that NaN, for which every comparison is false, is refused along
  // with values that are too large.
  if (!(std::abs(value) <= std::numeric_limits<float>::max())) {
    ThrowBadField(name, "the number " + number.dump() + " is out of the float range");
  }
  return static_cast<float>(value);
}

GraphObjectMetadata MetadataFromJson(const std::string& name, const nlohmann::json& json) {
  if (!json.is_object()) ThrowBadField(name, "an asset reference must be an object with bundleName and assetPath");
  // A missing or null member reads as empty text; only a member of another JSON type is an error.
  auto text = [&](const char* key) -> std::string {
    auto it = json.find(key);
    if (it == json.end() || it->is_null()) return {};
    if (!it->is_string()) ThrowBadField(name, std::string("'") + key + "' of an asset reference must be a string");
    return it->get<std::string>();
  };
  return GraphObjectMetadata(text("bundleName"), text("assetPath"));
}

// Looks at the element type alone, so an array under "float" is stored just like one under
// "float[]". An empty array still becomes the vector alternative of its element type, which
// GetValue depends on to find it.
ReflectionSerializationData::ValueType NormaliseArray(const std::string& name, FieldKind element,
                                                      const nlohmann::json& array) {
  switch (element) {
    case FieldKind::Float:
    case FieldKind::Vector2:
    // Vectors must already be flat: two Vector2 values are stored as [1, 2, 3, 4], and [[1, 2],
    // [3, 4]] is refused because its items are not numbers. The number of floats is not checked
    // until the value is read.
    case FieldKind::Vector3: {
      std::vector<float> floats;
      for (const auto& item : array) {
        if (!item.is_number()) ThrowBadField(name, "expects a list of numbers");
        floats.push_back(NarrowToFloat(name, item));
      }
      return floats;
    }
    case FieldKind::Int: {
      std::vector<int> ints;
      for (const auto& item : array) {
        if (!item.is_number_integer()) ThrowBadField(name, "expects a list of whole numbers");
        // The check uses the signedness the JSON number is held in. Read as signed,
        // 18446744073709551615 would turn into -1 and pass as an int.
        const bool fits = item.is_number_unsigned() ? std::in_range<int>(item.get<std::uint64_t>())
                                                    : std::in_range<int>(item.get<std::int64_t>());
        if (!fits) ThrowBadField(name, "a whole number in the list is out of the int range");
        ints.push_back(item.get<int>());
      }
      return ints;
    }
    case FieldKind::String: {
      std::vector<std::string> strings;
      for (const auto& item : array) {
        if (!item.is_string()) ThrowBadField(name, "expects a list of strings");
        strings.push_back(item.get<std::string>());
      }
      return strings;
    }
    case FieldKind::Asset: {
      std::vector<GraphObjectMetadata> assets;
      for (const auto& item : array) assets.push_back(MetadataFromJson(name, item));
      return assets;
    }
    case FieldKind::Other:
      break;
  }
  // Elements of other types are copied unchanged, so nulls and mixed kinds are allowed here.
  return std::vector<nlohmann::json>(array.begin(), array.end());
}

// Arrays and objects are converted by the declared type, while null, bool, string and whole
// numbers keep their JSON kind whatever the type says. A string under "int" is therefore stored as
// a string, and the mismatch shows only when GetValue<int> throws.
ReflectionSerializationData::ValueType Normalise(const std::string& name, const std::string& type,
                                                 const nlohmann::json& value) {
  const DeclaredType declared = ParseDeclaredType(type);
  if (value.is_array()) return NormaliseArray(name, declared.element, value);
  if (value.is_object()) {
    if (declared.element == FieldKind::Asset) return MetadataFromJson(name, value);
    throw NotImplementedException("Type not implemented");
  }
  if (value.is_null()) return std::monostate{};
  if (value.is_boolean()) return value.get<bool>();
  if (value.is_string()) return value.get<std::string>();
  // This must come before the is_number_integer test, which is also true for unsigned numbers. The
  // variant holds only std::int64_t, so 9223372036854775808 and above are refused.
  if (value.is_number_unsigned()) {
    if (!std::in_range<std::int64_t>(value.get<std::uint64_t>())) ThrowBadField(name, "the whole number is too large");
    return value.get<std::int64_t>();
  }
  // A whole number under "float" also ends here: 3 is stored as an integer, and GetValue<float>
  // converts it on reading.
  if (value.is_number_integer()) return value.get<std::int64_t>();
  // A fractional number: narrowed only where the field is a float.
  if (declared.element == FieldKind::Float && !declared.isList) return NarrowToFloat(name, value);
  return value.get<double>();
}

}  // namespace

ReflectionSerializationData::ReflectionSerializationData(std::string name, std::string type,
                                                         AttributeDictionary attributeDict,
                                                         const nlohmann::json& value)
    : name_(std::move(name)), type_(std::move(type)), attributeDict_(std::move(attributeDict)) {
  // Uses the members because the parameters have already been moved from.
  value_ = Normalise(name_, type_, value);
}

ReflectionSerializationData ReflectionSerializationData::FromJson(const nlohmann::json& json) {
  if (!json.is_object()) {
    throw std::invalid_argument("A task field must be an object with name, type, attributeDict and value");
  }
  auto text = [&](const char* key) -> std::string {
    auto it = json.find(key);
    if (it == json.end() || it->is_null()) return {};
    if (!it->is_string()) throw std::invalid_argument(std::string("A task field's '") + key + "' must be a string");
    return it->get<std::string>();
  };
  // Read before the attributes and the value so that their errors can name the field.
  std::string name = text("name");
  std::string type = text("type");
  AttributeDictionary attributes;
  if (auto it = json.find("attributeDict"); it != json.end() && !it->is_null()) {
    if (!it->is_object()) ThrowBadField(name, "'attributeDict' must be an object");
    for (const auto& [key, value] : it->items()) attributes.emplace(key, value);
  }
  auto value = json.find("value");
  // A missing value is passed on as JSON null, so it ends up as std::monostate just like an
  // explicit null.
  return ReflectionSerializationData(std::move(name), std::move(type), std::move(attributes),
                                     value == json.end() ? nlohmann::json() : *value);
}

nlohmann::json ReflectionSerializationData::ValueToJson(const ValueType& value) {
  return std::visit(
      [](const auto& stored) -> nlohmann::json {
        using Stored = std::decay_t<decltype(stored)>;
        if constexpr (std::is_same_v<Stored, std::monostate>) {
          return nullptr;
        } else if constexpr (std::is_same_v<Stored, GraphObjectMetadata>) {
          return {{"bundleName", stored.BundleName()}, {"assetPath", stored.AssetPath()}};
        } else if constexpr (std::is_same_v<Stored, std::vector<GraphObjectMetadata>>) {
          // Starts as an explicit array so that an empty list is written as [] and not null, which
          // would read back as no value.
          nlohmann::json array = nlohmann::json::array();
          for (const auto& item : stored) {
            array.push_back({{"bundleName", item.BundleName()}, {"assetPath", item.AssetPath()}});
          }
          return array;
        } else if constexpr (std::is_same_v<Stored, std::vector<nlohmann::json>>) {
          nlohmann::json array = nlohmann::json::array();
          for (const auto& item : stored) array.push_back(item);
          return array;
        } else {
          // JSON numbers are held as doubles, so a stored float is widened: 0.1f is written as
          // 0.10000000149011612, which narrows back to the same float.
          return nlohmann::json(stored);
        }
      },
      value);
}

nlohmann::json ReflectionSerializationData::ToJson() const {
  nlohmann::json attributes = nlohmann::json::object();
  for (const auto& [key, value] : attributeDict_) attributes[key] = value;
  return {{"name", name_}, {"type", type_}, {"attributeDict", attributes}, {"value", ValueToJson(value_)}};
}

void ReflectionSerializationData::ThrowCannotRead(const char* requested) const {
  throw std::invalid_argument("Task field '" + name_ + "' of type '" + type_ + "' cannot be read as " + requested);
}

// Checks only that the count divides evenly: with perVector 2, four floats pass and five throw.
// Six floats pass for both 2 and 3, so the caller must ask for the vector size the field was
// written with. An empty list passes and yields no vectors.
std::vector<float> ReflectionSerializationData::FloatsForVectors(std::size_t perVector, const char* requested) const {
  const auto* floats = std::get_if<std::vector<float>>(&value_);
  if (floats == nullptr || floats->size() % perVector != 0) ThrowCannotRead(requested);
  return *floats;
}

}  // namespace Vantorel
