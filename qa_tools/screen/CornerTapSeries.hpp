#pragma once

#include "platform/core/Vector.hpp"

namespace QATools {

// Three taps in the screen's corners within a time window: the gesture that shows and hides
// the tester tools on a device without a keyboard.
class CornerTapSeries {
 public:
  // Share of the screen's width and height that the corner bands take.
  float cornerTolerance = 0.1f;
  // Seconds of game time within which the three taps must fall.
  float timeWindow = 0.5f;
  float firstTouchTimeStamp = 0;
  int touchCount = 0;

  // Pixels, origin at the bottom left; any of the four corners.
  bool IsPositionInCorner(Engine::Vector2 position, float screenWidth, float screenHeight) const;
  // A tap in a corner at game time `now`: true when it is the third of its series (which then ends).
  bool RegisterCornerTouch(float now);
  void ResetCount();
};

}  // namespace QATools
