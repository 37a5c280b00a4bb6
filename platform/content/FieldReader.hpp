#pragma once

// Reading designer-set fields from content JSON into C++ members.
//
//   void Deserialize(const Engine::FieldReader& fields) override {
//     fields.Read("speed", speed_);          // absent: the member keeps its default
//     fields.Read("target", target_);        // Ref<T>: {"$id": 3}, a local id in the same file
//     fields.Read("config", config_);        // std::shared_ptr<T>: {"$ref": "address"}
//     fields.Read("onDone", onDone_);        // WiredEvent<>: a list of bindings
//   }
//
// Supported out of the box: bool, integers, floats, enums (numbers or registered names), std::string, Vector2,
// Vector3, Vector2Int, Quaternion, std::vector<T>, std::optional<T>, Ref<T>, std::shared_ptr<T>
// (an asset by {"$ref": address}, or an inline object of a registered type by {"$type": ...}),
// AssetReference<T> (the address as a string), WiredEvent<A>, and any type with a public
// Deserialize(const FieldReader&) (a nested JSON object). Other types get a specialisation of
// Engine::FieldCodec<T> with `static void Read(const nlohmann::json&, T&, const FieldScope&)`.
// A value of the wrong kind throws ContentException naming the file, object, component and field.
//
// Most files that read fields never look at JSON themselves, so this header declares the JSON
// type only: the codecs ask FieldReader.cpp what a value holds. A file that works on the JSON
// itself (a codec of its own, Json(), Find()) includes <nlohmann/json.hpp>.

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/content/Asset.hpp"
#include "platform/content/AssetReference.hpp"
#include "platform/content/ContentException.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Quaternion.hpp"
#include "platform/core/Ref.hpp"
#include "platform/core/TypeRegistry.hpp"
#include "platform/core/Vector.hpp"
#include "platform/core/WiredEvent.hpp"
#include "platform/text/EnumNames.hpp"

namespace Engine {

// How references in the data being read are resolved.
class IFieldContext {
 public:
  virtual ~IFieldContext() = default;
  // The object or component with this local id in the scene or template being built; null when
  // there is none (or the data is an asset, which has no local objects).
  virtual Object* FindLocal(std::int64_t id) const = 0;
  // The asset at this address, loaded now (or from the cache); throws ContentException.
  virtual std::shared_ptr<Asset> LoadReferencedAsset(const std::string& address) = 0;
};

// Where a value is being read, for error messages, and how its references resolve.
struct FieldScope {
  IFieldContext* context = nullptr;
  std::string where;

  FieldScope Child(std::string_view suffix) const { return FieldScope{context, where + std::string(suffix)}; }
  [[noreturn]] void Fail(const std::string& message) const { throw ContentException(where + ": " + message); }
};

template <class T>
struct FieldCodec;

template <class T>
void ReadField(const nlohmann::json& value, T& out, const FieldScope& scope) {
  FieldCodec<T>::Read(value, out, scope);
}

// The fields of one JSON object (a component, an asset or a nested object).
class FieldReader {
 public:
  // Throws ContentException when `object` is not a JSON object.
  FieldReader(const nlohmann::json& object, IFieldContext* context, std::string where);

  bool Has(std::string_view name) const;
  // Reads the field into `out` when present (true); leaves `out` alone when absent (false).
  template <class T>
  bool Read(std::string_view name, T& out) const {
    const nlohmann::json* value = Take(name);
    if (!value) return false;
    ReadField(*value, out, Scope(name));
    return true;
  }
  template <class T>
  T Get(std::string_view name, T fallback) const {
    Read(name, fallback);
    return fallback;
  }

  // The raw value of a field (counted as read), or null when absent.
  const nlohmann::json* Find(std::string_view name) const { return Take(name); }
  // The raw object, for types with a format of their own; counts every field as read.
  const nlohmann::json& Json() const;
  IFieldContext* Context() const { return context_; }
  const std::string& Where() const { return where_; }
  FieldScope Scope(std::string_view field) const;

  // One warning per field nobody read, so that a misspelt field does not pass unnoticed. Keys
  // that start with '$' and the listed format keys are not fields.
  void ReportUnreadFields(std::initializer_list<std::string_view> formatKeys = {}) const;

 private:
  const nlohmann::json* Take(std::string_view name) const;

  const nlohmann::json& object_;
  IFieldContext* context_;
  std::string where_;
  mutable std::set<std::string, std::less<>> read_;
  mutable bool readAll_ = false;
};

namespace Detail {

std::string DescribeJson(const nlohmann::json& value);
double ReadNumber(const nlohmann::json& value, const FieldScope& scope);
// Numbers of a vector: an array of min..max numbers, or an object with the named keys (the
// first `min` of them required). Missing trailing values are 0. At most 4 of them.
void ReadComponents(const nlohmann::json& value, const FieldScope& scope, float* out, int min, int max,
                    const char* const* keys);
// The same for a vector of ints: every number must be whole and fit an int.
void ReadWholeComponents(const nlohmann::json& value, const FieldScope& scope, int* out, int min, int max,
                         const char* const* keys);
std::vector<WiredBinding> ReadWiredBindings(const nlohmann::json& value, const FieldScope& scope,
                                            std::type_index eventArgument);
Object* ReadLocalReference(const nlohmann::json& value, const FieldScope& scope);
std::shared_ptr<Asset> ReadAssetReference(const nlohmann::json& value, const FieldScope& scope);

// Whether a whole number held in a double fits T. The bounds are powers of two, which a double
// holds exactly (max / 2 + 1, an integer division, is half the upper one); NaN fits nothing.
template <class T>
bool FitsIn(double number) {
  const double upper = 2.0 * static_cast<double>(std::numeric_limits<T>::max() / 2 + 1);  // NOLINT(bugprone-integer-division)
  const double lower = static_cast<double>(std::numeric_limits<T>::min());
  return number >= lower && number < upper;
}

// A whole number that fits T; defined for the standard integer types (FieldReader.cpp).
template <class T>
T ReadIntegral(const nlohmann::json& value, const FieldScope& scope);

bool IsNull(const nlohmann::json& value);
// The string a value holds, or null when it holds something else.
const std::string* StringIn(const nlohmann::json& value);
// The string a value holds; otherwise fails with `expected` followed by what it holds.
const std::string& ReadString(const nlohmann::json& value, const FieldScope& scope, const char* expected);
// Fails unless the value is a JSON object.
void RequireObject(const nlohmann::json& value, const FieldScope& scope);
// The number of items of a list; fails unless the value is one.
size_t ListSize(const nlohmann::json& value, const FieldScope& scope);
const nlohmann::json& ListItem(const nlohmann::json& value, size_t index);
// The local id a reference names, as written, for an error message.
std::string DescribeLocalId(const nlohmann::json& value);
// Whether the value is an inline object ({"$type": ...}), and the registered type it names.
bool IsInlineObject(const nlohmann::json& value);
const TypeInfo& InlineObjectType(const nlohmann::json& value, const FieldScope& scope);

}  // namespace Detail

template <>
struct FieldCodec<bool> {
  static void Read(const nlohmann::json& value, bool& out, const FieldScope& scope);
};

template <class T>
  requires(std::is_integral_v<T> && !std::is_same_v<T, bool>)
struct FieldCodec<T> {
  static void Read(const nlohmann::json& value, T& out, const FieldScope& scope) {
    out = Detail::ReadIntegral<T>(value, scope);
  }
};

template <class T>
  requires std::is_floating_point_v<T>
struct FieldCodec<T> {
  static void Read(const nlohmann::json& value, T& out, const FieldScope& scope) {
    out = static_cast<T>(Detail::ReadNumber(value, scope));
  }
};

// An enum as a number, or as its name(s) when the enum registers names (ENGINE_ENUM_NAMES).
template <class E>
  requires std::is_enum_v<E>
struct FieldCodec<E> {
  static void Read(const nlohmann::json& value, E& out, const FieldScope& scope) {
    if (const std::string* name = Detail::StringIn(value)) {
      if (!TryParseEnum<E>(*name, out)) {
        scope.Fail(Detail::DescribeJson(value) + " is not a value of " + TypeRegistry::Instance().NameOf<E>());
      }
      return;
    }
    out = static_cast<E>(Detail::ReadIntegral<std::underlying_type_t<E>>(value, scope));
  }
};

template <>
struct FieldCodec<std::string> {
  static void Read(const nlohmann::json& value, std::string& out, const FieldScope& scope);
};

template <>
struct FieldCodec<Vector2> {
  static void Read(const nlohmann::json& value, Vector2& out, const FieldScope& scope);
};

template <>
struct FieldCodec<Vector3> {
  static void Read(const nlohmann::json& value, Vector3& out, const FieldScope& scope);
};

template <>
struct FieldCodec<Vector2Int> {
  static void Read(const nlohmann::json& value, Vector2Int& out, const FieldScope& scope);
};

// [x, y, z, w] as a quaternion, or [x, y, z] as Euler angles in degrees.
template <>
struct FieldCodec<Quaternion> {
  static void Read(const nlohmann::json& value, Quaternion& out, const FieldScope& scope);
};

template <class T>
struct FieldCodec<std::vector<T>> {
  static void Read(const nlohmann::json& value, std::vector<T>& out, const FieldScope& scope) {
    const size_t count = Detail::ListSize(value, scope);
    std::vector<T> items;
    items.reserve(count);
    for (size_t i = 0; i < count; ++i) {
      T item{};
      ReadField(Detail::ListItem(value, i), item, scope.Child(", item " + std::to_string(i)));
      items.push_back(std::move(item));
    }
    out = std::move(items);
  }
};

template <class T>
struct FieldCodec<std::optional<T>> {
  static void Read(const nlohmann::json& value, std::optional<T>& out, const FieldScope& scope) {
    if (Detail::IsNull(value)) {
      out.reset();
      return;
    }
    T item{};
    ReadField(value, item, scope);
    out = std::move(item);
  }
};

// {"$id": n}: an object or component of the same scene or template; null for none. A
// component type given an object's id takes that object's component of the type.
template <class T>
struct FieldCodec<Ref<T>> {
  static void Read(const nlohmann::json& value, Ref<T>& out, const FieldScope& scope) {
    if (Detail::IsNull(value)) {
      out.Reset();
      return;
    }
    Object* target = Detail::ReadLocalReference(value, scope);
    T* typed = nullptr;
    if constexpr (std::is_same_v<T, GameObject>) {
      typed = dynamic_cast<GameObject*>(target);
      if (!typed) {
        if (auto* component = dynamic_cast<Component*>(target)) typed = &component->gameObject();
      }
    } else {
      typed = dynamic_cast<T*>(target);
      if (!typed) {
        if (auto* object = dynamic_cast<GameObject*>(target)) typed = object->GetComponent<T>();
      }
    }
    if (!typed) {
      scope.Fail("local id " + Detail::DescribeLocalId(value) + " is not a " + TypeRegistry::Instance().NameOf<T>());
    }
    out = Ref<T>(typed);
  }
};

// {"$ref": "address"} for an asset, or {"$type": "Name", ...fields} for an inline object of a
// registered type; null for none.
template <class T>
struct FieldCodec<std::shared_ptr<T>> {
  static void Read(const nlohmann::json& value, std::shared_ptr<T>& out, const FieldScope& scope) {
    if (Detail::IsNull(value)) {
      out.reset();
      return;
    }
    if (Detail::IsInlineObject(value)) {
      out = ReadInline(value, scope);
      return;
    }
    std::shared_ptr<Asset> asset = Detail::ReadAssetReference(value, scope);
    if constexpr (std::is_polymorphic_v<T>) {
      out = std::dynamic_pointer_cast<T>(asset);
    }
    if (!out) {
      scope.Fail("the asset '" + asset->path() + "' is not a " + TypeRegistry::Instance().NameOf<T>());
    }
  }

 private:
  static std::shared_ptr<T> ReadInline(const nlohmann::json& value, const FieldScope& scope) {
    const TypeInfo* info = &Detail::InlineObjectType(value, scope);
    std::shared_ptr<void> holder(info->CreateRaw(), [info](void* object) { info->DestroyRaw(object); });
    T* typed = info->Cast<T>(holder.get());
    if (!typed) scope.Fail("'" + info->Name() + "' is not a " + TypeRegistry::Instance().NameOf<T>());
    FieldReader fields(value, scope.context, scope.where);
    info->Deserialize(holder.get(), fields);
    fields.ReportUnreadFields();
    return std::shared_ptr<T>(holder, typed);
  }
};

template <class T>
struct FieldCodec<AssetReference<T>> {
  static void Read(const nlohmann::json& value, AssetReference<T>& out, const FieldScope& scope) {
    if (Detail::IsNull(value)) {
      out = AssetReference<T>();
      return;
    }
    out = AssetReference<T>(Detail::ReadString(value, scope, "expected an address string, got "));
  }
};

// A list of bindings:
//   [{"target": 2, "component": "Counter", "operation": "Add", "argument": 3},
//    {"target": 7, "operation": "Show"},                  // 7 is a component's own id
//    {"target": 2, "component": "FX", "operation": "Play", "passArgument": true}]
template <class A>
struct FieldCodec<WiredEvent<A>> {
  static void Read(const nlohmann::json& value, WiredEvent<A>& out, const FieldScope& scope) {
    out.SetBindings(Detail::ReadWiredBindings(value, scope, WiredEvent<A>::ArgumentType()));
  }
};

template <class T>
  requires(requires(T& t, const FieldReader& fields) { t.Deserialize(fields); } &&
           !std::is_base_of_v<Component, T> && !std::is_base_of_v<Asset, T>)
struct FieldCodec<T> {
  static void Read(const nlohmann::json& value, T& out, const FieldScope& scope) {
    Detail::RequireObject(value, scope);
    FieldReader fields(value, scope.context, scope.where);
    out.Deserialize(fields);
    fields.ReportUnreadFields();
  }
};

}  // namespace Engine
