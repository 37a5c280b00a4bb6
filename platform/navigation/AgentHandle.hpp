#pragma once

#include <cstdint>

namespace Engine {

// Names one agent of a NavigationWorld. The generation makes a handle kept after its agent was
// removed read as unknown instead of reaching whichever agent reused the slot.
struct AgentHandle {
  int32_t slot = -1;
  uint32_t generation = 0;

  // True for a handle Add returned; says nothing about whether the agent still exists
  // (NavigationWorld::Contains does).
  bool IsSet() const { return slot >= 0; }
  friend bool operator==(const AgentHandle&, const AgentHandle&) = default;
};

}  // namespace Engine
