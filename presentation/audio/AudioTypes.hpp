#pragma once

#include "platform/core/TypeRegistry.hpp"

namespace Vantorel {

// Registers the game's audio types: the "SoundLibrary" asset and the play-audio components
// with their designer-bound operations.
void RegisterAudioTypes(Engine::TypeRegistry& registry);

}  // namespace Vantorel
