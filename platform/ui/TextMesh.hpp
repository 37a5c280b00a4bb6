#pragma once

#include <functional>
#include <vector>

#include "platform/core/Rect.hpp"
#include "platform/render/DrawList.hpp"

namespace Engine {

// Where one character of a laid-out text sits, in screen pixels (origin lower-left, y up):
// the left and right ends of its baseline and the baseline's height. Spaces and line breaks
// are characters too, not visible ones.
struct TextMeshCharacter {
  bool isVisible = false;
  float baselineLeft = 0;
  float baselineRight = 0;
  float baseline = 0;
};

// A text's characters as its back-end lays them out (one per UTF-8 code point of the runs, an
// inline sprite counting as one), and the bounds of the visible ones.
struct TextMeshInfo {
  std::vector<TextMeshCharacter> characters;
  Rect bounds;
};

// The glyph placement of the back-end that draws text: the window's text renderer sets it
// while it is open, so a component bending a label reads the same positions it draws. Without
// one (headless) an estimate stands in: one line per line break, every character 0.55 of the
// run's size wide, the baseline 0.8 of the size below the line's top, aligned as the text is.
class TextMeshLayout {
 public:
  TextMeshLayout() = delete;
  using Layouter = std::function<TextMeshInfo(const DrawCommand& text)>;

  static void SetLayouter(Layouter layouter);
  static TextMeshInfo Layout(const DrawCommand& text);
  static TextMeshInfo Estimate(const DrawCommand& text);
};

}  // namespace Engine
