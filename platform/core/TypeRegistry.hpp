#pragma once

// Builds engine and game types by name, so that scenes, templates and assets can be read from
// data. Registration is explicit: each module has one function that registers its types, and
// the executable (and each test program, through its fixtures) calls those functions at
// start-up. Static registrars are not used, because the linker drops unreferenced objects of a
// static library and their registrations with them.
//
//   void RegisterBattleViewTypes(Engine::TypeRegistry& registry) {
//     ENGINE_REGISTER_TYPE(registry, HealthBar);                   // "$type": "HealthBar"
//     registry.Register<UnitCardConfig>("UnitCardConfig");
//     registry.Register<GraphAI, IAI>("GraphAI");                  // neither Object nor Reflected
//     registry.RegisterOperation("Play", &SoundView::Play);        // after SoundView itself
//   }
//
// Registering the same type under the same name again is harmless.
//
// What is built by name is asked for as one of its bases (a Component, an Asset, an interface).
// An Object, or a Reflected type (an Asset), can be asked as any of its public bases; a type that
// is neither names the bases it is asked as when registering: Register<T, Bases...>(name).

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <variant>
#include <vector>

#include "platform/core/Ref.hpp"
#include "platform/core/Reflected.hpp"

namespace Engine {

class Component;
class FieldReader;

// The constant a wired binding gives its operation.
using WiredValue = std::variant<std::monostate, bool, std::int64_t, double, std::string, Ref<Object>>;

// What an operation takes: nothing, one of the constants bindings can carry, or (Other) a value
// only a pass-through argument can supply.
enum class OperationParameter { None, Bool, Int, Float, String, ObjectReference, Other };

// A named operation of a component type that wired events call.
struct OperationInfo {
  std::string name;
  OperationParameter parameter = OperationParameter::None;
  std::type_index parameterType = typeid(void);  // decayed; for object references the pointer type
  // Whether an object fits an object-reference parameter.
  std::function<bool(Object*)> accepts;
  // Whether the operation can be called on this component.
  std::function<bool(Component&)> appliesTo;
  // Calls it with the binding's constant, or with a pass-through argument (pointing to a value
  // of parameterType) when `argument` is not null.
  std::function<void(Component&, const WiredValue& constant, const void* argument)> invoke;
};

namespace Detail {

template <class... P>
struct OperationParameterOf {
  static constexpr OperationParameter kind = OperationParameter::None;
  using Decayed = void;
};

template <class P>
struct OperationParameterOf<P> {
  using Decayed = std::remove_cvref_t<P>;
  static_assert(!(std::is_lvalue_reference_v<P> && !std::is_const_v<std::remove_reference_t<P>>),
                "operations take their argument by value or by const reference");
  static constexpr OperationParameter kind =
      std::is_same_v<Decayed, bool>                                               ? OperationParameter::Bool
      : (std::is_integral_v<Decayed> || std::is_enum_v<Decayed>)                  ? OperationParameter::Int
      : std::is_floating_point_v<Decayed>                                         ? OperationParameter::Float
      : (std::is_same_v<Decayed, std::string> || std::is_same_v<Decayed, std::string_view>) ? OperationParameter::String
      : (std::is_pointer_v<Decayed> && std::is_polymorphic_v<std::remove_pointer_t<Decayed>>)
          ? OperationParameter::ObjectReference
          : OperationParameter::Other;

  static Decayed FromConstant(const WiredValue& value) {
    if constexpr (kind == OperationParameter::Bool) {
      return std::get<bool>(value);
    } else if constexpr (kind == OperationParameter::Int) {
      return static_cast<Decayed>(std::get<std::int64_t>(value));
    } else if constexpr (kind == OperationParameter::Float) {
      return static_cast<Decayed>(std::get<double>(value));
    } else if constexpr (kind == OperationParameter::String) {
      return Decayed(std::get<std::string>(value));
    } else if constexpr (kind == OperationParameter::ObjectReference) {
      return dynamic_cast<Decayed>(std::get<Ref<Object>>(value).Get());
    } else {
      throw std::logic_error("this operation takes only a pass-through argument");
    }
  }
};

}  // namespace Detail

// What the registry knows about one type.
class TypeInfo {
 public:
  const std::string& Name() const { return name_; }
  std::type_index Type() const { return type_; }
  bool IsComponent() const { return isComponent_; }

  // A new default-constructed instance, as its own type; free it with DestroyRaw.
  void* CreateRaw() const { return create_(); }
  void DestroyRaw(void* object) const { destroy_(object); }
  // Reads designer-set fields into an instance from CreateRaw, when the type has a
  // Deserialize(const FieldReader&) member.
  bool CanDeserialize() const { return static_cast<bool>(deserialize_); }
  void Deserialize(void* object, const FieldReader& fields) const {
    if (deserialize_) deserialize_(object, fields);
  }
  // The instance (from CreateRaw) seen as Base, or null when the type does not derive from it
  // (or, for a type without a root, did not name it when registered). Throws nothing.
  template <class Base>
  Base* Cast(void* object) const;

  template <class C, class R, class... P>
  TypeInfo& Operation(std::string name, R (C::*function)(P...));
  template <class C, class R, class... P>
  TypeInfo& Operation(std::string name, R (C::*function)(P...) const);
  const OperationInfo* FindOperation(std::string_view name) const;

 private:
  friend class TypeRegistry;
  template <class C, class Fn, class... P>
  TypeInfo& AddOperation(std::string name, Fn function);

  std::string name_;
  std::type_index type_ = typeid(void);
  bool isComponent_ = false;
  void* (*create_)() = nullptr;
  void (*destroy_)(void*) = nullptr;
  // Casts go through the one engine root the type derives from (null when it does not), which
  // dynamic_cast can search for the caller's base, or through the bases named at registration.
  Object* (*asObject_)(void*) = nullptr;
  Reflected* (*asReflected_)(void*) = nullptr;
  struct NamedBase {
    std::type_index type;
    void* (*cast)(void*);
  };
  std::vector<NamedBase> namedBases_;
  void (*deserialize_)(void*, const FieldReader&) = nullptr;
  std::map<std::string, OperationInfo, std::less<>> operations_;
};

class TypeRegistry {
 public:
  // The process's registry. Types are engine reflection, registered once at start-up.
  static TypeRegistry& Instance();

  // Bases: what a type that is neither an Object nor Reflected is asked as (see above).
  template <class T, class... Bases>
  TypeInfo& Register(std::string name);
  // Registers a named operation on T (by default the class the member function belongs to,
  // which must be registered already).
  template <class T = void, class C, class R, class... P>
  void RegisterOperation(std::string name, R (C::*function)(P...));
  template <class T = void, class C, class R, class... P>
  void RegisterOperation(std::string name, R (C::*function)(P...) const);

  const TypeInfo* Find(std::string_view name) const;
  const TypeInfo* Find(std::type_index type) const;
  template <class T>
  const TypeInfo* Find() const {
    auto it = byType_.find(std::type_index(typeid(T)));
    return it == byType_.end() ? nullptr : it->second;
  }
  // The registered name of T, or its C++ name when T is not registered.
  template <class T>
  std::string NameOf() const {
    const TypeInfo* info = Find<T>();
    return info ? info->Name() : CppName(typeid(T));
  }
  // The readable C++ name of a type, for messages.
  static std::string CppName(const std::type_info& type);

  // The operation a wired binding names: registered on the named type, or else on any
  // registered type the component is (an operation declared on a base class).
  const OperationInfo* FindOperation(Component& component, std::string_view typeName,
                                     std::string_view operation) const;

  // A new instance of the named type seen as Base; null when the name is unknown or the type
  // does not derive from Base.
  template <class Base>
  std::unique_ptr<Base> Create(std::string_view name) const;
  template <class Base>
  std::shared_ptr<Base> CreateShared(std::string_view name) const;

 private:
  TypeInfo& RequireForOperations(std::type_index type, const char* cppName);

  std::map<std::string, std::unique_ptr<TypeInfo>, std::less<>> byName_;
  std::unordered_map<std::type_index, TypeInfo*> byType_;
};

// Registers T under its own spelling: ENGINE_REGISTER_TYPE(registry, HealthBar).
#define ENGINE_REGISTER_TYPE(registry, T) (registry).Register<T>(#T)

template <class Base>
Base* TypeInfo::Cast(void* object) const {
  if (!object) return nullptr;
  if (type_ == std::type_index(typeid(Base))) return static_cast<Base*>(object);
  // The registry knows the object's own type and only the caller knows Base. They meet at the
  // root: the object is always of exactly its registered type, so dynamic_cast from the root
  // finds Base when it is a public unambiguous base, with the pointer adjusted. (Throwing the
  // pointer and catching it as Base would find the same, at the cost of a throw, and the
  // unwinder's process-wide lock, for every object a scene builds.)
  if constexpr (std::is_class_v<Base>) {
    if (asObject_) return dynamic_cast<Base*>(asObject_(object));
    if (asReflected_) return dynamic_cast<Base*>(asReflected_(object));
  }
  for (const NamedBase& base : namedBases_) {
    if (base.type == std::type_index(typeid(Base))) return static_cast<Base*>(base.cast(object));
  }
  return nullptr;
}

template <class C, class Fn, class... P>
TypeInfo& TypeInfo::AddOperation(std::string name, Fn function) {
  static_assert(sizeof...(P) <= 1, "operations take at most one argument");
  static_assert(std::is_polymorphic_v<C>, "operations belong to component types");
  using Parameter = Detail::OperationParameterOf<P...>;
  OperationInfo info;
  info.name = name;
  info.parameter = Parameter::kind;
  if constexpr (sizeof...(P) == 1) {
    using D = typename Parameter::Decayed;
    info.parameterType = std::type_index(typeid(D));
    if constexpr (Parameter::kind == OperationParameter::ObjectReference) {
      info.accepts = [](Object* object) { return object && dynamic_cast<D>(object) != nullptr; };
    }
  }
  info.appliesTo = [](Component& component) { return dynamic_cast<C*>(&component) != nullptr; };
  info.invoke = [function](Component& component, const WiredValue& constant, const void* argument) {
    C& self = dynamic_cast<C&>(component);
    if constexpr (sizeof...(P) == 0) {
      (void)constant;
      (void)argument;
      (self.*function)();
    } else {
      using D = typename Parameter::Decayed;
      if (argument) {
        (self.*function)(*static_cast<const D*>(argument));
      } else {
        (self.*function)(Parameter::FromConstant(constant));
      }
    }
  };
  operations_[std::move(name)] = std::move(info);
  return *this;
}

template <class C, class R, class... P>
TypeInfo& TypeInfo::Operation(std::string name, R (C::*function)(P...)) {
  return AddOperation<C, R (C::*)(P...), P...>(std::move(name), function);
}

template <class C, class R, class... P>
TypeInfo& TypeInfo::Operation(std::string name, R (C::*function)(P...) const) {
  return AddOperation<C, R (C::*)(P...) const, P...>(std::move(name), function);
}

template <class T, class... Bases>
TypeInfo& TypeRegistry::Register(std::string name) {
  static_assert(std::is_default_constructible_v<T>, "registered types are built without arguments");
  static_assert((std::is_convertible_v<T*, Bases*> && ...), "the named bases are public, unambiguous bases of T");
  constexpr bool reachesObject = std::is_convertible_v<T*, Object*>;
  constexpr bool reachesReflected = std::is_convertible_v<T*, Reflected*>;
  static_assert(reachesObject || reachesReflected || sizeof...(Bases) > 0 || !std::is_polymorphic_v<T>,
                "a type that is neither an Object nor Reflected is built only as itself unless it names "
                "the bases it is asked as: Register<T, Interface>(name)");
  auto type = std::type_index(typeid(T));
  if (auto it = byName_.find(name); it != byName_.end()) {
    if (it->second->type_ == type) return *it->second;
    throw std::logic_error("The type name '" + name + "' is already registered for another type");
  }
  if (auto it = byType_.find(type); it != byType_.end()) {
    throw std::logic_error("Cannot register '" + name + "': the type is already registered as '" +
                           it->second->name_ + "'");
  }
  auto info = std::make_unique<TypeInfo>();
  info->name_ = name;
  info->type_ = type;
  info->isComponent_ = std::is_base_of_v<Component, T>;
  info->create_ = []() -> void* { return new T(); };
  info->destroy_ = [](void* object) { delete static_cast<T*>(object); };
  if constexpr (reachesObject) {
    info->asObject_ = [](void* object) -> Object* { return static_cast<T*>(object); };
  }
  if constexpr (reachesReflected) {
    info->asReflected_ = [](void* object) -> Reflected* { return static_cast<T*>(object); };
  }
  info->namedBases_ = {TypeInfo::NamedBase{std::type_index(typeid(Bases)), [](void* object) -> void* {
                         return static_cast<Bases*>(static_cast<T*>(object));
                       }}...};
  if constexpr (requires(T& t, const FieldReader& fields) { t.Deserialize(fields); }) {
    info->deserialize_ = [](void* object, const FieldReader& fields) { static_cast<T*>(object)->Deserialize(fields); };
  }
  TypeInfo& added = *info;
  byType_[type] = info.get();
  byName_.emplace(std::move(name), std::move(info));
  return added;
}

template <class T, class C, class R, class... P>
void TypeRegistry::RegisterOperation(std::string name, R (C::*function)(P...)) {
  using Owner = std::conditional_t<std::is_void_v<T>, C, T>;
  RequireForOperations(std::type_index(typeid(Owner)), typeid(Owner).name()).Operation(std::move(name), function);
}

template <class T, class C, class R, class... P>
void TypeRegistry::RegisterOperation(std::string name, R (C::*function)(P...) const) {
  using Owner = std::conditional_t<std::is_void_v<T>, C, T>;
  RequireForOperations(std::type_index(typeid(Owner)), typeid(Owner).name()).Operation(std::move(name), function);
}

template <class Base>
std::unique_ptr<Base> TypeRegistry::Create(std::string_view name) const {
  static_assert(std::has_virtual_destructor_v<Base>, "Create<Base> needs a virtual destructor; use CreateShared");
  const TypeInfo* info = Find(name);
  if (!info) return nullptr;
  void* raw = info->CreateRaw();
  Base* base = info->Cast<Base>(raw);
  if (!base) {
    info->DestroyRaw(raw);
    return nullptr;
  }
  return std::unique_ptr<Base>(base);
}

template <class Base>
std::shared_ptr<Base> TypeRegistry::CreateShared(std::string_view name) const {
  const TypeInfo* info = Find(name);
  if (!info) return nullptr;
  std::shared_ptr<void> holder(info->CreateRaw(), info->destroy_);
  Base* base = info->Cast<Base>(holder.get());
  if (!base) return nullptr;
  return std::shared_ptr<Base>(holder, base);
}

}  // namespace Engine
