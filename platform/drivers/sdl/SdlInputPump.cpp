/*
 * Turns each SDL event into at most one call on the event system, after converting its position to
 * the game's screen. Mouse and touch positions first become renderer pixels with y running up
 * (FromWindow, FromTouch), then Screen maps them and tells whether the game shows there. What
 * outlives an event is the finger table and the flag for a press of the left button that counted;
 * a release is passed on only if its press was.
 */
#include "platform/drivers/sdl/SdlInputPump.hpp"

#include "platform/input/EventSystem.hpp"
#include "platform/input/KeyCode.hpp"
#include "platform/render/Screen.hpp"

namespace Engine {
namespace {

constexpr int kMousePointer = -1;

// Relies on KeyCode numbering its letters, digits and function keys without gaps, as SDL does:
// SDLK_c is two steps past SDLK_a, so it becomes A + 2.
KeyCode Counted(KeyCode first, int steps) { return static_cast<KeyCode>(static_cast<int>(first) + steps); }

KeyCode FromSdl(SDL_Keycode key) {
  if (key >= SDLK_a && key <= SDLK_z) return Counted(KeyCode::A, key - SDLK_a);
  if (key >= SDLK_0 && key <= SDLK_9) return Counted(KeyCode::Alpha0, key - SDLK_0);
  if (key >= SDLK_F2 && key <= SDLK_F12) return Counted(KeyCode::F2, key - SDLK_F2);
  switch (key) {
    case SDLK_ESCAPE: case SDLK_AC_BACK: return KeyCode::Escape;
    case SDLK_RETURN: return KeyCode::Return;
    case SDLK_SPACE: return KeyCode::Space;
    default: return KeyCode::None;
  }
}

}  // namespace

Vector2 SdlInputPump::FromWindow(float x, float y) const {
  int windowWidth = 1;
  int windowHeight = 1;
  int pixelWidth = 1;
  int pixelHeight = 1;
  SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
  SDL_GetRendererOutputSize(renderer_, &pixelWidth, &pixelHeight);
  // Mouse positions are in the window's points, the draw list in the renderer's pixels.
  const float scaleX = windowWidth > 0 ? static_cast<float>(pixelWidth) / static_cast<float>(windowWidth) : 1.0f;
  const float scaleY = windowHeight > 0 ? static_cast<float>(pixelHeight) / static_cast<float>(windowHeight) : 1.0f;
  // In an 800 by 600 window with a 1600 by 1200 output, a click at (100, 50) becomes (200, 1100).
  return {x * scaleX, static_cast<float>(pixelHeight) - y * scaleY};
}

// SDL gives touch positions as shares of the window from 0 to 1, so they scale by the output size
// alone: y = 0.25 on 1200 pixels becomes 900.
Vector2 SdlInputPump::FromTouch(float x, float y) const {
  int pixelWidth = 1;
  int pixelHeight = 1;
  SDL_GetRendererOutputSize(renderer_, &pixelWidth, &pixelHeight);
  return {x * static_cast<float>(pixelWidth), static_cast<float>(pixelHeight) - y * static_cast<float>(pixelHeight)};
}

// Gives a finger's pointer id, or -2 for an unknown finger that is not pressing; a new id is
// entered in the table here.
int SdlInputPump::FingerPointer(SDL_FingerID finger, bool pressing) {
  if (auto found = fingers_.find(finger); found != fingers_.end()) return found->second;
  if (!pressing) return -2;
  auto taken = [this](int id) {
    for (const auto& [other, otherId] : fingers_) {
      if (otherId == id) return true;
    }
    return false;
  };
  // The lowest free id is taken: with fingers 0 and 1 down and 0 lifted, the next finger is 0
  // again.
  int id = 0;
  while (taken(id)) ++id;
  fingers_.emplace(finger, id);
  return id;
}

void SdlInputPump::Translate(const SDL_Event& event) {
  EventSystem* events = events_ ? events_() : nullptr;
  if (!events) return;
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      // SDL also reports a touch as a mouse click; the finger's own events stand for it.
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return;
      const Vector2 window = FromWindow(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
      const Vector2 point = Screen::WindowToScreen(window);
      if (event.type == SDL_MOUSEBUTTONDOWN) {
        // Set anew at each press, so one on a bar also clears what an earlier press left behind.
        mousePressed_ = Screen::ShowsGameAt(window);
        if (mousePressed_) events->Press(kMousePointer, point);
      } else if (mousePressed_) {
        mousePressed_ = false;
        events->Release(kMousePointer, point);
      }
      return;
    }
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) return;
      // Mouse moves are passed on whether or not the button is down.
      events->Move(kMousePointer, Screen::WindowToScreen(FromWindow(static_cast<float>(event.motion.x),
                                                                    static_cast<float>(event.motion.y))));
      return;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      const Vector2 window = FromTouch(event.tfinger.x, event.tfinger.y);
      // A finger that lands on a bar gets no pointer, so its moves and lifting are dropped too.
      const bool pressing = event.type == SDL_FINGERDOWN && Screen::ShowsGameAt(window);
      const int pointer = FingerPointer(event.tfinger.fingerId, pressing);
      if (pointer < 0) return;  // a finger that went down before the window saw it, or on a bar
      const Vector2 point = Screen::WindowToScreen(window);
      if (event.type == SDL_FINGERDOWN) {
        events->Press(pointer, point);
      } else if (event.type == SDL_FINGERMOTION) {
        events->Move(pointer, point);
      } else {
        events->Release(pointer, point);
        // Erased after the release is sent, which frees the id for the next finger.
        fingers_.erase(event.tfinger.fingerId);
      }
      return;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      // A held key counts as one press; SDL's repeats are dropped.
      if (event.key.repeat) return;
      const KeyCode key = FromSdl(event.key.keysym.sym);
      if (key == KeyCode::None) return;
      if (event.type == SDL_KEYDOWN) {
        events->KeyDown(key);
      } else {
        events->KeyUp(key);
      }
      return;
    }
    default:
      return;
  }
}

}  // namespace Engine
