#pragma once

#include <cstddef>
#include <string_view>

namespace Engine {

// How many 16-bit units the UTF-8 text takes once written as UTF-16: one per character, two for
// a character beyond U+FFFF. Limits that outside services set on texts count these units, while
// our texts are UTF-8. A byte that does not start or continue a valid sequence counts as one
// unit, as it becomes the one replacement character when the text is converted.
std::size_t Utf16Length(std::string_view utf8);

}  // namespace Engine
