#include "platform/navigation/FlatNavMesh.hpp"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Engine {

namespace {

// Detour stores vertices as 16-bit cell counts; the larger side gets this many cells so that the
// corners land within a tiny fraction of a unit of the requested rectangle.
constexpr float kCellsAlongLargerSide = 60000.0f;
// Marks an unused vertex slot, and (as a neighbour) an outer edge: a wall.
constexpr unsigned short kNoIndex = 0xffff;
constexpr int kVertsPerPoly = 6;

}  // namespace

void NavMeshDeleter::operator()(dtNavMesh* mesh) const { dtFreeNavMesh(mesh); }

NavMeshPtr BuildFlatNavMesh(float minX, float minY, float maxX, float maxY) {
  const float width = maxX - minX;
  const float depth = maxY - minY;
  const float cellSize = std::max(width, depth) / kCellsAlongLargerSide;
  // Rounded up so the polygon never falls short of the requested rectangle.
  const auto cellsX = static_cast<unsigned short>(std::min(65534.0f, std::ceil(width / cellSize)));
  const auto cellsZ = static_cast<unsigned short>(std::min(65534.0f, std::ceil(depth / cellSize)));

  // Corners in Detour's winding (clockwise seen from +Y), which makes the edges face inwards.
  const unsigned short verts[] = {0, 0, 0, 0, 0, cellsZ, cellsX, 0, cellsZ, cellsX, 0, 0};
  unsigned short poly[2 * kVertsPerPoly];
  std::fill(std::begin(poly), std::end(poly), kNoIndex);
  for (unsigned short i = 0; i < 4; ++i) poly[i] = i;
  const unsigned short flags[] = {1};
  const unsigned char areas[] = {0};

  dtNavMeshCreateParams params{};
  params.verts = verts;
  params.vertCount = 4;
  params.polys = poly;
  params.polyFlags = flags;
  params.polyAreas = areas;
  params.polyCount = 1;
  params.nvp = kVertsPerPoly;
  params.bmin[0] = minX;
  params.bmin[1] = 0.0f;
  params.bmin[2] = minY;
  params.bmax[0] = minX + cellsX * cellSize;
  params.bmax[1] = 1.0f;
  params.bmax[2] = minY + cellsZ * cellSize;
  params.walkableHeight = 2.0f;
  params.walkableRadius = 0.0f;
  params.walkableClimb = 0.5f;
  params.cs = cellSize;
  params.ch = 0.1f;
  params.buildBvTree = true;

  unsigned char* data = nullptr;
  int size = 0;
  if (!dtCreateNavMeshData(&params, &data, &size)) {
    throw std::runtime_error("NavigationWorld: Detour could not build the navmesh data");
  }
  NavMeshPtr mesh(dtAllocNavMesh());
  if (!mesh) {
    dtFree(data);
    throw std::runtime_error("NavigationWorld: out of memory for the navmesh");
  }
  // With DT_TILE_FREE_DATA the mesh owns the data, but only once init succeeded.
  if (dtStatusFailed(mesh->init(data, size, DT_TILE_FREE_DATA))) {
    dtFree(data);
    throw std::runtime_error("NavigationWorld: Detour could not initialise the navmesh");
  }
  return mesh;
}

}  // namespace Engine
