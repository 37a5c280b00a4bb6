#pragma once

#include <string_view>

namespace Engine {

// Whether two texts are equal when ASCII letters are compared without regard to case (header
// names, member names of outside JSON). Other bytes must match exactly.
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

}  // namespace Engine
