#pragma once

#include "platform/core/Rect.hpp"

namespace Engine {

enum class ScreenOrientation { Portrait, LandscapeLeft, LandscapeRight };

// The part of the window the game draws into, in pixels: the screen every canvas, camera and
// pointer position of the game is measured in. The video driver sets it from the window's
// size when the window opens or is resized; tests set it themselves. Main thread only.
//
// The game is laid out for a phone held upright. A window wider than the widest such device
// (a tablet at 3:4) would spread that layout sideways and push its height off the window, so
// there the game keeps to a centred column of 3:4 across the window's full height and the rest
// of the window shows bars (pillarboxing). Narrower windows, down to the tallest phones, are the
// game's screen themselves: the canvas scalers and the camera fit the layout into them.
class Screen {
 public:
  Screen() = delete;

  static constexpr int kDefaultWidth = 540;
  static constexpr int kDefaultHeight = 960;
  // Width over height of the widest window the game fills; wider ones get side bars.
  static constexpr float kWidestAspect = 3.0f / 4.0f;

  static int width();
  static int height();
  // The game's screen is exactly this: the window and the drawn area are one (tests, and a
  // device whose screen the game fills). std::invalid_argument unless both are above 0.
  static void SetResolution(int width, int height);

  // The window is this big, in pixels: the game's screen becomes the part of it the game draws
  // in (the whole window, or the centred column of a window wider than kWidestAspect).
  // std::invalid_argument unless both are above 0.
  static void SetWindowSize(int width, int height);
  static int windowWidth();
  static int windowHeight();
  // Where the game's screen lies in the window, in window pixels from the lower-left corner.
  static Rect viewport();
  // A point in window pixels (lower-left origin) as a point of the game's screen; a point in a
  // bar lands outside 0..width.
  static Vector2 WindowToScreen(Vector2 windowPoint);
  // Whether a window point lies on the game's screen rather than on a bar.
  static bool ShowsGameAt(Vector2 windowPoint);

  // Portrait while the window is at least as tall as wide, LandscapeLeft otherwise, unless an
  // orientation was set (a device that reports which way it is turned).
  static ScreenOrientation orientation();
  static void SetOrientation(ScreenOrientation orientation);
  static void ClearOrientation();

  // The part of the window no notch or rounded corner covers: the whole window unless set.
  static Rect safeArea();
  static void SetSafeArea(Rect area);
  static void ClearSafeArea();

  // False on the desktop; the game's layout helpers ask it, tests set it.
  static bool isMobilePlatform();
  static void SetMobilePlatform(bool mobile);

  // Back to a 540 × 960 desktop window with nothing set.
  static void Reset();
};

}  // namespace Engine
