#pragma once

#include "platform/content/FieldReader.hpp"
#include "platform/math/Color.hpp"

namespace Engine {

// A colour in content: [r, g, b] or [r, g, b, a] with channels 0..1, the same as an object
// {"r", "g", "b", "a"}, or a hexadecimal text "#RRGGBB" / "#RRGGBBAA". Alpha left out is 1.
template <>
struct FieldCodec<Color> {
  static void Read(const nlohmann::json& value, Color& out, const FieldScope& scope);
};

}  // namespace Engine
