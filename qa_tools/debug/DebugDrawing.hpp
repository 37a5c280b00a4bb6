#pragma once

#include <optional>
#include <vector>

#include "platform/core/Vector.hpp"

namespace QATools {

struct DebugColor {
  float r = 0, g = 0, b = 1, a = 1;
  bool operator==(const DebugColor&) const = default;
};

// One debug line: visible for `duration` seconds of game time in development views.
struct DebugLine {
  Engine::Vector3 start, end;
  DebugColor color;
  float duration = 0.1f;
};

// Simple shapes drawn with the engine's debug lines (Engine::DebugLines), in the plane z = 0
// unless a point has its own z: a development build shows them over the world for their
// duration, then drops them; other builds draw and keep nothing.
class DebugDrawing {
 public:
  static constexpr float DefaultSize = 0.1f;
  static constexpr float DefaultDuration = 0.1f;
  static constexpr DebugColor DefaultColor{0, 0, 1, 1};

  static void DrawPerpendicularOffsetLine(Engine::Vector2 start, Engine::Vector2 end, float offset = 0.1f,
                                          std::optional<DebugColor> color = std::nullopt,
                                          float duration = DefaultDuration);
  static void DrawCross(Engine::Vector2 position, float size = DefaultSize, std::optional<DebugColor> color = std::nullopt,
                        float duration = DefaultDuration, bool tilt = false);
  static void DrawArrow(Engine::Vector2 start, Engine::Vector2 end, float size = DefaultSize,
                        std::optional<DebugColor> color = std::nullopt, float duration = DefaultDuration);
  static void DrawCircle(Engine::Vector3 pos, float radius, std::optional<DebugColor> color = std::nullopt,
                         float duration = DefaultDuration, bool drawCenter = false);

  // The unit perpendicular (−d.y, d.x) / |d| of the segment, or (0, 0) when it has no length.
  static Engine::Vector2 Perpendicular(Engine::Vector2 start, Engine::Vector2 end);

  // The lines still shown, oldest first.
  static std::vector<DebugLine> Lines();
  static void ClearLines();

 private:
  static void Line(Engine::Vector3 start, Engine::Vector3 end, std::optional<DebugColor> color, float duration);
};

}  // namespace QATools
