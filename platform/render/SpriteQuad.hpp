#pragma once

#include "platform/core/Vector.hpp"
#include "platform/render/DrawList.hpp"

namespace Engine {

class Camera;
class Sprite;
class Transform;

// The quad of a sprite placed at `localOffset` in the space of `space` (its object's position,
// rotation and scale through the parents), seen through the camera: screen-pixel corners, the
// image and its part. Colour, source and material values are left to the caller.
DrawCommand SpriteQuad(const Camera& camera, const Sprite& sprite, const Transform& space, Vector3 localOffset,
                       bool flipX, bool flipY);

}  // namespace Engine
