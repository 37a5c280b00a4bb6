#pragma once

#include <optional>
#include <string_view>

#include "platform/math/Color.hpp"

namespace Engine {

// "#rrggbb", "#rrggbbaa" or a colour name (red, green, blue, white, black, yellow, cyan,
// magenta, grey/gray, orange, purple, clear), as rich text and content write colours; names may
// be in double quotes. Nothing for anything else.
std::optional<Color> ParseColorText(std::string_view text);

}  // namespace Engine
