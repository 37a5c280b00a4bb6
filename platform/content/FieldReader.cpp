/*
 * Turns JSON values into C++ values and reports a mismatch as a ContentException that says where
 * it happened. A FieldReader hands out one object's fields and remembers which were asked for, so
 * that leftover keys can be warned about once reading is done. The codecs pass each value with a
 * FieldScope to the Detail helpers, which check its kind before taking it; the scope carries the
 * text for messages and the context that finds local ids and assets. Event bindings build on the
 * same helpers and on the type registry, which supplies component types and their operations.
 */
#include "platform/content/FieldReader.hpp"

#include <array>
#include <cmath>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/core/Component.hpp"
#include "platform/log/Log.hpp"

namespace Engine {

// Keeps a reference to the object rather than a copy, so the JSON must outlive the reader and the
// pointers Find returns.
FieldReader::FieldReader(const nlohmann::json& object, IFieldContext* context, std::string where)
    : object_(object), context_(context), where_(std::move(where)) {
  if (!object_.is_object()) throw ContentException(where_ + ": expected an object, got " + Detail::DescribeJson(object_));
}

bool FieldReader::Has(std::string_view name) const { return object_.contains(std::string(name)); }

// Find and Read both come through here, so a field counts as read as soon as it is found, even if
// its value is then rejected. Has does not mark anything.
const nlohmann::json* FieldReader::Take(std::string_view name) const {
  auto it = object_.find(std::string(name));
  if (it == object_.end()) return nullptr;
  read_.emplace(name);
  return &*it;
}

const nlohmann::json& FieldReader::Json() const {
  // The caller may look at any key from here on, so unread fields can no longer be told apart and
  // ReportUnreadFields stays silent.
  readAll_ = true;
  return object_;
}

FieldScope FieldReader::Scope(std::string_view field) const {
  return FieldScope{context_, where_ + ": field '" + std::string(field) + "'"};
}

// Has to run after the reads, since a key not yet taken counts as unknown. With {"$type": "X",
// "speed": 2, "sped": 3} and only "speed" read, one warning names "sped".
void FieldReader::ReportUnreadFields(std::initializer_list<std::string_view> formatKeys) const {
  if (readAll_) return;
  for (auto it = object_.begin(); it != object_.end(); ++it) {
    const std::string& key = it.key();
    if (!key.empty() && key[0] == '$') continue;
    if (read_.contains(key)) continue;
    bool isFormatKey = false;
    for (auto formatKey : formatKeys) isFormatKey = isFormatKey || formatKey == key;
    if (isFormatKey) continue;
    Log::Warning(where_ + ": unknown field '" + key + "' is ignored");
  }
}

namespace Detail {

// Strings come out in JSON quotes, and text over 40 bytes is cut to 40 plus "...". Arrays and
// objects are named by kind only, which keeps messages short.
std::string DescribeJson(const nlohmann::json& value) {
  // Only data built in code can hold these; the JSON text would say null.
  if (value.is_number_float() && !std::isfinite(value.get<double>())) {
    double number = value.get<double>();
    return std::isnan(number) ? "nan" : number > 0 ? "inf" : "-inf";
  }
  if (value.is_string() || value.is_number() || value.is_boolean() || value.is_null()) {
    std::string text = value.dump();
    return text.size() > 40 ? text.substr(0, 40) + "..." : text;
  }
  return std::string("an ") + (value.is_array() ? "array" : "object");
}

double ReadNumber(const nlohmann::json& value, const FieldScope& scope) {
  if (!value.is_number()) scope.Fail("expected a number, got " + DescribeJson(value));
  return value.get<double>();
}

// Tries each JSON number form in turn and never rounds or wraps: for an unsigned char, 200 and
// 200.0 both give 200, while 2.5, -1 and 300 fail.
template <class T>
T ReadIntegral(const nlohmann::json& value, const FieldScope& scope) {
  // Must come before the signed test, since is_number_integer is true for unsigned values too;
  // 18446744073709551615 would be read as an int64 there and lose its value.
  if (value.is_number_unsigned()) {
    auto number = value.get<std::uint64_t>();
    if (!std::in_range<T>(number)) scope.Fail("the number " + std::to_string(number) + " is out of range");
    return static_cast<T>(number);
  }
  if (value.is_number_integer()) {
    auto number = value.get<std::int64_t>();
    if (!std::in_range<T>(number)) scope.Fail("the number " + std::to_string(number) + " is out of range");
    return static_cast<T>(number);
  }
  if (value.is_number_float()) {
    double number = value.get<double>();
    // NaN differs from itself and so fails here; infinity equals its own truncation and is stopped
    // by FitsIn below. The range test has to precede the cast, because casting a double that does
    // not fit is undefined.
    if (std::trunc(number) != number) scope.Fail("expected a whole number, got " + DescribeJson(value));
    if (!FitsIn<T>(number)) scope.Fail("the number " + DescribeJson(value) + " is out of range");
    return static_cast<T>(number);
  }
  scope.Fail("expected a whole number, got " + DescribeJson(value));
}

// Every integer type a field can have (std::in_range takes no character types; the header only
// declares the template).
template signed char ReadIntegral<signed char>(const nlohmann::json&, const FieldScope&);
template unsigned char ReadIntegral<unsigned char>(const nlohmann::json&, const FieldScope&);
template short ReadIntegral<short>(const nlohmann::json&, const FieldScope&);
template unsigned short ReadIntegral<unsigned short>(const nlohmann::json&, const FieldScope&);
template int ReadIntegral<int>(const nlohmann::json&, const FieldScope&);
template unsigned ReadIntegral<unsigned>(const nlohmann::json&, const FieldScope&);
template long ReadIntegral<long>(const nlohmann::json&, const FieldScope&);
template unsigned long ReadIntegral<unsigned long>(const nlohmann::json&, const FieldScope&);
template long long ReadIntegral<long long>(const nlohmann::json&, const FieldScope&);
template unsigned long long ReadIntegral<unsigned long long>(const nlohmann::json&, const FieldScope&);

bool IsNull(const nlohmann::json& value) { return value.is_null(); }

const std::string* StringIn(const nlohmann::json& value) { return value.get_ptr<const std::string*>(); }

// The result refers to the string inside the JSON value, so it is valid only while that value is.
// The description is joined straight on to `expected`, which therefore ends in a space.
const std::string& ReadString(const nlohmann::json& value, const FieldScope& scope, const char* expected) {
  const std::string* text = StringIn(value);
  if (!text) scope.Fail(expected + DescribeJson(value));
  return *text;
}

void RequireObject(const nlohmann::json& value, const FieldScope& scope) {
  if (!value.is_object()) scope.Fail("expected an object, got " + DescribeJson(value));
}

size_t ListSize(const nlohmann::json& value, const FieldScope& scope) {
  if (!value.is_array()) scope.Fail("expected a list, got " + DescribeJson(value));
  return value.size();
}

const nlohmann::json& ListItem(const nlohmann::json& value, size_t index) { return value[index]; }

// Call only on a value that ReadLocalReference has accepted: operator[] on const JSON requires the
// key to exist.
std::string DescribeLocalId(const nlohmann::json& value) { return DescribeJson(value["$id"]); }

bool IsInlineObject(const nlohmann::json& value) { return value.is_object() && value.contains("$type"); }

// Needs a value for which IsInlineObject is true, because the const lookup of "$type" requires the
// key to be there.
const TypeInfo& InlineObjectType(const nlohmann::json& value, const FieldScope& scope) {
  const auto& type = value["$type"];
  if (!type.is_string()) scope.Fail("\"$type\" must be a type name");
  const TypeInfo* info = TypeRegistry::Instance().Find(type.get<std::string>());
  if (!info) scope.Fail("'" + type.get<std::string>() + "' is not a registered type");
  return *info;
}

namespace {

constexpr int kMostComponents = 4;
using Components = std::array<const nlohmann::json*, kMostComponents>;

// The values of a vector's components, each checked to be a number in the order they are
// given; null for a missing trailing one.
Components FindComponents(const nlohmann::json& value, const FieldScope& scope, int min, int max,
                          const char* const* keys) {
  // A limit above the array's size is a mistake in the calling code, not in content, hence
  // logic_error; without the check the writes below could run past parts.
  if (max > kMostComponents) throw std::logic_error("a vector has at most 4 components");
  Components parts{};
  if (value.is_array()) {
    if (value.size() < static_cast<size_t>(min) || value.size() > static_cast<size_t>(max)) {
      scope.Fail("expected " + (min == max ? std::to_string(min) : std::to_string(min) + " to " + std::to_string(max)) +
                 " numbers, got " + std::to_string(value.size()));
    }
    for (size_t i = 0; i < value.size(); ++i) {
      ReadNumber(value[i], scope);
      parts[i] = &value[i];
    }
  } else if (value.is_object()) {
    // Keys beyond those listed are ignored. With min 2 and max 3, {"x": 1, "y": 2} leaves the
    // third entry null, while {"x": 1, "z": 3} fails on "y".
    for (int i = 0; i < max; ++i) {
      auto it = value.find(keys[i]);
      if (it != value.end()) {
        ReadNumber(*it, scope);
        parts[static_cast<size_t>(i)] = &*it;
      } else if (i < min) {
        scope.Fail(std::string("missing \"") + keys[i] + "\"");
      }
    }
  } else {
    scope.Fail("expected a list of numbers, got " + DescribeJson(value));
  }
  return parts;
}

}  // namespace

// Writes only the components that were given, so the caller must fill `out` beforehand with the
// values a missing one should have.
void ReadComponents(const nlohmann::json& value, const FieldScope& scope, float* out, int min, int max,
                    const char* const* keys) {
  Components parts = FindComponents(value, scope, min, max, keys);
  for (int i = 0; i < max; ++i) {
    if (const nlohmann::json* part = parts[static_cast<size_t>(i)]) out[i] = static_cast<float>(part->get<double>());
  }
}

void ReadWholeComponents(const nlohmann::json& value, const FieldScope& scope, int* out, int min, int max,
                         const char* const* keys) {
  Components parts = FindComponents(value, scope, min, max, keys);
  // All parts are checked for being whole before any is written, so [1, 2.5] is reported with the
  // whole list in the message. Range is left to ReadIntegral below.
  for (const nlohmann::json* part : parts) {
    if (!part) continue;
    double number = part->get<double>();
    if (std::trunc(number) != number) scope.Fail("expected whole numbers, got " + DescribeJson(value));
  }
  for (int i = 0; i < max; ++i) {
    if (const nlohmann::json* part = parts[static_cast<size_t>(i)]) out[i] = ReadIntegral<int>(*part, scope);
  }
}

Object* ReadLocalReference(const nlohmann::json& value, const FieldScope& scope) {
  auto id = value.is_object() ? value.find("$id") : value.end();
  if (!value.is_object() || id == value.end() || !id->is_number_integer()) {
    scope.Fail("expected {\"$id\": <local id>} or null, got " + DescribeJson(value));
  }
  Object* target = scope.context ? scope.context->FindLocal(id->get<std::int64_t>()) : nullptr;
  if (!target) scope.Fail("no object or component in this file has the local id " + id->dump());
  return target;
}

std::shared_ptr<Asset> ReadAssetReference(const nlohmann::json& value, const FieldScope& scope) {
  auto address = value.is_object() ? value.find("$ref") : value.end();
  if (!value.is_object() || address == value.end() || !address->is_string()) {
    scope.Fail("expected {\"$ref\": \"<address>\"} or null, got " + DescribeJson(value));
  }
  if (!scope.context) scope.Fail("asset references cannot be resolved here");
  // A failed load is raised again with this field's place in front, so the message names both the
  // referring field and the cause. Other exception types pass through unchanged.
  try {
    return scope.context->LoadReferencedAsset(address->get<std::string>());
  } catch (const ContentException& error) {
    scope.Fail(error.what());
  }
}

namespace {

// Checks the argument against the operation's declared parameter and widens it for storage: Int
// becomes a 64-bit integer and Float a double. Fail does not return, so the None case cannot run
// on into Bool.
WiredValue ReadConstant(const OperationInfo& operation, const nlohmann::json& value, const FieldScope& scope) {
  switch (operation.parameter) {
    case OperationParameter::None:
      scope.Fail("operation '" + operation.name + "' takes no argument");
    case OperationParameter::Bool:
      if (!value.is_boolean()) scope.Fail("expected true or false, got " + DescribeJson(value));
      return value.get<bool>();
    case OperationParameter::Int:
      return ReadIntegral<std::int64_t>(value, scope);
    case OperationParameter::Float:
      return ReadNumber(value, scope);
    case OperationParameter::String:
      if (!value.is_string()) scope.Fail("expected a string, got " + DescribeJson(value));
      return value.get<std::string>();
    case OperationParameter::ObjectReference: {
      if (value.is_null()) return Ref<Object>();
      Object* target = ReadLocalReference(value, scope);
      // The target itself is tried first; only if it does not fit and is a GameObject are its
      // components tried, and the first one accepted wins.
      if (operation.accepts(target)) return Ref<Object>(target);
      if (auto* object = dynamic_cast<GameObject*>(target)) {
        for (Component* component : object->GetComponents<Component>())
          if (operation.accepts(component)) return Ref<Object>(component);
      }
      scope.Fail("the object with local id " + value["$id"].dump() + " does not fit operation '" + operation.name + "'");
    }
    case OperationParameter::Other:
      break;
  }
  scope.Fail("operation '" + operation.name + "' takes a value only the event can pass (\"passArgument\": true)");
}

}  // namespace

// Each item is resolved from local id to component, then to operation, then to argument, and each
// step relies on the one before. A bad binding throws, so the caller gets the full list or
// nothing.
std::vector<WiredBinding> ReadWiredBindings(const nlohmann::json& value, const FieldScope& scope,
                                            std::type_index eventArgument) {
  std::vector<WiredBinding> bindings;
  if (value.is_null()) return bindings;
  if (!value.is_array()) scope.Fail("expected a list of bindings, got " + DescribeJson(value));
  TypeRegistry& registry = TypeRegistry::Instance();
  for (size_t i = 0; i < value.size(); ++i) {
    const nlohmann::json& item = value[i];
    FieldScope at = scope.Child(", binding " + std::to_string(i));
    if (!item.is_object()) at.Fail("expected a binding object, got " + DescribeJson(item));
    auto target = item.find("target");
    if (target == item.end() || !target->is_number_integer()) {
      at.Fail("a binding needs \"target\": the local id of an object or component");
    }
    auto operationField = item.find("operation");
    if (operationField == item.end() || !operationField->is_string()) at.Fail("a binding needs \"operation\": a name");
    std::string operationName = operationField->get<std::string>();
    std::string typeName;
    if (auto component = item.find("component"); component != item.end()) {
      if (!component->is_string()) at.Fail("\"component\" must be a type name");
      typeName = component->get<std::string>();
    }

    Object* object = at.context ? at.context->FindLocal(target->get<std::int64_t>()) : nullptr;
    if (!object) at.Fail("no object or component in this file has the local id " + target->dump());
    Component* component = nullptr;
    // A target may be an object or a component. An object needs "component" to say which of its
    // components is meant; a component's own id already settles it.
    if (auto* gameObject = dynamic_cast<GameObject*>(object)) {
      if (typeName.empty()) at.Fail("a binding on an object needs \"component\": the type to call");
      const TypeInfo* info = registry.Find(typeName);
      if (!info || !info->IsComponent()) at.Fail("'" + typeName + "' is not a registered component type");
      component = gameObject->GetComponent(typeName);
      if (!component) at.Fail("the object '" + gameObject->name() + "' has no component '" + typeName + "'");
    } else {
      component = dynamic_cast<Component*>(object);
      if (!component) at.Fail("the local id " + target->dump() + " is not an object or component");
      // Without an explicit name the component's run-time type supplies it, for the operation
      // lookup and its error message. If that type is not registered, the name stays empty.
      if (typeName.empty()) {
        const TypeInfo* own = registry.Find(std::type_index(typeid(*component)));
        if (own) typeName = own->Name();
      }
    }
    const OperationInfo* operation = registry.FindOperation(*component, typeName, operationName);
    if (!operation) at.Fail(("component '" + typeName).append("' has no operation '").append(operationName).append("'"));

    WiredBinding binding;
    binding.target = Ref<Component>(component);
    binding.operation = operation;
    bool passArgument = false;
    if (auto pass = item.find("passArgument"); pass != item.end()) {
      if (!pass->is_boolean()) at.Fail("\"passArgument\" must be true or false");
      passArgument = pass->get<bool>();
    }
    auto argument = item.find("argument");
    if (passArgument) {
      if (argument != item.end()) at.Fail("a binding passes the event's argument or has its own, not both");
      if (eventArgument == std::type_index(typeid(void))) at.Fail("the event has no argument to pass");
      // The types must be identical, with no conversion: an event that carries int cannot feed an
      // operation that takes float.
      if (operation->parameter == OperationParameter::None || operation->parameterType != eventArgument) {
        at.Fail("operation '" + operationName + "' does not take the event's argument type");
      }
      binding.passArgument = true;
    } else if (argument != item.end()) {
      binding.constant = ReadConstant(*operation, *argument, at.Child(": argument"));
    } else if (operation->parameter != OperationParameter::None) {
      // Leaving out the argument is allowed only when the operation takes none.
      at.Fail("operation '" + operationName + "' needs an \"argument\"");
    }
    bindings.push_back(std::move(binding));
  }
  return bindings;
}

}  // namespace Detail

void FieldCodec<bool>::Read(const nlohmann::json& value, bool& out, const FieldScope& scope) {
  if (!value.is_boolean()) scope.Fail("expected true or false, got " + Detail::DescribeJson(value));
  out = value.get<bool>();
}

void FieldCodec<std::string>::Read(const nlohmann::json& value, std::string& out, const FieldScope& scope) {
  out = Detail::ReadString(value, scope, "expected a string, got ");
}

void FieldCodec<Vector2>::Read(const nlohmann::json& value, Vector2& out, const FieldScope& scope) {
  static const char* const keys[] = {"x", "y"};
  float parts[2] = {};
  Detail::ReadComponents(value, scope, parts, 2, 2, keys);
  out = {parts[0], parts[1]};
}

// The third number is optional: [1, 2] gives (1, 2, 0), with z coming from the zeroed array. `out`
// is assigned last, so a failed read leaves it as it was.
void FieldCodec<Vector3>::Read(const nlohmann::json& value, Vector3& out, const FieldScope& scope) {
  static const char* const keys[] = {"x", "y", "z"};
  float parts[3] = {};
  Detail::ReadComponents(value, scope, parts, 2, 3, keys);
  out = {parts[0], parts[1], parts[2]};
}

void FieldCodec<Vector2Int>::Read(const nlohmann::json& value, Vector2Int& out, const FieldScope& scope) {
  static const char* const keys[] = {"x", "y"};
  int parts[2] = {};
  Detail::ReadWholeComponents(value, scope, parts, 2, 2, keys);
  out = {parts[0], parts[1]};
}

void FieldCodec<Quaternion>::Read(const nlohmann::json& value, Quaternion& out, const FieldScope& scope) {
  static const char* const keys[] = {"x", "y", "z", "w"};
  float parts[4] = {0, 0, 0, 1};
  // Three numbers in a list mean angles, so this case must be taken first; the four-part read
  // below would reject it. [0, 90, 0] goes to Euler as 0, 90 and 0. An object takes the path below
  // and needs all of x, y, z and w.
  if (value.is_array() && value.size() == 3) {
    Detail::ReadComponents(value, scope, parts, 3, 3, keys);
    out = Quaternion::Euler(parts[0], parts[1], parts[2]);
    return;
  }
  Detail::ReadComponents(value, scope, parts, 4, 4, keys);
  // Normalized so that the four parts need not have unit length as written: [0, 0, 0, 2] becomes
  // [0, 0, 0, 1].
  out = Quaternion(parts[0], parts[1], parts[2], parts[3]).normalized();
}

}  // namespace Engine
