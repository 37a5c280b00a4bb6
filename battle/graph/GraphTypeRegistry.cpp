/*
 * Maps stored type names to factories and calls them to make fresh tasks and executers. The
 * register templates in the header wrap a type in a factory and end in AddTask or AddExecuter;
 * building a graph then uses CreateTask and CreateExecuter, which raise std::invalid_argument for
 * names that were not registered. Types must therefore be registered before a graph that names
 * them is built.
 */
#include "battle/graph/GraphTypeRegistry.hpp"

#include <stdexcept>
#include <utility>

#include "battle/graph/SelectorNodeExecuter.hpp"
#include "battle/graph/SequenceNodeExecuter.hpp"

namespace Vantorel {

GraphTypeRegistry::GraphTypeRegistry() {
  RegisterExecuter<SelectorNodeExecuter>(std::string(BehaviourGraphModule), "SelectorNodeExecuter");
  RegisterExecuter<SequenceNodeExecuter>(std::string(BehaviourGraphModule), "SequenceNodeExecuter");
}

GraphTypeRegistry& GraphTypeRegistry::Default() {
  // Constructed on the first call and shared by all callers, so a type registered through this
  // reference is known to every later build that uses the default.
  static GraphTypeRegistry registry;
  return registry;
}

void GraphTypeRegistry::AddTask(std::string fullTypeName, TaskFactory factory) {
  if (fullTypeName.empty()) throw std::invalid_argument("A graph task type needs a name");
  // Checked explicitly because emplace would silently keep the first factory and drop the new one.
  if (tasks_.contains(fullTypeName)) {
    throw std::invalid_argument("The graph task type '" + fullTypeName + "' is already registered");
  }
  tasks_.emplace(std::move(fullTypeName), std::move(factory));
}

void GraphTypeRegistry::AddExecuter(const std::string& moduleName, std::string fullTypeName, ExecuterFactory factory) {
  if (moduleName.empty() || fullTypeName.empty()) {
    throw std::invalid_argument("A node executer type needs a module and a name");
  }
  // Creates the module's map on its first executer. The same type name may appear in two modules,
  // as duplicates are looked for within one module only.
  auto& module = executers_[moduleName];
  if (module.contains(fullTypeName)) {
    throw std::invalid_argument("The node executer type '" + fullTypeName + "' of module '" + moduleName +
                                "' is already registered");
  }
  module.emplace(std::move(fullTypeName), std::move(factory));
}

bool GraphTypeRegistry::HasTask(std::string_view fullTypeName) const { return tasks_.contains(fullTypeName); }

std::unique_ptr<BehaviorData> GraphTypeRegistry::CreateTask(std::string_view fullTypeName) const {
  auto it = tasks_.find(fullTypeName);
  if (it == tasks_.end()) {
    throw std::invalid_argument("Unknown graph task type '" + std::string(fullTypeName) + "'");
  }
  std::unique_ptr<BehaviorData> task = it->second();
  // Taken from the map key rather than the argument, which is a view whose text may not outlast
  // the call.
  task->typeName_ = it->first;
  return task;
}

std::unique_ptr<IBehaviorExecuter> GraphTypeRegistry::CreateExecuter(std::string_view moduleName,
                                                                     std::string_view fullTypeName) const {
  // Looked up in two steps so that the error tells an unknown module from a type missing in a
  // known one.
  auto module = executers_.find(moduleName);
  if (module == executers_.end()) {
    throw std::invalid_argument("Unknown module '" + std::string(moduleName) + "' for the node executer type '" +
                                std::string(fullTypeName) + "'");
  }
  auto it = module->second.find(fullTypeName);
  if (it == module->second.end()) {
    throw std::invalid_argument("The module '" + std::string(moduleName) + "' has no node executer type '" +
                                std::string(fullTypeName) + "'");
  }
  return it->second();
}

}  // namespace Vantorel
