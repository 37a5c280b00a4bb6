#include "platform/render/Screen.hpp"

#include <optional>
#include <stdexcept>
#include <string>

namespace Engine {
namespace {

struct ScreenState {
  int width = Screen::kDefaultWidth;
  int height = Screen::kDefaultHeight;
  std::optional<ScreenOrientation> orientation;
  std::optional<Rect> safeArea;
  bool mobile = false;
};

ScreenState& State() {
  static ScreenState state;
  return state;
}

}  // namespace

int Screen::width() { return State().width; }
int Screen::height() { return State().height; }

void Screen::SetResolution(int width, int height) {
  if (width <= 0 || height <= 0) {
    throw std::invalid_argument("Screen: a resolution of " + std::to_string(width) + " x " + std::to_string(height) +
                                " pixels is not a window");
  }
  State().width = width;
  State().height = height;
}

ScreenOrientation Screen::orientation() {
  const ScreenState& state = State();
  if (state.orientation) return *state.orientation;
  return state.width > state.height ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
}

void Screen::SetOrientation(ScreenOrientation orientation) { State().orientation = orientation; }
void Screen::ClearOrientation() { State().orientation.reset(); }

Rect Screen::safeArea() {
  const ScreenState& state = State();
  if (state.safeArea) return *state.safeArea;
  return Rect{0, 0, static_cast<float>(state.width), static_cast<float>(state.height)};
}

void Screen::SetSafeArea(Rect area) { State().safeArea = area; }
void Screen::ClearSafeArea() { State().safeArea.reset(); }

bool Screen::isMobilePlatform() { return State().mobile; }
void Screen::SetMobilePlatform(bool mobile) { State().mobile = mobile; }

void Screen::Reset() { State() = ScreenState{}; }

}  // namespace Engine
