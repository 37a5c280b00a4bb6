#pragma once

namespace BrannicGames::Analytics {

// The kind of an analytics parameter's value.
enum class ParameterType { STRING = 0, DOUBLE = 1 };

}  // namespace BrannicGames::Analytics
