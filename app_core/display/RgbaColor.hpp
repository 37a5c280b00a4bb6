#pragma once

#include <cstdint>

namespace Vantorel {

// A colour with red, green, blue and alpha from 0 to 1, for the few colours the application core
// names (value colours of labels, rich-text tags). The engine layer has no colour type of its own
// yet; this one converts to it field by field.
struct RgbaColor {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 1.0f;

  // From 8-bit channel values over 255.
  static constexpr RgbaColor FromBytes(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha = 255) {
    return RgbaColor{red / 255.0f, green / 255.0f, blue / 255.0f, alpha / 255.0f};
  }

  friend constexpr bool operator==(const RgbaColor&, const RgbaColor&) = default;
};

}  // namespace Vantorel
