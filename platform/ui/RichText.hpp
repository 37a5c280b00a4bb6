#pragma once

#include <string_view>
#include <vector>

#include "platform/render/DrawList.hpp"

namespace Engine {

// Splits text with the rich-text tags the game's labels use into styled runs:
//   <color=#rrggbb> <color=#rrggbbaa> <color=name> <color="name"> ... </color>
//   <b> ... </b>    <size=N> ... </size> (N in the same units as the base size)
//   <sprite=N>      an inline sprite of the text's sprite asset (a run of its own)
// Tags nest; closing one undoes only its own change, and a tag left open lasts to the end. A tag that is not one of these, that is
// malformed, or that closes something not open is shown as the characters it is. Neighbouring
// characters of one style make one run. `unitScale` turns size units into pixels.
std::vector<TextRun> ParseRichText(std::string_view text, const TextRun& baseStyle, float unitScale = 1.0f);

}  // namespace Engine
