/*
 * Compiles a JSON schema, limited to a fixed set of draft 3 keywords, into a tree of nodes and
 * checks JSON values against that tree. Parsing is strict and throws SchemaException at the first
 * problem, so validation can rely on a well-formed tree. Validation does not stop at the first
 * mismatch but gathers messages in a list. Both walks start at the path "#" and extend it step by
 * step, so a message names the place it speaks of.
 */
#include "services/remote_config/Draft3Schema.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "services/remote_config/SchemaException.hpp"

namespace BrannicGames::Firebase {

// One compiled schema. The defaults restrict nothing, so the empty schema {} accepts every value.
struct Draft3Schema::Node {
  std::vector<std::string> types;  // empty: any
  // Parallel lists: a pair holding Node would need Node complete here.
  std::vector<std::string> propertyNames;
  std::vector<Node> propertySchemas;
  // Chooses between the two fields below: true means tupleItems applies by index, false means
  // items, if set, applies to every element.
  bool itemsByPosition = false;
  std::vector<Node> tupleItems;
  std::unique_ptr<Node> items;
  // Kept on the property's own node but read by the enclosing object's check, since an absent
  // property has no value to validate. On a root or an array item it has no effect.
  bool required = false;
  std::optional<nlohmann::json> enumValues;
  std::optional<double> minimum;
  std::optional<double> maximum;
  // Consulted only when additionalSchema is null.
  bool additionalAllowed = true;
  std::unique_ptr<Node> additionalSchema;
};

namespace {

// ParseNode rejects any keyword outside this list, and its last branch relies on that. A new
// keyword needs both an entry here and a branch before that last one.
constexpr std::array<std::string_view, 8> kKeywords = {"type",    "properties", "items",   "required",
                                                       "enum",    "minimum",    "maximum", "additionalProperties"};
constexpr std::array<std::string_view, 8> kTypeNames = {"string", "number", "integer", "boolean",
                                                        "object", "array",  "null",    "any"};

// Long values are cut in messages: a rejected answer may be huge.
std::string Shorten(const nlohmann::json& value) {
  std::string text = value.dump();
  constexpr size_t kLongest = 80;
  // A dump of 100 bytes becomes its first 80 followed by three dots.
  if (text.size() > kLongest) text = text.substr(0, kLongest) + "...";
  return text;
}

// Names the kind by how the value is held, for use in messages: 7 is "integer", while 7.0 falls to
// the default and is "number".
std::string KindOf(const nlohmann::json& value) {
  switch (value.type()) {
    case nlohmann::json::value_t::string: return "string";
    case nlohmann::json::value_t::boolean: return "boolean";
    case nlohmann::json::value_t::object: return "object";
    case nlohmann::json::value_t::array: return "array";
    case nlohmann::json::value_t::null: return "null";
    case nlohmann::json::value_t::number_integer:
    case nlohmann::json::value_t::number_unsigned: return "integer";
    default: return "number";
  }
}

// Draft 3 allows no floating point number as an integer: 1.0 is a number, not an integer. A whole
// number beyond the 64-bit range can only be held as a double, and counts as the integer it is.
bool IsWholeNumber(const nlohmann::json& value) {
  // True for signed and unsigned integers alike.
  if (value.is_number_integer()) return true;
  if (!value.is_number_float()) return false;
  double number = value.get<double>();
  constexpr double kAboveUnsigned = 18446744073709551616.0;  // 2^64
  constexpr double kBelowSigned = -9223372036854775808.0;    // -2^63
  // The two limits differ on purpose: 2^64 is the first value too large for an unsigned 64-bit
  // integer, so it counts as beyond, while -2^63 still fits a signed one and does not. Thus 1e20
  // passes as an integer, but 1e3, held as the double 1000.0, does not.
  const bool beyond64Bits = number >= kAboveUnsigned || number < kBelowSigned;
  return std::isfinite(number) && beyond64Bits && number == std::floor(number);
}

bool HasType(const nlohmann::json& value, const std::string& type) {
  if (type == "any") return true;
  if (type == "string") return value.is_string();
  if (type == "number") return value.is_number();
  if (type == "integer") return IsWholeNumber(value);
  if (type == "boolean") return value.is_boolean();
  if (type == "object") return value.is_object();
  if (type == "array") return value.is_array();
  // Only "null" is left here, because ReadTypeName lets no name through that is not in kTypeNames.
  // A type added there needs its own test above.
  return value.is_null();
}

std::string Join(const std::vector<std::string>& names, std::string_view separator) {
  std::string text;
  for (const auto& name : names) {
    if (!text.empty()) text += separator;
    text += name;
  }
  return text;
}

std::string ChildPath(const std::string& path, const std::string& step) { return path + "/" + step; }

}  // namespace

namespace {

// Always throws, so the code after a failed check in the parsing functions can assume that the
// check held.
[[noreturn]] void Fail(const std::string& path, const std::string& message) {
  throw SchemaException("Schema " + path + ": " + message);
}

std::string ReadTypeName(const nlohmann::json& value, const std::string& path) {
  if (!value.is_string()) Fail(path, "\"type\" must name a type or list type names");
  std::string name = value.get<std::string>();
  if (std::find(kTypeNames.begin(), kTypeNames.end(), name) == kTypeNames.end())
    Fail(path, "\"type\" names the unknown type \"" + name + "\"");
  return name;
}

}  // namespace

namespace {

// Declared ahead because ParseChild and ParseNode call each other for nested schemas.
void ParseNode(const nlohmann::json& schema, const std::string& path, Draft3Schema::Node& node);

std::unique_ptr<Draft3Schema::Node> ParseChild(const nlohmann::json& schema, const std::string& path) {
  auto child = std::make_unique<Draft3Schema::Node>();
  ParseNode(schema, path, *child);
  return child;
}

double ReadBound(const nlohmann::json& value, const std::string& path, const char* keyword) {
  if (!value.is_number()) Fail(path, std::string("\"") + keyword + "\" must be a number");
  return value.get<double>();
}

// Expects a freshly made node, since the lists are appended to. The order of the keywords does not
// matter: how they combine is settled during validation.
void ParseNode(const nlohmann::json& schema, const std::string& path, Draft3Schema::Node& node) {
  if (!schema.is_object()) Fail(path, "a schema must be a JSON object");
  for (const auto& [keyword, value] : schema.items()) {
    if (std::find(kKeywords.begin(), kKeywords.end(), keyword) == kKeywords.end())
      Fail(path, "the keyword \"" + keyword + "\" is not supported");
    const std::string at = ChildPath(path, keyword);
    if (keyword == "type") {
      if (value.is_array()) {
        // Listed types are alternatives: ["string", "null"] accepts either. Each entry must be a
        // type name; a schema inside the list is rejected.
        for (const auto& name : value) node.types.push_back(ReadTypeName(name, at));
        if (node.types.empty()) Fail(path, "\"type\" lists no type");
      } else {
        node.types.push_back(ReadTypeName(value, at));
      }
    } else if (keyword == "properties") {
      if (!value.is_object()) Fail(path, "\"properties\" must be an object of schemas");
      for (const auto& [name, sub] : value.items()) {
        Draft3Schema::Node child;
        ParseNode(sub, ChildPath(at, name), child);
        // Name and schema are added together, once the child has parsed, so that equal indexes in
        // the two lists belong to the same property.
        node.propertyNames.push_back(name);
        node.propertySchemas.push_back(std::move(child));
      }
    } else if (keyword == "items") {
      if (value.is_array()) {
        // Set even for an empty list, in which case no element has a schema and all are accepted.
        node.itemsByPosition = true;
        for (size_t i = 0; i < value.size(); ++i) {
          Draft3Schema::Node child;
          ParseNode(value[i], ChildPath(at, std::to_string(i)), child);
          node.tupleItems.push_back(std::move(child));
        }
      } else {
        node.items = ParseChild(value, at);
      }
    } else if (keyword == "required") {
      // Draft 3 puts this flag on the property itself; a list of names on the enclosing object is
      // refused.
      if (!value.is_boolean()) Fail(path, "\"required\" must be true or false (draft 3)");
      node.required = value.get<bool>();
    } else if (keyword == "enum") {
      if (!value.is_array() || value.empty()) Fail(path, "\"enum\" must be a list of at least one value");
      node.enumValues = value;
    } else if (keyword == "minimum") {
      node.minimum = ReadBound(value, path, "minimum");
    } else if (keyword == "maximum") {
      node.maximum = ReadBound(value, path, "maximum");
    } else {  // additionalProperties
      // A boolean allows or forbids undeclared properties as a whole; a schema allows them on
      // condition that their values fit it.
      if (value.is_boolean()) {
        node.additionalAllowed = value.get<bool>();
      } else {
        node.additionalSchema = ParseChild(value, at);
      }
    }
  }
}

// Adds one message per mismatch to faults and recurses into members and elements. The checks for
// numbers, objects and arrays run only on a value of that kind, so a "minimum" has no effect on a
// string.
void ValidateNode(const Draft3Schema::Node& node, const nlohmann::json& value, const std::string& path,
                  std::vector<std::string>& faults) {
  if (!node.types.empty() &&
      std::none_of(node.types.begin(), node.types.end(), [&](const std::string& type) { return HasType(value, type); })) {
    faults.push_back(path + ": expected " + Join(node.types, " or ") + ", found " + KindOf(value));
    // A value of the wrong type gets this one message; further checks on it or its children would
    // only add noise.
    return;
  }
  // Values are compared as JSON, so 1 and 1.0 are equal here although only the first has the type
  // "integer".
  if (node.enumValues && std::find(node.enumValues->begin(), node.enumValues->end(), value) == node.enumValues->end()) {
    faults.push_back(path + ": the value " + Shorten(value) + " is not one of " + Shorten(*node.enumValues));
  }
  if (value.is_number()) {
    double number = value.get<double>();
    // Both bounds are inclusive: with a minimum of 5, the value 5 passes and 4 is reported.
    if (node.minimum && number < *node.minimum)
      faults.push_back(path + ": the value " + Shorten(value) + " is below the minimum " + Shorten(*node.minimum));
    if (node.maximum && number > *node.maximum)
      faults.push_back(path + ": the value " + Shorten(value) + " is above the maximum " + Shorten(*node.maximum));
  }
  if (value.is_object()) {
    for (size_t p = 0; p < node.propertyNames.size(); ++p) {
      const std::string& name = node.propertyNames[p];
      const Draft3Schema::Node& child = node.propertySchemas[p];
      auto member = value.find(name);
      if (member == value.end()) {
        // Reported at the object's own path, because the missing member has none. A member that is
        // present but null is not missing and goes through its schema below.
        if (child.required) faults.push_back(path + ": the required property \"" + name + "\" is missing");
        continue;
      }
      ValidateNode(child, *member, ChildPath(path, name), faults);
    }
    // The second pass handles members the schema does not declare; declared ones were checked
    // above and are skipped.
    for (const auto& [name, member] : value.items()) {
      bool declared =
          std::find(node.propertyNames.begin(), node.propertyNames.end(), name) != node.propertyNames.end();
      if (declared) continue;
      if (node.additionalSchema) {
        ValidateNode(*node.additionalSchema, member, ChildPath(path, name), faults);
      } else if (!node.additionalAllowed) {
        faults.push_back(path + ": the property \"" + name + "\" is not allowed");
      }
    }
  }
  if (value.is_array()) {
    for (size_t i = 0; i < value.size(); ++i) {
      const Draft3Schema::Node* itemSchema = nullptr;
      if (node.itemsByPosition) {
        // Elements past the end of the list keep a null schema and are accepted: with two schemas
        // and three elements, the third goes unchecked.
        if (i < node.tupleItems.size()) itemSchema = &node.tupleItems[i];
      } else {
        itemSchema = node.items.get();
      }
      if (itemSchema) ValidateNode(*itemSchema, value[i], ChildPath(path, std::to_string(i)), faults);
    }
  }
}

}  // namespace

Draft3Schema Draft3Schema::Parse(const nlohmann::json& schema) {
  auto root = std::make_shared<Node>();
  // If parsing throws, the partly built tree is released and no Draft3Schema comes into being.
  ParseNode(schema, "#", *root);
  return Draft3Schema(std::move(root));
}

// An empty result means the value fits. If property "a" is a required integer, {"a":"x"} gives
// "#/a: expected integer, found string", and {} gives a message at "#" that "a" is missing.
std::vector<std::string> Draft3Schema::Validate(const nlohmann::json& instance) const {
  std::vector<std::string> faults;
  ValidateNode(*root_, instance, "#", faults);
  return faults;
}

}  // namespace BrannicGames::Firebase
