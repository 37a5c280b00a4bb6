#pragma once

#include "platform/core/Vector.hpp"

namespace Engine {

// An agent's starting state. Every value except the position can be changed later.
struct AgentParams {
  Vector3 position{};            // (x, y) inside the world's bounds; z is ignored
  float radius = 0.5f;           // 0..maxAgentRadius
  float speed = 3.5f;            // units per second, >= 0
  float acceleration = 8.0f;     // units per second squared, >= 0; also the braking rate
  float stoppingDistance = 0.0f; // the agent stops this far from its destination
  bool avoidance = true;         // steer around other agents and keep apart from them
  bool enabled = true;           // a disabled agent stays where it is and others ignore it
};

}  // namespace Engine
