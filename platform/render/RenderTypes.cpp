/*
 * Enters the rendering classes, WorldText among them, into the registry the caller passes in; the
 * includes supply the classes that the registrations name.
 */
#include "platform/render/RenderTypes.hpp"

#include "platform/render/Camera.hpp"
#include "platform/render/Sprite.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/render/Tile.hpp"
#include "platform/render/Tilemap.hpp"
#include "platform/render/TilemapRenderer.hpp"
#include "platform/render/WorldText.hpp"

namespace Engine {

void RegisterRenderTypes(TypeRegistry& registry) {
  ENGINE_REGISTER_TYPE(registry, Camera);
  ENGINE_REGISTER_TYPE(registry, Sprite);
  ENGINE_REGISTER_TYPE(registry, SpriteRenderer);
  ENGINE_REGISTER_TYPE(registry, Tile);
  ENGINE_REGISTER_TYPE(registry, Tilemap);
  ENGINE_REGISTER_TYPE(registry, TilemapRenderer);
  ENGINE_REGISTER_TYPE(registry, WorldText);
}

}  // namespace Engine
