#pragma once

#include <optional>

#include "platform/core/Vector.hpp"

namespace QATools {

// Where a press began this frame: the first touch when it began now, else the primary mouse
// button when it went down now; none otherwise. The tester gestures read presses this way so a
// finger and a mouse count alike.
std::optional<Engine::Vector2> PointerPressThisFrame();

}  // namespace QATools
