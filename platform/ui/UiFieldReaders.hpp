#pragma once

#include <string_view>

#include "platform/math/Color.hpp"
#include "platform/render/DrawList.hpp"

namespace Engine {

class FieldReader;

// Field formats the UI components share. Absent fields leave `out` alone; a bad value throws
// ContentException naming the field.

// [r, g, b] or [r, g, b, a] (0..1), or colour text ("#rrggbb", "#rrggbbaa", a name).
void ReadColorField(const FieldReader& fields, std::string_view name, Color& out);
// A name ("UpperLeft" ... "LowerRight") or its number (0 ... 8).
void ReadTextAnchorField(const FieldReader& fields, std::string_view name, TextAnchor& out);

}  // namespace Engine
