#pragma once

#include <functional>
#include <string>

#include "platform/render/PngEncoding.hpp"

namespace Engine {

// The development overlay a window back-end draws over the game's frame (the tester panel):
// shown or hidden by the player (F1 on the keyboard), drawn by a function the tools set. The
// back-end gives the overlay the pointer and keys it wants while it is shown. Main thread only.
class DebugOverlay {
 public:
  DebugOverlay() = delete;

  // Called once a frame while the overlay is shown, between the start and the end of its UI
  // frame; none: nothing is drawn.
  static void SetDrawFunction(std::function<void()> draw);
  static const std::function<void()>& DrawFunction();

  static bool IsVisible();
  static void SetVisible(bool visible);
  static void Toggle() { SetVisible(!IsVisible()); }
};

// The game's own frame as PNG bytes, without the overlay: offered by a back-end that draws
// pixels while it runs. Main thread only.
class ScreenCapture {
 public:
  ScreenCapture() = delete;
  using Capturer = std::function<bool(std::string& png, std::string& error)>;

  // The frame's pixels, read back from what the back-end drew (its render target).
  using PixelReader = std::function<bool(ArgbImage& image, std::string& error)>;

  static void SetCapturer(Capturer capturer);
  // False with why when no back-end draws pixels here or the capture failed.
  static bool CapturePng(std::string& png, std::string& error);

  static void SetPixelReader(PixelReader reader);
  // False with why when no back-end draws pixels here or the read-back failed.
  static bool ReadPixels(ArgbImage& image, std::string& error);
};

}  // namespace Engine
