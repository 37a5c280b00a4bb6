#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Composite formatting ("{0}/{1}", doubled braces for themselves) of texts known only at run
// time. A format naming an argument beyond the list throws FormatException.
std::string FormatStrings(std::string_view format, const std::vector<std::string>& args);

}  // namespace Engine
