#pragma once

#include <string>
#include <vector>

#include "platform/core/Rect.hpp"

namespace Engine {
class Canvas;
class GameObject;
class SceneManager;
}  // namespace Engine

namespace Vantorel::Testing {

// What a player sees of the screens' canvases, as rectangles of the UI model, and the faults a
// screen of some shape can have: an element that leaves the screen (cut off), a control outside
// the safe area, and controls or sibling labels drawn over each other.
class ScreenLayout {
 public:
  // One element drawn by a screen-space canvas, in screen pixels (lower-left origin).
  struct Element {
    const Engine::GameObject* object = nullptr;
    const Engine::Canvas* canvas = nullptr;  // the canvas that draws it
    std::string path;                        // "Canvas/Panel/Button", for messages
    Engine::Rect rect;                       // its whole rectangle
    Engine::Rect visible;                    // the part a scroll view above lets show
    bool clipped = false;                    // a scroll view or mask cuts it
    bool control = false;                    // a button, toggle or slider
    bool label = false;                      // a text
    bool seen = false;                       // drawn with some opacity
  };

  // Every element of the active screen-space canvases of the loaded scenes (canvases that
  // follow a world object, the overhead bars, are the board's and left out).
  static std::vector<Element> Collect(Engine::SceneManager& scenes);

  // The faults of those elements on the current screen (Engine::Screen), one line each:
  // - a seen element whose visible part leaves the screen, unless it covers the whole screen
  //   (a backdrop or a dimmer bigger than any window);
  // - a control whose visible part leaves the safe area;
  // - two controls of one canvas that overlap, unless one holds the other;
  // - a control and a seen label not its own that overlap (more than a quarter of a line);
  // - two seen labels with the same parent whose lines meet (more than a quarter of a line).
  static std::vector<std::string> Faults(const std::vector<Element>& elements);
  static std::vector<std::string> Faults(Engine::SceneManager& scenes) { return Faults(Collect(scenes)); }
};

}  // namespace Vantorel::Testing
