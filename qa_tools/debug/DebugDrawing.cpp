/*
 * Builds simple shapes out of single line segments and hands them to the engine's debug line
 * store. Each shape ends up in Line, which fills in the default colour and adds the segment; Lines
 * reads the live segments back in this module's own type. Nothing is stored here, so ClearLines
 * empties the engine's store, including lines added by other code.
 */
#include "qa_tools/debug/DebugDrawing.hpp"

#include <cmath>
#include <numbers>

#include "platform/render/DebugLines.hpp"

namespace QATools {
namespace {

Engine::Vector3 At(Engine::Vector2 point) { return {point.x, point.y, 0}; }

}  // namespace

std::vector<DebugLine> DebugDrawing::Lines() {
  std::vector<DebugLine> lines;
  for (const Engine::DebugLines::Line& line : Engine::DebugLines::Live()) {
    lines.push_back({line.start, line.end, {line.color.r, line.color.g, line.color.b, line.color.a}, line.duration});
  }
  return lines;
}

void DebugDrawing::ClearLines() { Engine::DebugLines::Clear(); }

void DebugDrawing::Line(Engine::Vector3 start, Engine::Vector3 end, std::optional<DebugColor> color, float duration) {
  const DebugColor c = color.value_or(DefaultColor);
  Engine::DebugLines::Add(start, end, Engine::Color{c.r, c.g, c.b, c.a}, duration);
}

Engine::Vector2 DebugDrawing::Perpendicular(Engine::Vector2 start, Engine::Vector2 end) {
  const float dx = end.x - start.x, dy = end.y - start.y;
  const float length = std::sqrt(dx * dx + dy * dy);
  // Guards the division below: a segment this short has no usable direction, so callers get a zero
  // offset instead of infinite or undefined coordinates.
  if (length <= 0.00001f) return {0, 0};
  // A quarter turn counter-clockwise: from (0, 0) to (2, 0) the result is (0, 1), to the left of
  // the direction of travel.
  return {-dy / length, dx / length};
}

// A positive offset moves the line to the left of its direction, a negative one to the right. A
// segment without length is drawn unshifted.
void DebugDrawing::DrawPerpendicularOffsetLine(Engine::Vector2 start, Engine::Vector2 end, float offset,
                                               std::optional<DebugColor> color, float duration) {
  const Engine::Vector2 n = Perpendicular(start, end);
  Line(At({start.x + n.x * offset, start.y + n.y * offset}), At({end.x + n.x * offset, end.y + n.y * offset}), color,
       duration);
}

// The size is measured from the centre, so an upright cross of size 0.1 is 0.2 wide; tilted, its
// ends are the corners of that square.
void DebugDrawing::DrawCross(Engine::Vector2 position, float size, std::optional<DebugColor> color, float duration,
                             bool tilt) {
  const float x = position.x, y = position.y;
  if (tilt) {
    Line(At({x + size, y - size}), At({x - size, y + size}), color, duration);
    Line(At({x + size, y + size}), At({x - size, y - size}), color, duration);
  } else {
    Line(At({x, y - size}), At({x, y + size}), color, duration);
    Line(At({x + size, y}), At({x - size, y}), color, duration);
  }
}

void DebugDrawing::DrawArrow(Engine::Vector2 start, Engine::Vector2 end, float size, std::optional<DebugColor> color,
                             float duration) {
  const Engine::Vector2 n = Perpendicular(start, end);
  Line(At(start), At(end), color, duration);
  Line(At(end), At({end.x - n.x * size, end.y - n.y * size}), color, duration);
  Line(At(end), At({end.x + n.x * size, end.y + n.y * size}), color, duration);
}

void DebugDrawing::DrawCircle(Engine::Vector3 pos, float radius, std::optional<DebugColor> color, float duration,
                              bool drawCenter) {
  auto corner = [&](int i, float r) {
    // Corners run clockwise in steps of 36 degrees, so corner 10 falls on corner 0 again and the
    // ten sides close.
    const double angle = -i * 36.0 * std::numbers::pi / 180.0;
    return Engine::Vector3{pos.x + r * static_cast<float>(std::cos(angle)), pos.y + r * static_cast<float>(std::sin(angle)),
                           pos.z};
  };
  for (int i = 0; i < 10; ++i) Line(corner(i, radius), corner(i + 1, radius), color, duration);
  // The centre mark is a tiny circle of its own; passing false here ends the recursion after one
  // level.
  if (drawCenter) DrawCircle(pos, 0.01f, color, duration, false);
}

}  // namespace QATools
