#include "platform/render/SpriteQuad.hpp"

#include "platform/core/Transform.hpp"
#include "platform/render/ScreenProjection.hpp"
#include "platform/render/Sprite.hpp"

namespace Engine {

PlaneOnScreen PlaneOnScreen::Of(const Transform& space, const ScreenProjection& projection) {
  // The object's world map carried through the camera's: its origin as a point, its axes as
  // directions.
  const AffineMap& world = space.localToWorldMatrix();
  return {Vector2(projection.Apply(world.origin)), Vector2(projection.ApplyToDirection(world.x)),
          Vector2(projection.ApplyToDirection(world.y))};
}

DrawCommand SpriteQuad(const PlaneOnScreen& plane, const Sprite& sprite, Vector2 local, bool flipX, bool flipY) {
  DrawCommand command;
  command.kind = DrawKind::Quad;
  command.image = sprite.imagePath();
  command.uv = sprite.uv();
  const auto corners = sprite.LocalCorners(flipX, flipY);
  for (size_t i = 0; i < corners.size(); ++i) command.corners[i] = plane.At(local.x + corners[i].x, local.y + corners[i].y);
  return command;
}

}  // namespace Engine
