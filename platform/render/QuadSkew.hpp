#pragma once

#include <array>

#include "platform/core/Vector.hpp"
#include "platform/render/DrawList.hpp"

namespace Engine {

// The sprite shader's skew, which shadows use: a quad's material floats "_OffsetX" and
// "_OffsetY" move its upper edge, in the quad's own axes and in multiples of its height,
// sideways (x: 1 slants it by 45°) and upwards (y: -1 folds it onto its lower edge). The lower
// edge, where a shadow meets its caster's feet, stays. Without either float the corners are
// the command's own.
std::array<Vector2, 4> SkewedCorners(const DrawCommand& quad);

}  // namespace Engine
