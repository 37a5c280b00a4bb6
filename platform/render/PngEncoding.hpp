#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

// A picture as 32-bit ARGB pixels (alpha in the top byte), row by row from the top.
struct ArgbImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;
};

// The image as PNG bytes (8-bit RGBA, stored without compression: a few MiB for a screen, which
// keeps the encoder small and exact). Throws std::invalid_argument when the size is not above 0
// or does not match the pixels.
std::string EncodePng(const ArgbImage& image);

}  // namespace Engine
