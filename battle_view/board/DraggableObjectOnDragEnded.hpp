#pragma once

#include <cstdint>

namespace Vantorel {

// What a draggable does when it is released outside every droppable area.
enum class DraggableObjectOnDragEnded : int32_t { Destroy = 0, Nothing = 1, Reset = 2 };

}  // namespace Vantorel
