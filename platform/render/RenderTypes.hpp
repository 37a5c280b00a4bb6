#pragma once

#include "platform/core/TypeRegistry.hpp"

namespace Engine {

// Registers the 2D rendering types: the "Camera", "SpriteRenderer", "Tilemap" and
// "TilemapRenderer" components and the "Sprite" and "Tile" assets.
void RegisterRenderTypes(TypeRegistry& registry = TypeRegistry::Instance());

}  // namespace Engine
