#include "qa_tools/debug/DebugDrawing.hpp"

#include <cmath>
#include <numbers>

namespace QATools {
namespace {

std::vector<DebugLine>& Drawn() {
  static std::vector<DebugLine> lines;
  return lines;
}

// Enough for a few seconds of drawing every frame; older lines have long expired by then.
constexpr std::size_t kMaxKeptLines = 10000;

Engine::Vector3 At(Engine::Vector2 point) { return {point.x, point.y, 0}; }

}  // namespace

const std::vector<DebugLine>& DebugDrawing::Lines() { return Drawn(); }
void DebugDrawing::ClearLines() { Drawn().clear(); }

void DebugDrawing::Line(Engine::Vector3 start, Engine::Vector3 end, std::optional<DebugColor> color, float duration) {
  if (Drawn().size() >= kMaxKeptLines) Drawn().erase(Drawn().begin());
  Drawn().push_back({start, end, color.value_or(DefaultColor), duration});
}

Engine::Vector2 DebugDrawing::Perpendicular(Engine::Vector2 start, Engine::Vector2 end) {
  const float dx = end.x - start.x, dy = end.y - start.y;
  const float length = std::sqrt(dx * dx + dy * dy);
  if (length <= 0.00001f) return {0, 0};
  return {-dy / length, dx / length};
}

void DebugDrawing::DrawPerpendicularOffsetLine(Engine::Vector2 start, Engine::Vector2 end, float offset,
                                               std::optional<DebugColor> color, float duration) {
  const Engine::Vector2 n = Perpendicular(start, end);
  Line(At({start.x + n.x * offset, start.y + n.y * offset}), At({end.x + n.x * offset, end.y + n.y * offset}), color,
       duration);
}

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
    const double angle = -i * 36.0 * std::numbers::pi / 180.0;
    return Engine::Vector3{pos.x + r * static_cast<float>(std::cos(angle)), pos.y + r * static_cast<float>(std::sin(angle)),
                           pos.z};
  };
  for (int i = 0; i < 10; ++i) Line(corner(i, radius), corner(i + 1, radius), color, duration);
  if (drawCenter) DrawCircle(pos, 0.01f, color, duration, false);
}

}  // namespace QATools
