#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>

namespace Engine {

// The size (pixels) an image side or a font is rasterised at for one drawn at `pixels`, so that
// something growing or shrinking on screen reuses a few rasterisations instead of making one per
// pixel: exact up to kExactRasterSize, above it rounded up to a step of a sixteenth of its power
// of two (34, 36 … 64, 68 … 128, 136 …). Rounded up, the picture is drawn at most 1/16 smaller
// than it was rasterised, never stretched larger, so it stays sharp.
inline constexpr int kExactRasterSize = 32;

constexpr int RasterSize(int pixels) {
  if (pixels <= kExactRasterSize) return std::max(pixels, 1);
  // Far beyond any side that is drawn (the callers clamp long before): left as it is.
  if (pixels > (1 << 24)) return pixels;
  const int step = static_cast<int>(std::bit_floor(static_cast<unsigned>(pixels))) / 16;
  // NOLINTNEXTLINE(clang-analyzer-core.DivideZero): pixels > 32 here, so step is at least 2
  return (pixels + step - 1) / step * step;
}

// What a texture of w × h pixels costs, as the software renderer and most GPUs store it.
constexpr size_t TextureBytes(int width, int height) {
  return static_cast<size_t>(std::max(width, 0)) * static_cast<size_t>(std::max(height, 0)) * 4;
}

}  // namespace Engine
