#pragma once

#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/render/Screen.hpp"
#include "tests/support/layout/ScreenLayout.hpp"

namespace Vantorel::Testing {

// Window sizes a screen must fit whole: phones of several shapes, a tablet upright, and desktop
// windows squatter than any phone (one of them wider than tall).
struct WindowShape {
  int width;
  int height;
};

inline const WindowShape kWindowShapes[] = {{540, 960}, {1080, 2340}, {768, 1024}, {900, 700}, {700, 1000}};

inline std::string ShapeName(const ::testing::TestParamInfo<WindowShape>& info) {
  return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
}

inline std::ostream& operator<<(std::ostream& out, const WindowShape& shape) {
  return out << shape.width << " x " << shape.height;
}

// The game's window at a shape for the life of the object, as the video driver sets it, then
// the default screen again.
class ScopedWindow {
 public:
  explicit ScopedWindow(WindowShape shape) { Engine::Screen::SetWindowSize(shape.width, shape.height); }
  ~ScopedWindow() { Engine::Screen::Reset(); }
  ScopedWindow(const ScopedWindow&) = delete;
  ScopedWindow& operator=(const ScopedWindow&) = delete;
};

// The faults of a screen, one per line, for a failure message.
inline std::string Lines(const std::vector<std::string>& faults) {
  std::string text;
  for (const std::string& fault : faults) text += "\n  " + fault;
  return text;
}

// The screens open now fit the screen: something with controls is laid out (a check of nothing
// passes nothing), and it has no fault.
inline void ExpectFitsTheScreen(Engine::SceneManager& scenes) {
  const auto elements = ScreenLayout::Collect(scenes);
  const auto controls = std::count_if(elements.begin(), elements.end(), [](const auto& e) { return e.control; });
  EXPECT_GT(controls, 0) << "no control is on screen";
  const auto faults = ScreenLayout::Faults(elements);
  EXPECT_TRUE(faults.empty()) << "at " << Engine::Screen::width() << " x " << Engine::Screen::height()
                              << " pixels of a " << Engine::Screen::windowWidth() << " x "
                              << Engine::Screen::windowHeight() << " window:" << Lines(faults);
}

}  // namespace Vantorel::Testing
