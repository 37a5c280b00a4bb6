#pragma once

namespace Vantorel {

// The 2D and 3D vectors of the graph asset format (editor positions, vector-typed task fields).
// Kept here so that the graph runtime needs nothing but the engine's async layer.
struct GraphVector2 {
  float x = 0.0f;
  float y = 0.0f;
  friend bool operator==(const GraphVector2&, const GraphVector2&) = default;
};

struct GraphVector3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  friend bool operator==(const GraphVector3&, const GraphVector3&) = default;
};

}  // namespace Vantorel
