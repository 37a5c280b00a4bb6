#include "platform/render/SpriteQuad.hpp"

#include "platform/core/Transform.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/Sprite.hpp"

namespace Engine {

DrawCommand SpriteQuad(const Camera& camera, const Sprite& sprite, const Transform& space, Vector3 localOffset,
                       bool flipX, bool flipY) {
  DrawCommand command;
  command.kind = DrawKind::Quad;
  command.image = sprite.image();
  command.uv = sprite.uv();
  const auto local = sprite.LocalCorners(flipX, flipY);
  for (size_t i = 0; i < local.size(); ++i) {
    Vector3 world = space.TransformPoint(localOffset + Vector3(local[i].x, local[i].y, 0.0f));
    command.corners[i] = Vector2(camera.WorldToScreenPoint(world));
  }
  return command;
}

}  // namespace Engine
