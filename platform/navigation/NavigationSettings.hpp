#pragma once

namespace Engine {

// Where agents may be placed and sent on the game's XY plane, and the crowd's capacity. The
// walkable mesh reaches maxAgentRadius further on every side, so agents pushed by others near a
// bound can end up slightly outside it.
struct NavigationSettings {
  float minX = -50.0f;
  float minY = -50.0f;
  float maxX = 50.0f;
  float maxY = 50.0f;
  int maxAgents = 128;          // battles are at most 50 against 50
  float maxAgentRadius = 2.0f;  // the crowd sizes its neighbour search by the largest agent
};

}  // namespace Engine
