#pragma once

#include <optional>
#include <string_view>

#include "platform/math/Color.hpp"

namespace Engine {

class FieldReader;

// "#rrggbb", "#rrggbbaa" or a colour name (red, green, blue, white, black, yellow, cyan,
// magenta, grey/gray, orange, purple, clear), as rich text and content write colours; names may
// be in double quotes. Nothing for anything else.
std::optional<Color> ParseColorText(std::string_view text);

// Reads a colour field written as [r, g, b] or [r, g, b, a] (0..1) or as colour text; absent
// leaves `out` alone. A bad value throws ContentException naming the field.
void ReadColorField(const FieldReader& fields, std::string_view name, Color& out);

}  // namespace Engine
