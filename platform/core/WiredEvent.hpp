#pragma once

#include <typeindex>
#include <typeinfo>
#include <vector>

#include "platform/core/Ref.hpp"
#include "platform/core/TypeRegistry.hpp"

namespace Engine {

class Component;

// One call a wired event makes: an operation of a component in the same scene or template,
// with a constant argument or the event's own argument passed through.
struct WiredBinding {
  Ref<Component> target;
  const OperationInfo* operation = nullptr;
  WiredValue constant;
  bool passArgument = false;
};

// The part of a wired event that does not depend on its argument type.
class WiredEventBase {
 public:
  bool empty() const { return bindings_.empty(); }
  const std::vector<WiredBinding>& bindings() const { return bindings_; }
  void SetBindings(std::vector<WiredBinding> bindings) { bindings_ = std::move(bindings); }

 protected:
  // Calls the bindings in order; a binding whose target was destroyed is skipped. A failing
  // operation's exception reaches the caller, as a direct call's would.
  void InvokeBindings(const void* argument) const;

 private:
  std::vector<WiredBinding> bindings_;
};

// A designer-wired event: an ordered list of operation calls set in a scene or template (see
// the content format). WiredEvent<> takes no argument; WiredEvent<A> passes an A to the
// bindings that ask for the event's argument. An empty event does nothing.
template <class Arg = void>
class WiredEvent : public WiredEventBase {
 public:
  static std::type_index ArgumentType() { return typeid(Arg); }
  void Invoke(const Arg& argument) const { InvokeBindings(&argument); }
};

template <>
class WiredEvent<void> : public WiredEventBase {
 public:
  static std::type_index ArgumentType() { return typeid(void); }
  void Invoke() const { InvokeBindings(nullptr); }
};

}  // namespace Engine
