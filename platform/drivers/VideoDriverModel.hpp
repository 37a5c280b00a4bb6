#pragma once

#include <functional>

#include "platform/drivers/DebugOverlay.hpp"
#include "platform/os/ScreenSleep.hpp"
#include "platform/ui/TextMesh.hpp"

namespace Engine {

class EventSystem;
class IClipboard;
class RenderWorld;

// What a video driver works on, handed in by whoever opens it rather than reached for: the
// frames it draws, where its input goes, where the window's size is told, and where what the
// window offers while it is open is put (its clipboard, its frame capture, its text layout,
// its screen-saver switch). Each "changed" function is given the window's offer when it opens
// and an empty one when it closes; an unset function leaves the offer unused.
struct VideoDriverModel {
  // Whose last built frame is drawn. Must outlive the driver.
  RenderWorld* renderWorld = nullptr;
  // Where pointer and key input goes, asked at each event (the event system may be made after
  // the window); null, or a function that returns null, drops input.
  std::function<EventSystem*()> eventSystem;
  // Told the window's drawable size in pixels when it opens and whenever it changes.
  std::function<void(int width, int height)> windowSizeChanged;
  // Given the window's clipboard when it opens and null when it closes.
  std::function<void(IClipboard*)> clipboardChanged;
  // The game's frame as PNG bytes and as pixels, drawn again without the overlay.
  std::function<void(ScreenCapture::Capturer, ScreenCapture::PixelReader)> captureChanged;
  // The glyph positions the window's text renderer draws.
  std::function<void(TextMeshLayout::Layouter)> textLayoutChanged;
  // Applies the screen-sleep setting to the desktop's screen saver.
  std::function<void(ScreenSleep::Applier)> screenSleepChanged;

  // The engine's own: the current render world and event system, Engine::Screen,
  // Engine::Clipboard, Engine::ScreenCapture, Engine::TextMeshLayout and Engine::ScreenSleep.
  static VideoDriverModel EngineDefaults();
};

}  // namespace Engine
