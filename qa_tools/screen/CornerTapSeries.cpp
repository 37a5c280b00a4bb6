/*
 * Detects three quick corner taps.
 */
#include "qa_tools/screen/CornerTapSeries.hpp"

namespace QATools {

bool CornerTapSeries::IsPositionInCorner(Engine::Vector2 position, float screenWidth, float screenHeight) const {
  // With a tolerance of 0.1 and a width of 1000, x must be at most 100 or at least 900.
  const bool nearSide = position.x <= cornerTolerance * screenWidth || position.x >= (1 - cornerTolerance) * screenWidth;
  const bool nearEdge = position.y <= cornerTolerance * screenHeight || position.y >= (1 - cornerTolerance) * screenHeight;
  return nearSide && nearEdge;
}

bool CornerTapSeries::RegisterCornerTouch(float now) {
  // The window counts from the first tap: taps at 10.0, 10.2 and 10.4 complete a series, but one
  // at 10.6 starts a new one.
  if (now - firstTouchTimeStamp > timeWindow) {
    firstTouchTimeStamp = now;
    touchCount = 1;
    return false;
  }
  if (++touchCount < 3) return false;
  ResetCount();
  return true;
}

void CornerTapSeries::ResetCount() {
  firstTouchTimeStamp = 0;
  touchCount = 0;
}

}  // namespace QATools
