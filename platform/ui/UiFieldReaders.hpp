#pragma once

#include <string_view>

#include "platform/math/Color.hpp"
#include "platform/render/DrawList.hpp"

namespace Engine {

class FieldReader;

// Field formats the UI components share. Absent fields leave `out` alone; a bad value throws
// ContentException naming the field.

// A colour as the engine's content reads it (Color's FieldCodec), or also a colour name.
void ReadColorField(const FieldReader& fields, std::string_view name, Color& out);
// A name ("UpperLeft" ... "LowerRight") or its number (0 ... 8).
void ReadTextAnchorField(const FieldReader& fields, std::string_view name, TextAnchor& out);

}  // namespace Engine
