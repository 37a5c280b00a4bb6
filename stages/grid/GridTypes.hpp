#pragma once

#include "platform/core/TypeRegistry.hpp"

namespace Vantorel {

// Registers the preparation grid's content types ("CustomGridTile") for content loading.
void RegisterGridTypes(Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance());

}  // namespace Vantorel
