#pragma once

#include "platform/core/TypeRegistry.hpp"

namespace Engine {

// Registers the content types the content database reads itself ("AssetBundleManifest",
// "ObjectTemplate", "Scene", and "ContentUnitManifest": the manifests that list a card's, a
// stage's or a screen's pieces are content files like any other). The database calls it when made; every other module registers its
// own types, all of them together through RegisterPlatformTypes (platform/runtime).
void RegisterContentTypes(TypeRegistry& registry);

}  // namespace Engine
