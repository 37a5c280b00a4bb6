#pragma once

#include "platform/math/Rect.hpp"

namespace Engine {

enum class ScreenOrientation { Portrait, LandscapeLeft, LandscapeRight };

// The window the game draws into, in pixels. The video driver sets the size when the window
// opens or is resized; tests set it themselves. Main thread only.
class Screen {
 public:
  Screen() = delete;

  static constexpr int kDefaultWidth = 540;
  static constexpr int kDefaultHeight = 960;

  static int width();
  static int height();
  // std::invalid_argument unless both are above 0.
  static void SetResolution(int width, int height);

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
