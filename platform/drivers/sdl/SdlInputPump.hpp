#pragma once

#include <SDL.h>

#include <functional>
#include <map>
#include <utility>

#include "platform/core/Vector.hpp"

namespace Engine {

class EventSystem;

// Turns SDL's mouse, touch and key events into the given event system's input: the left
// mouse button is pointer -1, fingers are pointers 0, 1, … in the order they touch (a lifted
// finger's id is free again), Escape and the Android back key are the back key. Positions
// become the draw list's pixels (origin lower-left) on the game's screen, which a window wider
// than the game shows between bars (Screen::viewport): a press on a bar touches nothing, and
// its moves and release are dropped with it. Without an event system input is dropped.
class SdlInputPump {
 public:
  // Input goes to the event system `events` returns at each event (none: dropped).
  SdlInputPump(SDL_Window* window, SDL_Renderer* renderer, std::function<EventSystem*()> events)
      : window_(window), renderer_(renderer), events_(std::move(events)) {}

  void Translate(const SDL_Event& event);

 private:
  Vector2 FromWindow(float x, float y) const;
  Vector2 FromTouch(float x, float y) const;
  int FingerPointer(SDL_FingerID finger, bool pressing);

  SDL_Window* window_;
  SDL_Renderer* renderer_;
  std::function<EventSystem*()> events_;
  std::map<SDL_FingerID, int> fingers_;
  // Whether the left button went down on the game's screen (and so its release counts).
  bool mousePressed_ = false;
};

}  // namespace Engine
