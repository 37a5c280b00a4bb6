/*
 * Collects timed debug lines per thread and turns them into screen-space quads of constant pixel
 * width. Add stores a line with its expiry time, Draw emits the quads and marks the lines drawn,
 * and Expire drops those both drawn and past their time. A line of duration 0 therefore survives
 * Expire until it has been drawn once.
 */
#include "platform/render/DebugLines.hpp"
#include "platform/BuildFeatures.hpp"

#include <algorithm>
#include <cmath>

#include "platform/loop/Time.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/ScreenProjection.hpp"

namespace Engine {
namespace {

std::vector<DebugLines::Line>& Lines() {
  thread_local std::vector<DebugLines::Line> lines;
  return lines;
}

}  // namespace

bool DebugLines::Enabled() {
#ifdef VANTOREL_DEV_TOOLS
  return true;
#else
  return false;
#endif
}

void DebugLines::Add(Vector3 start, Vector3 end, Color color, float duration) {
  // The negated comparison also turns away NaN.
  if (!Enabled() || !(duration >= 0.0f) || !std::isfinite(duration)) return;
  std::vector<Line>& lines = Lines();
  const double now = Time::timeAsDouble();
  // Lines whose time ran out without a frame drawn (headless) go here as well.
  std::erase_if(lines, [now](const Line& line) { return line.expiresAt < now; });
  // At the limit the oldest line makes room for the new one.
  if (lines.size() >= kMaxLines) lines.erase(lines.begin());
  lines.push_back({start, end, color, duration, now + duration, false});
}

const std::vector<DebugLines::Line>& DebugLines::Live() { return Lines(); }

void DebugLines::Clear() { Lines().clear(); }

void DebugLines::Expire(double now) {
  std::erase_if(Lines(), [now](const Line& line) { return line.drawn && line.expiresAt < now; });
}

void DebugLines::MarkDrawn() {
  for (Line& line : Lines()) line.drawn = true;
}

void DebugLines::Draw(const Camera& camera, DrawList& list) {
  const ScreenProjection projection = ScreenProjection::Of(camera);
  for (Line& line : Lines()) {
    line.drawn = true;
    const Vector3 a = projection.Apply(line.start);
    const Vector3 b = projection.Apply(line.end);
    const float dx = b.x - a.x, dy = b.y - a.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    // A line of no length on screen still shows as a dot of the line's width.
    const Vector2 along = length > 1e-4f ? Vector2{dx / length, dy / length} : Vector2{1, 0};
    const float half = kWidthPixels / 2;
    const Vector2 side{-along.y * half, along.x * half};
    // Both ends are extended by half the width, which gives the dot its length. A line from (10,
    // 10) to (20, 10) at width 2 covers x 9 to 21 and y 9 to 11.
    const Vector2 from{a.x - along.x * half, a.y - along.y * half};
    const Vector2 to{b.x + along.x * half, b.y + along.y * half};
    DrawCommand command;
    command.kind = DrawKind::Quad;
    command.corners = {Vector2{from.x - side.x, from.y - side.y}, Vector2{to.x - side.x, to.y - side.y},
                       Vector2{to.x + side.x, to.y + side.y}, Vector2{from.x + side.x, from.y + side.y}};
    command.color = line.color;
    list.Add(std::move(command));
  }
}

}  // namespace Engine
