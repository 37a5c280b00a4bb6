#include "platform/render/SpriteQuad.hpp"

#include "platform/core/Transform.hpp"
#include "platform/render/ScreenProjection.hpp"
#include "platform/render/Sprite.hpp"

namespace Engine {

PlaneOnScreen PlaneOnScreen::Of(const Transform& space, const ScreenProjection& projection) {
  Vector2 origin(projection.Apply(space.TransformPoint(Vector3::zero())));
  Vector2 x(projection.Apply(space.TransformPoint(Vector3::right())));
  Vector2 y(projection.Apply(space.TransformPoint(Vector3::up())));
  return {origin, x - origin, y - origin};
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
