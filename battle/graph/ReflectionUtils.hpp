#pragma once

#include <concepts>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "battle/graph/GraphTypeRegistry.hpp"
#include "battle/graph/IBehaviorExecuter.hpp"

namespace Vantorel {

class ReflectionUtils {
 public:
  ReflectionUtils() = delete;

  // A new instance of the type that `json` names: {"<full type name>": "<module>"} (only the
  // first member counts). Malformed text, an unknown module or type raise
  // std::invalid_argument; a type that is not a T raises std::invalid_argument too, saying so.
  template <class T>
    requires std::derived_from<T, IBehaviorExecuter>
  static std::unique_ptr<T> FromJsonType(std::string_view json,
                                         const GraphTypeRegistry& registry = GraphTypeRegistry::Default()) {
    std::unique_ptr<IBehaviorExecuter> made = CreateExecuterFromJson(json, registry);
    if (dynamic_cast<T*>(made.get()) != nullptr) {
      // Ownership moves to the typed pointer: release() hands over the object it held.
      return std::unique_ptr<T>(dynamic_cast<T*>(made.release()));
    }
    throw std::invalid_argument("The type named by " + std::string(json) + " is not of the type asked for");
  }

 private:
  static std::unique_ptr<IBehaviorExecuter> CreateExecuterFromJson(std::string_view json,
                                                                    const GraphTypeRegistry& registry);
};

}  // namespace Vantorel
