/*
 * Keeps one ScreenState for the whole process, which the static methods read and write without a
 * lock. The two size setters update the window and the game's screen together, while the viewport,
 * and the orientation and safe area when none is set, are worked out from that state on each call.
 */
#include "platform/render/Screen.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>

namespace Engine {
namespace {

struct ScreenState {
  int width = Screen::kDefaultWidth;
  int height = Screen::kDefaultHeight;
  int windowWidth = Screen::kDefaultWidth;
  int windowHeight = Screen::kDefaultHeight;
  // The screen's lower-left corner in the window.
  int left = 0;
  int bottom = 0;
  // Empty means derived from the current size. A value that was set outlives a resize, since the
  // size setters leave it alone.
  std::optional<ScreenOrientation> orientation;
  std::optional<Rect> safeArea;
  bool mobile = false;
};

// Built on first use, so it is ready whenever the first caller comes.
ScreenState& State() {
  static ScreenState state;
  return state;
}

// Runs before the setters touch the state, so a refused size leaves the earlier one in force.
void CheckSize(int width, int height) {
  if (width <= 0 || height <= 0) {
    throw std::invalid_argument("Screen: a resolution of " + std::to_string(width) + " x " + std::to_string(height) +
                                " pixels is not a window");
  }
}

}  // namespace

int Screen::width() { return State().width; }
int Screen::height() { return State().height; }

void Screen::SetResolution(int width, int height) {
  CheckSize(width, height);
  ScreenState& state = State();
  state.width = state.windowWidth = width;
  state.height = state.windowHeight = height;
  state.left = state.bottom = 0;
}

void Screen::SetWindowSize(int width, int height) {
  CheckSize(width, height);
  ScreenState& state = State();
  state.windowWidth = width;
  state.windowHeight = height;
  state.height = height;
  state.bottom = 0;
  // Whole pixels, so the column's edges fall on the window's pixels.
  const int widest = std::max(1, static_cast<int>(std::lround(static_cast<double>(height) * kWidestAspect)));
  // A 1600 x 1000 window gives a column 750 wide with left at 425; a 600 x 1000 window is used
  // whole, with left at 0.
  state.width = std::min(width, widest);
  // When the spare width is odd, the right bar gets the extra pixel.
  state.left = (width - state.width) / 2;
}

int Screen::windowWidth() { return State().windowWidth; }
int Screen::windowHeight() { return State().windowHeight; }

Rect Screen::viewport() {
  const ScreenState& state = State();
  return Rect{static_cast<float>(state.left), static_cast<float>(state.bottom), static_cast<float>(state.width),
              static_cast<float>(state.height)};
}

Vector2 Screen::WindowToScreen(Vector2 windowPoint) {
  const ScreenState& state = State();
  return {windowPoint.x - static_cast<float>(state.left), windowPoint.y - static_cast<float>(state.bottom)};
}

bool Screen::ShowsGameAt(Vector2 windowPoint) { return viewport().Contains(windowPoint); }

ScreenOrientation Screen::orientation() {
  const ScreenState& state = State();
  if (state.orientation) return *state.orientation;
  // Compares the game's screen, not the window: 1600 x 1000 passed to SetWindowSize leaves a 750 x
  // 1000 column and reads as Portrait, while the same size passed to SetResolution reads as
  // LandscapeLeft.
  return state.width > state.height ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
}

void Screen::SetOrientation(ScreenOrientation orientation) { State().orientation = orientation; }
void Screen::ClearOrientation() { State().orientation.reset(); }

Rect Screen::safeArea() {
  const ScreenState& state = State();
  if (state.safeArea) return *state.safeArea;
  // Starts at 0,0 because it is measured in the game's screen, whereas viewport() includes the
  // column's offset in the window.
  return Rect{0, 0, static_cast<float>(state.width), static_cast<float>(state.height)};
}

void Screen::SetSafeArea(Rect area) { State().safeArea = area; }
void Screen::ClearSafeArea() { State().safeArea.reset(); }

bool Screen::isMobilePlatform() { return State().mobile; }
void Screen::SetMobilePlatform(bool mobile) { State().mobile = mobile; }

// Replacing the whole state also drops a set orientation, safe area and mobile flag.
void Screen::Reset() { State() = ScreenState{}; }

}  // namespace Engine
