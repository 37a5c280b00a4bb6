/*
 * Answers lookups over what the registration templates stored: types by registered name or by C++
 * type, and operations by name. byName_ owns the TypeInfo records and byType_ points at the same
 * ones, so both Find overloads return the same pointer for one type, and callers must not free it.
 */
#include "platform/core/TypeRegistry.hpp"

#include <cxxabi.h>

#include <cstdlib>

namespace Engine {

TypeRegistry& TypeRegistry::Instance() {
  static TypeRegistry registry;
  return registry;
}

std::string TypeRegistry::CppName(const std::type_info& type) {
  int status = 0;
  // The demangled text is allocated with malloc, so it is copied into name before std::free. On
  // failure the raw name is used, and freeing null does nothing.
  char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string name = status == 0 && readable ? readable : type.name();
  std::free(readable);
  return name;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second.get();
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const {
  auto it = byType_.find(type);
  return it == byType_.end() ? nullptr : it->second;
}

const OperationInfo* TypeRegistry::FindOperation(Component& component, std::string_view typeName,
                                                 std::string_view operation) const {
  if (const TypeInfo* named = Find(typeName)) {
    const OperationInfo* found = named->FindOperation(operation);
    if (found && found->appliesTo(component)) return found;
  }
  // The map is ordered by name, so if several registered types offer this operation and fit the
  // component, the alphabetically first one wins.
  for (auto& [name, info] : byName_) {
    const OperationInfo* found = info->FindOperation(operation);
    if (found && found->appliesTo(component)) return found;
  }
  return nullptr;
}

TypeInfo& TypeRegistry::RequireForOperations(std::type_index type, const char* cppName) {
  auto it = byType_.find(type);
  if (it == byType_.end()) {
    throw std::logic_error(std::string("Register the type before its operations: ") + cppName);
  }
  return *it->second;
}

const OperationInfo* TypeInfo::FindOperation(std::string_view name) const {
  auto it = operations_.find(name);
  return it == operations_.end() ? nullptr : &it->second;
}

}  // namespace Engine
