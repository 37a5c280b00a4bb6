#pragma once

#include <memory>

class dtNavMesh;

namespace Engine {

struct NavMeshDeleter {
  void operator()(dtNavMesh* mesh) const;
};
using NavMeshPtr = std::unique_ptr<dtNavMesh, NavMeshDeleter>;

// A navmesh of one rectangular polygon, built in memory, that covers at least the rectangle
// [minX, maxX] x [minY, maxY] of the game plane. Game (x, y) is Detour (x, 0, y). The game's
// battlefield has no obstacles, so one convex polygon is the whole walkable area and every path
// over it is the straight line. Throws std::runtime_error when Detour refuses the data.
NavMeshPtr BuildFlatNavMesh(float minX, float minY, float maxX, float maxY);

}  // namespace Engine
