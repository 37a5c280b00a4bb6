#pragma once

#include <functional>

namespace Engine {

class EventSystem;
class IClipboard;
class RenderWorld;

// What a video driver works on, handed in by whoever opens it rather than reached for: the
// frames it draws, where its input goes, where the window's size is told, and where its
// clipboard is put while the window is open.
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

  // The engine's own: the current render world and event system, Engine::Screen and
  // Engine::Clipboard.
  static VideoDriverModel EngineDefaults();
};

}  // namespace Engine
