#pragma once

#include "platform/core/Vector.hpp"
#include "platform/render/DrawList.hpp"

namespace Engine {

class Sprite;
struct ScreenProjection;
class Transform;

// Where the points of an object's plane land on the screen: the pixel of its local origin and
// the pixel steps of one local unit along its x and y axes. Positions, rotations and scales of
// the parents are affine, so three projected points give every other one exactly.
struct PlaneOnScreen {
  Vector2 origin;
  Vector2 xStep;
  Vector2 yStep;

  static PlaneOnScreen Of(const Transform& space, const ScreenProjection& projection);
  Vector2 At(float x, float y) const { return origin + xStep * x + yStep * y; }
};

// The quad of a sprite centred (by its pivot) at `local` in the plane: screen-pixel corners,
// the image and its part. Colour, source and material values are left to the caller.
DrawCommand SpriteQuad(const PlaneOnScreen& plane, const Sprite& sprite, Vector2 local, bool flipX, bool flipY);

}  // namespace Engine
