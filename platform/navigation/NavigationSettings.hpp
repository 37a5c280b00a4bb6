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
  // The most agents the world holds at once; past it an agent is refused. The crowd takes
  // memory for only as many as it has held, so the limit costs nothing until it is used.
  int maxAgents = 512;
  float maxAgentRadius = 2.0f;  // the crowd sizes its neighbour search by the largest agent
  // While more agents than this are in the crowd (20 a side), all of them steer with a cheaper
  // avoidance: fewer velocity samples, a shorter look around, none for an agent at rest. At or
  // below it they steer as finely as Detour can. 0 keeps the fine avoidance at any size.
  int crowdedAgents = 40;
};

}  // namespace Engine
