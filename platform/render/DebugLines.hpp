#pragma once

#include <vector>

#include "platform/core/Vector.hpp"
#include "platform/math/Color.hpp"
#include "platform/render/DrawList.hpp"

namespace Engine {

class Camera;

// World-space lines a developer draws to see what code does (an aim, a range, a path). Each
// stays visible for its duration in seconds of game time (a paused game keeps showing it) and
// at least for the next frame drawn, so a line of duration 0 is seen once. Development builds
// draw them over the world and under the canvases, two pixels wide, through the main camera;
// other builds keep none. Lines whose time is up are dropped every frame, drawn or not, so a
// headless run does not gather them. Main thread only.
class DebugLines {
 public:
  DebugLines() = delete;

  struct Line {
    Vector3 start;
    Vector3 end;
    Color color;
    float duration = 0;
    double expiresAt = 0;  // game time
    bool drawn = false;
  };

  static constexpr float kWidthPixels = 2.0f;
  // A bound against code that draws every frame with a long duration; the oldest go first.
  static constexpr size_t kMaxLines = 10000;

  // Whether this build shows debug lines at all.
  static bool Enabled();
  // Ignored in builds without debug lines, and for a duration that is negative or not a number.
  static void Add(Vector3 start, Vector3 end, Color color, float duration);
  // The lines not yet expired, oldest first.
  static const std::vector<Line>& Live();
  static void Clear();

  // Drops the lines whose time is up at game time `now` and that have been drawn once.
  static void Expire(double now);
  // Appends a quad per live line as the camera sees it, and marks them drawn.
  static void Draw(const Camera& camera, DrawList& list);
  // Marks the live lines drawn without drawing them: a frame whose list nobody builds.
  static void MarkDrawn();
};

}  // namespace Engine
