#pragma once

#include <concepts>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "battle/graph/BehaviorData.hpp"
#include "battle/graph/IBehaviorExecuter.hpp"

namespace Vantorel {

// Makes graph tasks and node executers from the type names stored in graph assets (C++ has no
// reflection to find a type by its name). Tasks are found by their full type name alone, as a
// node's task list stores them; executers by the module and full type name of a node's
// executer JSON.
//
// Registration is explicit, from a registration function that start-up and tests call, rather
// than by static objects, because the linker drops unreferenced objects of a static library.
// Used on the main thread only.
class GraphTypeRegistry {
 public:
  // The module of this runtime's own executers, "SelectorNodeExecuter" and "SequenceNodeExecuter".
  static constexpr std::string_view BehaviourGraphModule = "Vantorel.BehaviourGraph";

  // A registry that knows the two built-in executers.
  GraphTypeRegistry();

  // The registry graphs are built with unless the builder passes another.
  static GraphTypeRegistry& Default();

  // A name may be registered once; registering it again raises std::invalid_argument.
  template <class TTask>
    requires std::derived_from<TTask, BehaviorData> && std::default_initializable<TTask>
  // NOLINTNEXTLINE(performance-unnecessary-value-param): it is moved on; the check misses moves in templates
  void RegisterTask(std::string fullTypeName) {
    AddTask(std::move(fullTypeName), [] { return std::unique_ptr<BehaviorData>(new TTask()); });
  }

  template <class TExecuter>
    requires std::derived_from<TExecuter, IBehaviorExecuter> && std::default_initializable<TExecuter>
  // NOLINTNEXTLINE(performance-unnecessary-value-param): it is moved on; the check misses moves in templates
  void RegisterExecuter(const std::string& moduleName, std::string fullTypeName) {
    AddExecuter(moduleName, std::move(fullTypeName),
                [] { return std::unique_ptr<IBehaviorExecuter>(new TExecuter()); });
  }

  bool HasTask(std::string_view fullTypeName) const;

  // A new instance; an unknown name raises std::invalid_argument.
  std::unique_ptr<BehaviorData> CreateTask(std::string_view fullTypeName) const;
  // A new instance; an unknown module or a type the module does not have raises
  // std::invalid_argument.
  std::unique_ptr<IBehaviorExecuter> CreateExecuter(std::string_view moduleName, std::string_view fullTypeName) const;

 private:
  using TaskFactory = std::function<std::unique_ptr<BehaviorData>()>;
  using ExecuterFactory = std::function<std::unique_ptr<IBehaviorExecuter>()>;

  void AddTask(std::string fullTypeName, TaskFactory factory);
  void AddExecuter(const std::string& moduleName, std::string fullTypeName, ExecuterFactory factory);

  std::map<std::string, TaskFactory, std::less<>> tasks_;
  std::map<std::string, std::map<std::string, ExecuterFactory, std::less<>>, std::less<>> executers_;
};

}  // namespace Vantorel
