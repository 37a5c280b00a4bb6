#pragma once

namespace QATools {

// RGBA, each from 0 to 1: the colour of a tester panel entry or status line.
struct QAToolsColor {
  float r = 1, g = 1, b = 1, a = 1;
  bool operator==(const QAToolsColor&) const = default;
};

}  // namespace QATools
