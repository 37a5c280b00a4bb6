#include "platform/core/WiredEvent.hpp"

#include "platform/core/Component.hpp"

namespace Engine {

void WiredEventBase::InvokeBindings(const void* argument) const {
  // An operation may rewire this very event; run the list as it was when raised.
  std::vector<WiredBinding> snapshot = bindings_;
  for (const auto& binding : snapshot) {
    Component* target = binding.target.Get();
    if (!target || !binding.operation) continue;
    binding.operation->invoke(*target, binding.constant, binding.passArgument ? argument : nullptr);
  }
}

}  // namespace Engine
